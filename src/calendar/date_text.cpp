// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/date_text.h"

#include <cstdio>

#include "calendar/julian.h"
#include "calendar/month_tables.h"

namespace vel {

std::string NumText(long n) {
  // The space takes the place of the minus sign: 5 gives " 5", -3 gives "-3".
  return (n < 0 ? "" : " ") + std::to_string(n);
}

std::string DigitsText(long n) {
  return std::to_string(n);
}

std::string DateText(int month, int day, int year) {
  // Month 0 is an empty recent entry and has no name.
  if (month == 0) return {};
  return std::string(kMonthName[month]) + NumText(day) + "," + NumText(year);
}

std::string ShortDateText(int month, int day, int year) {
  return std::string(kMonthAbbrev[month]) + NumText(day) + "," + NumText(year);
}

std::string IsoDateText(int month, int day, int year) {
  char text[16];
  // (1990, 5, 12) gives "1990-05-12"; snprintf never writes past the 16 bytes.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::string IsoDateText(const CalendarDate& date) {
  return IsoDateText(date.month, date.day, date.year);
}

NoSuchDay WhyNoSuchDay(int month, int day, int year) {
  if (month < 1 || month > 12) return NoSuchDay::Month;
  if (day < 1) return NoSuchDay::Day;
  // 29 February 1900 is PastTheMonthsEnd (1900 is no leap year); 29 February 2000 is None.
  return day <= MonthLength(month, year) ? NoSuchDay::None : NoSuchDay::PastTheMonthsEnd;
}

}  // namespace vel
