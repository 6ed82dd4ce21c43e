// SPDX-License-Identifier: GPL-3.0-or-later
// How numbers and dates are written on screen, in menus and in the caption.
#pragma once

#include <string>

#include "calendar/calendar_date.h"

namespace vel {

// The digits of n after one space, or after a minus sign when n is negative: " 5", "-3".
std::string NumText(long n);
// The bare digits of a positive number: "5", "1990".
std::string DigitsText(long n);
// "May 12, 1990"; empty when month is 0.
std::string DateText(int month, int day, int year);
// "May 12, 1990" with the three-letter month name: "Jan 5, 1990".
std::string ShortDateText(int month, int day, int year);
// The ISO 8601 form, for files and the command line: "1990-05-12".
std::string IsoDateText(int month, int day, int year);
std::string IsoDateText(const CalendarDate& date);
// Why month and day name no day of that year: no such month, no such day number, or a day past
// the month's last (February's length depends on the year). The year's range is the caller's to
// judge; the caller words the reason in the user's language.
enum class NoSuchDay { None, Month, Day, PastTheMonthsEnd };
NoSuchDay WhyNoSuchDay(int month, int day, int year);

}  // namespace vel
