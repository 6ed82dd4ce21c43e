// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the chart data: whole numbers and two-decimal values, written in full
// whatever their size, never cut short and never read past their text.
#include "outputs/data_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace vel {
namespace {

std::string Text(const DataNumber& number) {
  return std::string(static_cast<std::string_view>(number));
}

TEST(DataNumber, WholeNumbersInFull) {
  const struct {
    int number;
    const char* text;
  } cases[] = {{0, "0"},
               {7, "7"},
               {-1, "-1"},
               {4567, "4567"},
               {INT_MAX, "2147483647"},
               {INT_MIN, "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(Text(DataNumber(c.number)), c.text) << c.number;
}

TEST(DataNumber, ValuesToTwoDecimalsWithAPointAndNoMinusZero) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0.0, "0.00"},     {-0.0, "0.00"},    {-0.004, "0.00"},
               {0.004, "0.00"},   {-0.006, "-0.01"}, {19.999, "20.00"},
               {-20.0, "-20.00"}, {5.4, "5.40"},     {-18.8452, "-18.85"}};
  for (const auto& c : cases) EXPECT_EQ(Text(DataNumber(c.value)), c.text) << c.value;
}

// The widest values a double holds are written whole: 309 digits before the point. A text
// that ran out of room would be cut short, or, counted by what the writer meant to write, read
// past its buffer.
TEST(DataNumber, TheWidestValuesAreWrittenWhole) {
  for (const double value : {DBL_MAX, -DBL_MAX, 1e300, -1e25}) {
    const std::string text = Text(DataNumber(value));
    const int digits = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    EXPECT_EQ(text.size(), static_cast<std::size_t>(digits + 3 + (value < 0 ? 1 : 0))) << text;
    EXPECT_EQ(text.substr(text.size() - 3), ".00") << text;
    EXPECT_EQ(std::stod(text), value) << text;
  }
}

TEST(DataNumber, NotANumberAndInfinityAreNamed) {
  EXPECT_EQ(Text(DataNumber(std::numeric_limits<double>::infinity())), "inf");
  EXPECT_EQ(Text(DataNumber(-std::numeric_limits<double>::infinity())), "-inf");
  EXPECT_EQ(Text(DataNumber(std::numeric_limits<double>::quiet_NaN())), "nan");
}

}  // namespace
}  // namespace vel
