// SPDX-License-Identifier: GPL-3.0-or-later
#include "cycles/chart_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "outputs/chart_data_export.h"

namespace vel {
namespace {

constexpr JulianDayNumber kBirth = 2447897;  // 5 January 1990

std::vector<DayRecord> Records(JulianDayNumber first, int count) {
  std::vector<DayRecord> records;
  ForEachDayRecord(kBirth, first, count, [&records](const DayRecord& record) {
    records.push_back(record);
    return true;
  });
  return records;
}

// Each cycle's key names the data's fields; a value that is no cycle names none, and is
// never looked up past the three keys.
TEST(ChartRecords, CycleKeysNameTheThreeCyclesAndNothingElse) {
  EXPECT_STREQ(CycleKey(Cycle::Physical), "physical");
  EXPECT_STREQ(CycleKey(Cycle::Emotional), "emotional");
  EXPECT_STREQ(CycleKey(Cycle::Intellectual), "intellectual");
  for (const int cycle : {3, 4, 5, 128, 255}) {
    EXPECT_STREQ(CycleKey(static_cast<Cycle>(cycle)), "") << cycle;
  }
}

TEST(ChartRecords, WorkedDaysAfterBirth) {
  const struct {
    int n;
    int cycle;
    double value;
    int rounded, trend;
    const char* word;
  } cases[] = {
      {-1, 1, -5.40, -5, 1, "Negative-Rising"},
      {0, 2, 0.00, 0, 1, "Critical"},
      {4, 2, 15.64, 16, 1, "High"},
      {7, 2, 20.00, 20, -1, "High"},
      {12, 3, 15.11, 15, -1, "Positive-Dropping"},
      {14, 2, -0.00, 0, -1, "Critical"},
      {21, 2, -20.00, -20, 1, "Low"},
      {22, 3, -17.32, -17, -1, "Low"},
  };
  // One run over all the days, so that the cases cross the table's window boundaries.
  const std::vector<DayRecord> records = Records(kBirth - 1, 24);
  for (const auto& c : cases) {
    const DayRecord& record = records.at(static_cast<std::size_t>(c.n + 1));
    EXPECT_EQ(record.daysSinceBirth, c.n);
    const CycleReading& reading = record.cycles.at(static_cast<std::size_t>(c.cycle - 1));
    EXPECT_NEAR(reading.value, c.value, 0.005) << "n " << c.n << " cycle " << c.cycle;
    EXPECT_EQ(reading.rounded, c.rounded) << "n " << c.n;
    EXPECT_EQ(reading.trend, c.trend) << "n " << c.n;
    EXPECT_EQ(reading.state, c.word) << "n " << c.n;
  }
}

TEST(ChartRecords, TripleKindsAndTheirNames) {
  const std::vector<DayRecord> records = Records(kBirth, 400);
  std::vector<std::pair<int, std::string>> triples;
  for (const DayRecord& record : records) {
    if (record.triple != TripleKind::None)
      triples.emplace_back(record.daysSinceBirth, TripleKindName(record.triple));
  }
  const std::vector<std::pair<int, std::string>> expected = {
      {0, "critical"},   {5, "high"},       {6, "high"},  {7, "high"},  {8, "high"},
      {265, "critical"}, {379, "critical"}, {385, "low"}, {386, "low"}, {387, "low"}};
  for (const auto& day : expected) {
    EXPECT_NE(std::find(triples.begin(), triples.end(), day), triples.end()) << day.first;
  }
  EXPECT_EQ(std::count_if(triples.begin(), triples.end(),
                          [](const auto& t) { return t.first > 8 && t.first < 265; }),
            0);
}

// The same day gives the same record whichever window it was sampled in (the value up to the
// last bits of a double: the phase runs on from the window's first day, as on the screen).
TEST(ChartRecords, RecordsDoNotDependOnWhereTheRunStarts) {
  const std::vector<DayRecord> long_run = Records(kBirth, 200);
  const std::vector<DayRecord> late_run = Records(kBirth + 77, 60);
  for (std::size_t i = 0; i < late_run.size(); ++i) {
    const DayRecord& a = long_run[77 + i];
    const DayRecord& b = late_run[i];
    EXPECT_EQ(a.day, b.day);
    for (std::size_t c = 0; c < 3; ++c) {
      EXPECT_NEAR(a.cycles[c].value, b.cycles[c].value, 1e-9);
      EXPECT_EQ(a.cycles[c].state, b.cycles[c].state);
    }
  }
}

// The data go out in pieces of bounded size, whatever the number of days, and a sink that
// fails ends the output at once.
TEST(ChartDataExport, StreamsInBoundedPiecesAndStopsOnFailure) {
  for (const ChartDataFormat format : {ChartDataFormat::Csv, ChartDataFormat::Json}) {
    std::size_t pieces = 0, largest = 0, total = 0;
    const bool written = WriteChartData(format, kFirstJulian, kFirstJulian,
                                        kLastJulian - kFirstJulian + 1, [&](std::string_view p) {
                                          ++pieces;
                                          largest = std::max(largest, p.size());
                                          total += p.size();
                                          return true;
                                        });
    EXPECT_TRUE(written);
    EXPECT_GT(total, 15'000'000u);
    EXPECT_LT(largest, 70'000u);
    EXPECT_GT(pieces, 300u);
    int calls = 0;
    EXPECT_FALSE(WriteChartData(format, kFirstJulian, kFirstJulian, 100000, [&](std::string_view) {
      ++calls;
      return false;
    }));
    EXPECT_EQ(calls, 1);
  }
}

}  // namespace
}  // namespace vel
