// SPDX-License-Identifier: GPL-3.0-or-later
// The three biorhythm cycles sampled over the current 51-day window.
//
// Column k holds the day WindowStart + k - 1: column 0 is the day before the window,
// columns 1..51 the window's days, column 52 the day after it. There is a row per cycle.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/text_mark.h"
#include "calendar/julian.h"

namespace vel {

// The three cycles, in the order the chart draws, prints, reads out and writes them.
enum class Cycle : std::uint8_t { Physical, Emotional, Intellectual };
inline constexpr int kCycleCount = 3;
inline constexpr std::array<Cycle, kCycleCount> kCycles = {Cycle::Physical, Cycle::Emotional,
                                                           Cycle::Intellectual};

// The cycle's place in a table of the three (0, 1, 2).
constexpr std::size_t CycleIndex(Cycle cycle) {
  return static_cast<std::size_t>(cycle);
}

// The cycle's name as the chart shows it: "Physical", "Emotional", "Intellectual". English, as the
// data exports write it; the window translates it under the context "Cycles".
constexpr std::string_view CycleName(Cycle cycle) {
  switch (cycle) {
    case Cycle::Physical:
      return VEL_TEXT("Cycles", "Physical");
    case Cycle::Emotional:
      return VEL_TEXT("Cycles", "Emotional");
    case Cycle::Intellectual:
      return VEL_TEXT("Cycles", "Intellectual");
  }
  return "";
}
inline constexpr int kTableColumns = 53;
inline constexpr double kCycleAmplitude = 20.0;
// The value of pi the cycles are sampled with (see SampleCycles).
inline constexpr double kPiValue = 3.14159265359;

// 23, 28 and 33 days.
constexpr int CyclePeriod(Cycle cycle) {
  return 23 + 5 * static_cast<int>(cycle);
}

struct CycleTable {
  using ValueRow = std::array<double, kTableColumns>;
  using TrendRow = std::array<std::int16_t, kTableColumns>;
  std::array<ValueRow, kCycleCount> CycleValue{};
  std::array<TrendRow, kCycleCount> CycleTrend{};

  const ValueRow& Values(Cycle cycle) const { return CycleValue[CycleIndex(cycle)]; }
  ValueRow& Values(Cycle cycle) { return CycleValue[CycleIndex(cycle)]; }
  const TrendRow& Trends(Cycle cycle) const { return CycleTrend[CycleIndex(cycle)]; }
  TrendRow& Trends(Cycle cycle) { return CycleTrend[CycleIndex(cycle)]; }
};

// Fills the whole table for a window starting on windowStart for a person born on
// birthJulian. Angles use piValue, not a more precise pi: that decides the direction of the
// emotional cycle on its peak and trough days.
void SampleCycles(CycleTable& table, JulianDayNumber windowStart, JulianDayNumber birthJulian,
                  double piValue);

}  // namespace vel
