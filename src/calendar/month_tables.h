// SPDX-License-Identifier: GPL-3.0-or-later
// The month and weekday tables. Index 0 is unused so that month m is entry m and the
// weekday from WeekdayOf indexes kDayName directly.
#pragma once

#include <array>
#include <string_view>

#include "base/text_mark.h"

namespace vel {

// The names are English; the window shows them through the translator (app/local_dates.h), which
// finds them under these contexts. The three-letter names have a context of their own, as "May"
// is both and other languages shorten it.
inline constexpr std::array<std::string_view, 13> kMonthName = {
    "",
    VEL_TEXT("Calendar", "January"),
    VEL_TEXT("Calendar", "February"),
    VEL_TEXT("Calendar", "March"),
    VEL_TEXT("Calendar", "April"),
    VEL_TEXT("Calendar", "May"),
    VEL_TEXT("Calendar", "June"),
    VEL_TEXT("Calendar", "July"),
    VEL_TEXT("Calendar", "August"),
    VEL_TEXT("Calendar", "September"),
    VEL_TEXT("Calendar", "October"),
    VEL_TEXT("Calendar", "November"),
    VEL_TEXT("Calendar", "December"),
};

// "May" is both the full and the three-letter name.
inline constexpr std::array<std::string_view, 13> kMonthAbbrev = {
    "",
    VEL_TEXT("CalendarShort", "Jan"),
    VEL_TEXT("CalendarShort", "Feb"),
    VEL_TEXT("CalendarShort", "Mar"),
    VEL_TEXT("CalendarShort", "Apr"),
    VEL_TEXT("CalendarShort", "May"),
    VEL_TEXT("CalendarShort", "Jun"),
    VEL_TEXT("CalendarShort", "Jul"),
    VEL_TEXT("CalendarShort", "Aug"),
    VEL_TEXT("CalendarShort", "Sep"),
    VEL_TEXT("CalendarShort", "Oct"),
    VEL_TEXT("CalendarShort", "Nov"),
    VEL_TEXT("CalendarShort", "Dec"),
};

// February is 28 here; the leap day comes only through FebruaryDays.
inline constexpr std::array<int, 13> kMonthDays = {0,  31, 28, 31, 30, 31, 30,
                                                   31, 31, 30, 31, 30, 31};

inline constexpr std::array<std::string_view, 8> kDayName = {
    "",
    VEL_TEXT("Calendar", "Sunday"),
    VEL_TEXT("Calendar", "Monday"),
    VEL_TEXT("Calendar", "Tuesday"),
    VEL_TEXT("Calendar", "Wednesday"),
    VEL_TEXT("Calendar", "Thursday"),
    VEL_TEXT("Calendar", "Friday"),
    VEL_TEXT("Calendar", "Saturday"),
};

}  // namespace vel
