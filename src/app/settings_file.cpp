// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "calendar/julian.h"

namespace vel {
namespace {

constexpr int kNumbersInFile = 15;

struct NumberReader {
  std::string_view text;
  std::size_t pos = 0;

  // Gives the next number, or an empty optional with why in problem.
  std::optional<long> Next(std::string& problem) {
    while (pos < text.size() &&
           (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r' || text[pos] == '\n')) {
      ++pos;
    }
    if (pos >= text.size()) {
      problem = "it holds fewer than fifteen numbers";
      return std::nullopt;
    }
    bool negative = false;
    if (text[pos] == '-' || text[pos] == '+') negative = text[pos++] == '-';
    long value = 0;
    std::size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      if (value <= 100000) value = value * 10 + (text[pos] - '0');
      ++pos;
      ++digits;
    }
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    const bool ended =
        pos >= text.size() || text[pos] == ',' || text[pos] == '\r' || text[pos] == '\n';
    if (digits == 0 || !ended) {
      problem = "it holds something that is not a whole number";
      return std::nullopt;
    }
    if (pos < text.size() && text[pos] == ',') ++pos;
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
      problem = "it holds a number out of range";
      return std::nullopt;
    }
    return value;
  }
};

CalendarDate ToDate(const std::array<long, 3>& parts) {
  return CalendarDate{static_cast<std::int16_t>(parts[0]), static_cast<std::int16_t>(parts[1]),
                      static_cast<std::int16_t>(parts[2])};
}

// A date as the file writes it, "m,d,y"; messages quote it the same way.
std::string Describe(const CalendarDate& date) {
  return std::to_string(date.month) + "," + std::to_string(date.day) + "," +
         std::to_string(date.year);
}

// A real date from 1600 to 2200, with a day past the month's end lowered to its last day; that
// change is told in problems.
std::optional<CalendarDate> Usable(CalendarDate date, std::vector<std::string>& problems) {
  if (date.month < 1 || date.month > 12 || date.year < kFirstYear || date.year > kLastYear ||
      date.day < 1 || date.day > 31) {
    return std::nullopt;
  }
  const CalendarDate read = date;
  date.day = static_cast<std::int16_t>(std::min<int>(date.day, MonthLength(date.month, date.year)));
  if (!(date == read)) {
    problems.push_back("the day of " + Describe(read) + " lies past the end of its month, so " +
                       Describe(date) + " is used");
  }
  return date;
}

// The line (from 1) on which the byte at pos lies.
std::size_t LineAt(std::string_view text, std::size_t pos) {
  return static_cast<std::size_t>(
             std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n')) +
         1;
}

}  // namespace

SettingsData DefaultSettings() {
  SettingsData data;
  data.birth = CalendarDate{1, 1, 1990};
  return data;
}

ParsedSettings ParseSettings(std::string_view text) {
  ParsedSettings result;
  result.data = DefaultSettings();
  NumberReader reader{text};
  std::array<std::array<long, 3>, 5> records{};
  std::string problem;
  for (int i = 0; i < kNumbersInFile; ++i) {
    const auto number = reader.Next(problem);
    if (!number) {
      result.problems.push_back(problem);
      return result;
    }
    records[static_cast<std::size_t>(i / 3)][static_cast<std::size_t>(i % 3)] = *number;
  }
  std::size_t rest = reader.pos;
  while (rest < text.size() &&
         (text[rest] == ' ' || text[rest] == '\t' || text[rest] == '\r' || text[rest] == '\n')) {
    ++rest;
  }
  if (rest < text.size()) {
    result.problems.push_back(
        "it holds more than the fifteen numbers Vellanor uses; what follows "
        "them (from line " +
        std::to_string(LineAt(text, rest)) + " on) is not used");
  }

  const CalendarDate birth = ToDate(records[0]);
  if (const auto usable = Usable(birth, result.problems)) {
    result.data.birth = *usable;
    result.kept = SettingsKept::AllButBadEntries;
  } else {
    result.problems.push_back("the birth date " + Describe(birth) + " is not a date from " +
                              CalendarYearsText() + ", so the default one is used");
    result.kept = SettingsKept::RecentDates;
  }

  std::size_t used = 0;
  std::vector<CalendarDate> empty;  // kept as read and written back unchanged
  for (std::size_t i = 1; i < records.size(); ++i) {
    const CalendarDate entry = ToDate(records[i]);
    if (entry.month == 0) {
      empty.push_back(entry);
      continue;
    }
    const auto usable = Usable(entry, result.problems);
    if (!usable) {
      result.problems.push_back("the recent date " + Describe(entry) + " is not a date from " +
                                CalendarYearsText() + " and is left out");
      continue;
    }
    const auto begin = result.data.recent.begin();
    if (std::find(begin, begin + static_cast<long>(used), *usable) !=
        begin + static_cast<long>(used)) {
      continue;
    }
    result.data.recent[used++] = *usable;
  }
  for (std::size_t i = 0; i < empty.size() && used < result.data.recent.size(); ++i) {
    result.data.recent[used++] = empty[i];
  }
  return result;
}

std::string FormatSettings(const SettingsData& data) {
  std::string text;
  const auto line = [&text](const CalendarDate& date) { text += Describe(date) + "\r\n"; };
  line(data.birth);
  for (const CalendarDate& entry : data.recent) line(entry);
  return text;
}

}  // namespace vel
