// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "cycles/cycle_table.h"

namespace vel {

void SampleCycles(CycleTable& table, JulianDayNumber windowStart, JulianDayNumber birthJulian,
                  double piValue) {
  const std::int32_t d = windowStart - birthJulian;
  for (const Cycle c : kCycles) {
    const std::int32_t period = CyclePeriod(c);
    // d reduced to 0..P-1 with floor division (correct before birth too), then one day
    // back for column 0. The phase is not reduced again; it stays below P + 51.
    const std::int32_t floorQuotient = d >= 0 ? d / period : -((-d + period - 1) / period);
    std::int32_t phase = (d - period * floorQuotient) - 1;
    for (int k = 0; k < kTableColumns; ++k) {
      const double angle = (2.0 * piValue * phase) / period;
      table.Values(c)[k] = kCycleAmplitude * std::sin(angle);
      const double slope = std::cos(angle);
      table.Trends(c)[k] = static_cast<std::int16_t>(slope > 0 ? 1 : (slope < 0 ? -1 : 0));
      ++phase;
    }
  }
}

}  // namespace vel
