// SPDX-License-Identifier: GPL-3.0-or-later
// The three biorhythm cycles sampled over the current 51-day window.
//
// Column k holds the day WindowStart + k - 1: column 0 is the day before the window,
// columns 1..51 the window's days, column 52 the day after it. Row c is cycle c
// (1 physical, 2 emotional, 3 intellectual); row 0 is never used.
#pragma once

#include <array>
#include <cstdint>

#include "calendar/julian.h"

namespace vel {

inline constexpr int kCycleCount = 3;
inline constexpr int kTableColumns = 53;
inline constexpr double kCycleAmplitude = 20.0;
// The value of pi the cycles are sampled with (see SampleCycles).
inline constexpr double kPiValue = 3.14159265359;

// 23, 28 and 33 days.
constexpr int CyclePeriod(int cycle) {
  return 18 + 5 * cycle;
}

struct CycleTable {
  std::array<std::array<double, kTableColumns>, kCycleCount + 1> CycleValue{};
  std::array<std::array<std::int16_t, kTableColumns>, kCycleCount + 1> CycleTrend{};
};

// Fills the whole table for a window starting on windowStart for a person born on
// birthJulian. Angles use piValue, not a more precise pi: that decides the direction of the
// emotional cycle on its peak and trough days.
void SampleCycles(CycleTable& table, JulianDayNumber windowStart, JulianDayNumber birthJulian,
                  double piValue);

}  // namespace vel
