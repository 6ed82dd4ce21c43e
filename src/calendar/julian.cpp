// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/julian.h"

#include "calendar/month_tables.h"

namespace vel {

// Fliegel and Van Flandern. Every numerator is positive for dates from 1600 on, so plain
// integer division is the floor the algorithm needs.
JulianDayNumber JulianDay(int month, int day, int year) {
  // a = -1 counts January and February with the year before, so each counted year ends with
  // February.
  const std::int32_t a = month < 3 ? -1 : 0;
  const std::int32_t j = 1461 * (year + 4800 + a) / 4;
  const std::int32_t t = 367 * (month - 2 - 12 * a) / 12;
  const std::int32_t c = 3 * ((year + 4900 + a) / 100) / 4;
  // 1 January 2000: j = 2483334, t = 336, c = 51, and 2483334 + 336 - 51 + 1 - 32075 = 2451545.
  return j + t - c + day - 32075;
}

CalendarDate DateFromJulian(JulianDayNumber jd) {
  std::int32_t l = jd + 68569;
  const std::int32_t n = 4 * l / 146097;
  l = l - (146097 * n + 3) / 4;
  const std::int32_t i = 4000 * (l + 1) / 1461001;
  l = l - 1461 * i / 4 + 31;
  const std::int32_t j = 80 * l / 2447;
  const std::int32_t day = l - 2447 * j / 80;
  l = j / 11;
  const std::int32_t month = j + 2 - 12 * l;
  const std::int32_t year = 100 * (n - 49) + i + l;
  // 2451545 goes back to 1 January 2000 (n = 68, i = 99, j = 11).
  return CalendarDate{month, day, year};
}

int WeekdayOf(int month, int day, int year) {
  // 2451545 + 1 = 2451546 leaves 6 after division by 7, so 1 January 2000 gives 7, Saturday.
  return (JulianDay(month, day, year) + 1) % 7 + 1;
}

void FebruaryDays(int year, int& days) {
  // days is only raised, never set to 28, so the caller starts it at February's 28.
  if ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) days = 29;
}

int MonthLength(int month, int year) {
  int length = kMonthDays[month];
  if (month == 2) FebruaryDays(year, length);
  return length;
}

bool IsValidDate(int month, int day, int year) {
  if (month < 1 || month > 12 || !InCalendarYears(year)) return false;
  return day >= 1 && day <= MonthLength(month, year);
}

CalendarDate KeepWithinCalendar(const CalendarDate& date) {
  if (IsValidDate(date.month, date.day, date.year)) return date;
  // Any invalid date whose year is not below 1600, also a bad day in an allowed year, becomes 31
  // December 2200.
  return date.year < kFirstYear ? CalendarDate{1, 1, kFirstYear} : CalendarDate{12, 31, kLastYear};
}

CalendarDate DefaultStartDate(const CalendarDate& today, const CalendarDate& birth) {
  const CalendarDate start = KeepWithinCalendar(today);
  return JulianDay(start.month, start.day, start.year) <
                 JulianDay(birth.month, birth.day, birth.year)
             ? birth
             : start;
}

}  // namespace vel
