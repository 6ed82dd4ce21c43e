// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "calendar/date_text.h"
#include "calendar/julian.h"

namespace vel {
namespace {

// One known date, with its day number and its weekday as the calendar code counts them.
struct DateCase {
  int month, day, year;
  JulianDayNumber julian;
  int weekday;
};

// 1 January 2000 and 12 May 1990 were Saturdays and give 7, so the count runs from 1 for Sunday.
// 1700 is no leap year, so 28 February and 1 March are consecutive numbers. The last row is the
// calendar's last day.
constexpr DateCase kDates[] = {
    {1, 1, 1600, 2305448, 7},   {2, 28, 1700, 2342031, 1},  {3, 1, 1700, 2342032, 2},
    {7, 4, 1776, 2369916, 5},   {3, 1, 1900, 2415080, 5},   {5, 12, 1990, 2448024, 7},
    {1, 1, 2000, 2451545, 7},   {2, 29, 2000, 2451604, 3},  {3, 1, 2050, 2469867, 3},
    {12, 25, 2100, 2488428, 7}, {12, 31, 2200, 2524958, 4},
};

TEST(Calendar, KnownDatesHaveTheirDayNumbersAndWeekdays) {
  for (const DateCase& c : kDates) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day) + "/" +
                 std::to_string(c.year));
    EXPECT_EQ(JulianDay(c.month, c.day, c.year), c.julian);
    EXPECT_EQ(WeekdayOf(c.month, c.day, c.year), c.weekday);
    const CalendarDate back = DateFromJulian(c.julian);
    EXPECT_EQ(back, (CalendarDate{c.month, c.day, c.year}));
  }
}

// Walks every day number from kFirstJulian to kLastJulian. ASSERT stops at the first failure, so a
// broken conversion gives one message rather than thousands.
TEST(Calendar, RoundTripOverTheWholeRangeStepsOneDayAtATime) {
  // Seeded from the day before the range; on the range's first day, a month start is not checked
  // against it.
  CalendarDate previous = DateFromJulian(kFirstJulian - 1);
  for (JulianDayNumber jd = kFirstJulian; jd <= kLastJulian; ++jd) {
    const CalendarDate date = DateFromJulian(jd);
    ASSERT_EQ(JulianDay(date.month, date.day, date.year), jd);
    ASSERT_TRUE(IsValidDate(date.month, date.day, date.year));
    // Consecutive day numbers are consecutive dates: the day goes up by one, or a new month
    // starts on day 1 right after the previous month's last day.
    if (date.day != 1) {
      ASSERT_EQ(date.day, previous.day + 1);
    } else if (jd > kFirstJulian) {
      ASSERT_EQ(previous.day, MonthLength(previous.month, previous.year));
    }
    previous = date;
  }
}

// FebruaryDays takes the count by reference and raises 28 to 29 in a leap year. 1700, 1900 and
// 2100 are century years that 400 does not divide.
TEST(Calendar, FebruaryHas29DaysOnlyInLeapYears) {
  for (int year : {1600, 2000, 2024}) {
    int days = 28;
    FebruaryDays(year, days);
    EXPECT_EQ(days, 29) << year;
  }
  for (int year : {1700, 1900, 2100, 2023}) {
    int days = 28;
    FebruaryDays(year, days);
    EXPECT_EQ(days, 28) << year;
  }
}

// Out-of-range days roll over. Day 0 of March 2000 is 29 February, number 2451604 in the table
// above, and 30 February 2001 is 2 March.
TEST(Calendar, DayZeroIsTheLastDayOfThePreviousMonth) {
  EXPECT_EQ(JulianDay(3, 0, 2000), 2451604);
  EXPECT_EQ(JulianDay(2, 30, 2001), JulianDay(3, 2, 2001));
}

TEST(Calendar, ValidDatesStayInsideTheProgramsYears) {
  EXPECT_TRUE(IsValidDate(2, 29, 1996));
  EXPECT_FALSE(IsValidDate(2, 29, 1997));
  EXPECT_FALSE(IsValidDate(12, 31, 1599));
  EXPECT_FALSE(IsValidDate(1, 1, 2201));
  EXPECT_FALSE(IsValidDate(13, 1, 2000));
  EXPECT_FALSE(IsValidDate(4, 31, 2000));
  EXPECT_FALSE(IsValidDate(4, 0, 2000));
}

// NumText gives a non-negative number a leading space where a sign would go; DigitsText adds
// nothing. Month 0 gives an empty date.
TEST(DateText, NumbersAndDatesAreWrittenAsTheProgramShowsThem) {
  EXPECT_EQ(NumText(5), " 5");
  EXPECT_EQ(NumText(1990), " 1990");
  EXPECT_EQ(NumText(0), " 0");
  EXPECT_EQ(NumText(-3), "-3");
  EXPECT_EQ(DigitsText(5), "5");
  EXPECT_EQ(DigitsText(1990), "1990");
  EXPECT_EQ(DateText(5, 12, 1990), "May 12, 1990");
  EXPECT_EQ(DateText(12, 31, 2200), "December 31, 2200");
  EXPECT_EQ(DateText(0, 12, 1990), "");
  EXPECT_EQ(ShortDateText(1, 5, 1990), "Jan 5, 1990");
}

}  // namespace
}  // namespace vel
