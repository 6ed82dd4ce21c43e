// SPDX-License-Identifier: GPL-3.0-or-later
// The month and weekday tables. Index 0 is unused so that month m is entry m and the
// weekday from WeekdayOf indexes kDayName directly.
#pragma once

#include <array>
#include <string_view>

namespace vel {

inline constexpr std::array<std::string_view, 13> kMonthName = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

// "May" is both the full and the three-letter name.
inline constexpr std::array<std::string_view, 13> kMonthAbbrev = {
    "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// February is 28 here; the leap day comes only through FebruaryDays.
inline constexpr std::array<int, 13> kMonthDays = {0,  31, 28, 31, 30, 31, 30,
                                                   31, 31, 30, 31, 30, 31};

inline constexpr std::array<std::string_view, 8> kDayName = {
    "", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

}  // namespace vel
