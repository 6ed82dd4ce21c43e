// SPDX-License-Identifier: GPL-3.0-or-later
// A Gregorian date as the program keeps it: month, day and year. Month 0 marks an empty
// entry of the recent list; otherwise month is 1-12, day 1-31 and year 1600-2200.
#pragma once

#include <string>

namespace vel {

struct CalendarDate {
  int month = 0;
  int day = 0;
  int year = 0;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

inline constexpr int kFirstYear = 1600;
inline constexpr int kLastYear = 2200;
// The years the program handles: every date it takes lies in them.
inline constexpr bool InCalendarYears(int year) {
  return year >= kFirstYear && year <= kLastYear;
}

}  // namespace vel
