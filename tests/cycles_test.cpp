// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "cycles/cycle_state.h"
#include "cycles/cycle_table.h"
#include "cycles/rounding.h"

namespace vel {
namespace {

constexpr double kPi = 3.14159265359;
constexpr JulianDayNumber kBirth = 2447897;  // 5 January 1990

// The table of a window whose column 1 is the given day count after birth.
CycleTable TableFor(int dayCount) {
  CycleTable table;
  SampleCycles(table, kBirth + dayCount, kBirth, kPi);
  return table;
}

struct Sample {
  double value;
  int rounded;
  int trend;
  const char* word;
};

struct WorkedDay {
  int n;
  Sample cycle[3];
};

const WorkedDay kWorkedDays[] = {
    {-1,
     {{-5.40, -5, 1, "Negative-Rising"}, {-4.45, -4, 1, "Critical"}, {-3.79, -4, 1, "Critical"}}},
    {0, {{0.00, 0, 1, "Critical"}, {0.00, 0, 1, "Critical"}, {0.00, 0, 1, "Critical"}}},
    {1, {{5.40, 5, 1, "Positive-Rising"}, {4.45, 4, 1, "Critical"}, {3.79, 4, 1, "Critical"}}},
    {3,
     {{14.62, 15, 1, "Positive-Rising"},
      {12.47, 12, 1, "Positive-Rising"},
      {10.81, 11, 1, "Positive-Rising"}}},
    {4, {{17.76, 18, 1, "High"}, {15.64, 16, 1, "High"}, {13.80, 14, 1, "Positive-Rising"}}},
    {7, {{18.85, 19, -1, "High"}, {20.00, 20, -1, "High"}, {19.44, 19, 1, "High"}}},
    {12,
     {{-2.72, -3, -1, "Critical"},
      {8.68, 9, -1, "Positive-Dropping"},
      {15.11, 15, -1, "Positive-Dropping"}}},
    {14,
     {{-12.62, -13, -1, "Negative-Dropping"},
      {-0.00, 0, -1, "Critical"},
      {9.16, 9, -1, "Positive-Dropping"}}},
    {21,
     {{-10.39, -10, 1, "Negative-Rising"},
      {-20.00, -20, 1, "Low"},
      {-15.11, -15, -1, "Negative-Dropping"}}},
    {22, {{-5.40, -5, 1, "Negative-Rising"}, {-19.50, -19, 1, "Low"}, {-17.32, -17, -1, "Low"}}},
};

TEST(Cycles, WorkedValuesTrendsAndWords) {
  for (const WorkedDay& day : kWorkedDays) {
    const CycleTable table = TableFor(day.n);
    for (const Cycle c : kCycles) {
      SCOPED_TRACE("day " + std::to_string(day.n) + " cycle " + std::string(CycleName(c)));
      const Sample& expected = day.cycle[CycleIndex(c)];
      const double value = table.Values(c)[1];
      EXPECT_NEAR(value, expected.value, 0.005);
      EXPECT_EQ(RoundHalfEven(value), expected.rounded);
      EXPECT_EQ(table.Trends(c)[1], expected.trend);
      EXPECT_EQ(CycleStateWord(value, table.Trends(c)[1]), expected.word);
    }
  }
}

TEST(Cycles, EmotionalPeakFallsAndTroughRisesBecauseOfThePiValueUsed) {
  // With the program's pi, slightly above the true value, the emotional slope on its peak and
  // trough days is not zero but points away from them.
  EXPECT_EQ(TableFor(7).Trends(Cycle::Emotional)[1], -1);
  EXPECT_EQ(TableFor(21).Trends(Cycle::Emotional)[1], 1);
  CycleTable exact;
  SampleCycles(exact, kBirth + 7, kBirth, std::acos(-1.0));
  EXPECT_NE(exact.Trends(Cycle::Emotional)[1], -1);
}

TEST(Cycles, ColumnsRunFromTheDayBeforeToTheDayAfterTheWindow) {
  const CycleTable table = TableFor(0);
  EXPECT_NEAR(table.Values(Cycle::Physical)[0], -5.40, 0.005);
  EXPECT_NEAR(table.Values(Cycle::Emotional)[0], -4.45, 0.005);
  EXPECT_NEAR(table.Values(Cycle::Intellectual)[0], -3.79, 0.005);
  const CycleTable later = TableFor(51);
  for (const Cycle c : kCycles) {
    EXPECT_NEAR(table.Values(c)[52], later.Values(c)[1], 1e-9);
    EXPECT_EQ(table.Trends(c)[52], later.Trends(c)[1]);
  }
}

TEST(Cycles, TheWholePatternRepeatsAfterAllThreePeriods) {
  const CycleTable first = TableFor(0);
  const CycleTable again = TableFor(23 * 28 * 33);
  for (const Cycle c : kCycles) {
    for (int k = 0; k < kTableColumns; ++k) {
      EXPECT_DOUBLE_EQ(first.Values(c)[k], again.Values(c)[k]);
      EXPECT_EQ(first.Trends(c)[k], again.Trends(c)[k]);
    }
  }
}

// The value of cycle c (periods 23, 28, 33) on day count n, straight from the wave.
double WaveAt(Cycle c, int n) {
  const int period = c == Cycle::Physical ? 23 : (c == Cycle::Emotional ? 28 : 33);
  return 20.0 * std::sin(2.0 * kPi * n / period);
}

TEST(Cycles, WindowsBeforeBirthContinueTheWavesBackwards) {
  // Windows wholly before birth, one reaching it, and one starting the day before it: every
  // column holds the wave's value for its own day, so any window that holds a day reads the
  // same for it.
  for (int start : {-100, -60, -52, -1}) {
    const CycleTable table = TableFor(start);
    for (int k = 0; k < kTableColumns; ++k) {
      const int n = start + k - 1;  // column 1 is the window's first day
      for (const Cycle c : kCycles) {
        EXPECT_NEAR(table.Values(c)[k], WaveAt(c, n), 1e-9)
            << "window " << start << ", column " << k << ", cycle " << CycleName(c);
      }
    }
  }
  // Day count -1, as the worked days give it, read from the far end of an earlier window.
  const CycleTable before = TableFor(-52);
  const int k = -1 - -52 + 1;
  ASSERT_EQ(k, 52);
  EXPECT_EQ(RoundHalfEven(before.Values(Cycle::Physical)[k]), -5);
  EXPECT_EQ(RoundHalfEven(before.Values(Cycle::Emotional)[k]), -4);
  EXPECT_EQ(RoundHalfEven(before.Values(Cycle::Intellectual)[k]), -4);
}

// Whether day count n is a triple day.
bool Triple(int n) {
  return IsTripleDay(TableFor(n), 1);
}

TEST(Cycles, TripleDays) {
  for (int n : {0, 5, 6, 7, 8, 265, 379, 385, 386, 387}) EXPECT_TRUE(Triple(n)) << n;
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Triple(n)) << n;
  EXPECT_FALSE(Triple(9));
  // The first triple-low days after birth are 385 to 387.
  for (int n = 1; n < 385; ++n) {
    const CycleTable table = TableFor(n);
    const bool low = RoundHalfEven(table.Values(Cycle::Physical)[1]) < -15 &&
                     RoundHalfEven(table.Values(Cycle::Emotional)[1]) < -15 &&
                     RoundHalfEven(table.Values(Cycle::Intellectual)[1]) < -15;
    ASSERT_FALSE(low) << n;
  }
}

TEST(Cycles, StateWordBandEdges) {
  struct Edge {
    double value;
    int trend;
    const char* word;
  };
  const Edge edges[] = {
      {16, 1, "High"},           {15.4, 1, "Positive-Rising"},  {15, -1, "Positive-Dropping"},
      {5, 1, "Positive-Rising"}, {4.6, 1, "Positive-Rising"},   {4.4, 1, "Critical"},
      {-4, -1, "Critical"},      {-5, -1, "Negative-Dropping"}, {-15, 1, "Negative-Rising"},
      {-15.6, 1, "Low"},         {10, 0, "Positive-Dropping"}};
  for (const Edge& edge : edges) {
    EXPECT_EQ(CycleStateWord(edge.value, edge.trend), edge.word) << edge.value;
  }
}

TEST(Rounding, HalvesGoToEvenForTestedValuesAndUpForPrintedOnes) {
  EXPECT_EQ(RoundHalfEven(33.5), 34);
  EXPECT_EQ(RoundHalfEven(34.5), 34);
  EXPECT_EQ(RoundHalfEven(35.5), 36);
  EXPECT_EQ(RoundHalfEven(-0.5), 0);
  EXPECT_EQ(RoundHalfEven(-1.5), -2);
  EXPECT_EQ(RoundHalfEven(144.5000004), 145);
  EXPECT_EQ(PrintedCycleValue(0.5), 1);
  EXPECT_EQ(PrintedCycleValue(-0.5), 0);
  EXPECT_EQ(PrintedCycleValue(-7.97), -8);
  EXPECT_EQ(PrintedCycleValue(12.47), 12);
  EXPECT_EQ(PrintedCycleValue(-20), -20);
  EXPECT_EQ(PrintedCycleValue(20), 20);
  EXPECT_EQ(PrintedCycleValue(-1e-15), 0);
}

}  // namespace
}  // namespace vel
