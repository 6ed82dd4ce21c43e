// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/local_dates.h"

#include <cstddef>

#include "calendar/date_text.h"
#include "calendar/month_tables.h"

namespace vel {

std::string MonthName(const Translator& texts, int month) {
  return texts.TranslateMarked("Calendar", kMonthName[static_cast<std::size_t>(month)]);
}

std::string MonthAbbreviation(const Translator& texts, int month) {
  return texts.TranslateMarked("CalendarShort", kMonthAbbrev[static_cast<std::size_t>(month)]);
}

std::string WeekdayName(const Translator& texts, int weekday) {
  return texts.TranslateMarked("Calendar", kDayName[static_cast<std::size_t>(weekday)]);
}

std::string LongDate(const Translator& texts, int month, int day, int year) {
  if (month == 0) return {};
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

}  // namespace vel
