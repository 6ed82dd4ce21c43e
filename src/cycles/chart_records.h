// SPDX-License-Identifier: GPL-3.0-or-later
// The chart as data: one record per day, read from the same cycle table, with the same
// rounding, state words and triple test, as the plot screen and the printout.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "calendar/julian.h"
#include "cycles/cycle_state.h"
#include "cycles/cycle_table.h"

namespace vel {

// One cycle on one day.
struct CycleReading {
  double value = 0;   // as sampled, -20..20
  int rounded = 0;    // halves to even, as the readout and the search test it
  int trend = 0;      // +1 rising, -1 falling
  std::string state;  // the readout's state word
};

struct DayRecord {
  JulianDayNumber day = 0;
  int daysSinceBirth = 0;
  std::array<CycleReading, kCycleCount> cycles;  // physical, emotional, intellectual
  TripleKind triple = TripleKind::None;
};

// "physical", "emotional", "intellectual" for cycle 1..3; "" for any other number.
const char* CycleKey(Cycle cycle);
// "high", "low", "critical"; "" for None.
const char* TripleKindName(TripleKind kind);

// Calls visit for each of the count days from first on, in order, until it gives false. The
// days are sampled a window at a time, so memory does not grow with count. The caller keeps
// the days within 1 January 1600 .. 31 December 2200. Gives false if visit stopped it.
bool ForEachDayRecord(JulianDayNumber birthJulian, JulianDayNumber first, int count,
                      const std::function<bool(const DayRecord&)>& visit);

}  // namespace vel
