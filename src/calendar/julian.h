// SPDX-License-Identifier: GPL-3.0-or-later
// Julian day numbers: the standard astronomical count of days (1 January 2000 = 2451545).
// Every comparison, difference or step between dates is made on these.
#pragma once

#include <cstdint>

#include "calendar/calendar_date.h"

namespace vel {

using JulianDayNumber = std::int32_t;

inline constexpr JulianDayNumber kFirstJulian = 2305448;  // 1 January 1600
inline constexpr JulianDayNumber kLastJulian = 2524958;   // 31 December 2200

// Day number of a date. A day of 0 gives the last day of the month before; a day past
// the month's end runs on into the next month.
JulianDayNumber JulianDay(int month, int day, int year);
CalendarDate DateFromJulian(JulianDayNumber jd);
// 1 = Sunday ... 7 = Saturday.
int WeekdayOf(int month, int day, int year);
// Sets days to 29 when year is a leap year, otherwise leaves it as it came.
void FebruaryDays(int year, int& days);
// The number of days of a month in a given year (February's from FebruaryDays).
int MonthLength(int month, int year);
// Whether month, day and year name a real date from 1600 to 2200.
bool IsValidDate(int month, int day, int year);
// A real date as it is; any other (a system clock set outside the years the program handles)
// becomes the nearer end, 1 January 1600 or 31 December 2200.
CalendarDate KeepWithinCalendar(const CalendarDate& date);
// The start date a chart takes when none is given: today, kept within the calendar, or the birth
// date when that is later.
CalendarDate DefaultStartDate(const CalendarDate& today, const CalendarDate& birth);

}  // namespace vel
