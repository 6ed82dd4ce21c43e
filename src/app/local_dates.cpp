// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/local_dates.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "calendar/date_text.h"
#include "calendar/julian.h"
#include "calendar/month_tables.h"

namespace vel {

std::string MonthName(const Translator& texts, int month) {
  return texts.TranslateMarked("Calendar", kMonthName[static_cast<std::size_t>(month)]);
}

std::string NoSuchDayText(const Translator& texts, int month, int day, int year) {
  switch (WhyNoSuchDay(month, day, year)) {
    case NoSuchDay::None:
      return {};
    case NoSuchDay::Month:
      //: Why a date is no date; %1 is the month's number as given.
      return Substitute(texts.Translate("Calendar", "there is no month %1"),
                        {std::to_string(month)});
    case NoSuchDay::Day:
      //: Why a date is no date; %1 is the day's number as given.
      return Substitute(texts.Translate("Calendar", "there is no day %1"), {std::to_string(day)});
    case NoSuchDay::PastTheMonthsEnd:
      break;
  }
  const std::string length = std::to_string(MonthLength(month, year));
  // February's length depends on the year, and is said with it.
  if (month == 2) {
    //: Why a date is no date: %1 is the month's name (February), %2 the year, %3 how many days
    //: that February has (28 or 29).
    return Substitute(texts.Translate("Calendar", "%1 %2 has %3 days"),
                      {MonthName(texts, month), std::to_string(year), length});
  }
  //: Why a date is no date: %1 is the month's name, %2 how many days it has (30 or 31).
  return Substitute(texts.Translate("Calendar", "%1 has %2 days"),
                    {MonthName(texts, month), length});
}

std::string MonthAbbreviation(const Translator& texts, int month) {
  return texts.TranslateMarked("CalendarShort", kMonthAbbrev[static_cast<std::size_t>(month)]);
}

std::string WeekdayName(const Translator& texts, int weekday) {
  return texts.TranslateMarked("Calendar", kDayName[static_cast<std::size_t>(weekday)]);
}

std::string LongDate(const Translator& texts, int month, int day, int year) {
  if (month == 0) return {};
  if (day == 1) {
    //: A date on the first of a month, written out, for the languages that write that day
    //: apart (French: "%2er %1 %3", 1er janvier 2026); otherwise the same as the other dates.
    return Substitute(texts.Translate("Dates", "%1 %2, %3", "first of the month"),
                      {MonthName(texts, month), DigitsText(day), DigitsText(year)});
  }
  //: A date written out: %1 is the month's name (January), %2 the day (18), %3 the year (2026).
  //: Reorder them and add the words your language writes a date with, e.g. "%2. %1 %3".
  return Substitute(texts.Translate("Dates", "%1 %2, %3"),
                    {MonthName(texts, month), DigitsText(day), DigitsText(year)});
}

std::string ShortDate(const Translator& texts, int month, int day, int year) {
  //: A short date on the chart: %1 is the month's three-letter name (Jan), %2 the day (18),
  //: %3 the year (2026).
  return Substitute(texts.Translate("Dates", "%1 %2, %3", "short"),
                    {MonthAbbreviation(texts, month), DigitsText(day), DigitsText(year)});
}

std::string ChartDay(const Translator& texts, int month, int day) {
  //: The day of a line of the printed chart, at most 6 letters wide: %1 is the month's
  //: three-letter name (Jan), %2 the day (18).
  return Substitute(texts.Translate("Dates", "%1 %2", "printed chart"),
                    {MonthAbbreviation(texts, month), DigitsText(day)});
}

namespace {

// The pieces of a pattern that holds each of %1, %2 and %3 once; none for any other.
std::vector<DateLinePiece> PiecesOf(std::string_view pattern) {
  std::vector<DateLinePiece> pieces;
  int seen = 0;
  std::string between;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '3') {
      const int field = pattern[i + 1] - '1';
      if ((seen & (1 << field)) != 0) return {};
      seen |= 1 << field;
      if (!between.empty()) pieces.push_back({-1, between});
      between.clear();
      pieces.push_back({field, {}});
      ++i;
    } else {
      between += pattern[i];
    }
  }
  if (!between.empty()) pieces.push_back({-1, between});
  return seen == 7 ? pieces : std::vector<DateLinePiece>{};
}

}  // namespace

std::vector<DateLinePiece> DateLinePieces(const Translator& texts) {
  //: The fields of a date on Change Dates: %1 is the month (Jan), %2 the day (18), %3 the year
  //: (2026), each a field of its own; they are laid out in this order, with the texts between
  //: them drawn between them, e.g. "%2. %1 %3".
  const std::string pattern = texts.Translate("ChangeDates", "%1 %2, %3");
  std::vector<DateLinePiece> pieces = PiecesOf(pattern);
  // A translation that lacks a field, or has one twice, is not used.
  return pieces.empty() ? PiecesOf("%1 %2, %3") : pieces;
}

std::string WidestDateLine(const Translator& texts) {
  std::string line;
  for (const DateLinePiece& piece : DateLinePieces(texts)) {
    static const std::array<std::string, 3> kWidest = {"", "00", "0000"};
    line += piece.field == 0  ? MonthAbbreviation(texts, 5)
            : piece.field > 0 ? kWidest[static_cast<std::size_t>(piece.field)]
                              : piece.text;
  }
  return line;
}

}  // namespace vel
