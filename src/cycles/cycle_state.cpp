// SPDX-License-Identifier: GPL-3.0-or-later
#include "cycles/cycle_state.h"

#include <cmath>
#include <cstdlib>

#include "cycles/rounding.h"

namespace vel {

std::string CycleStateWord(double value, double trend) {
  const int r = RoundHalfEven(value);
  const bool rising = RoundHalfEven(trend) == 1;
  if (r >= 16) return "High";
  if (r >= 5) return rising ? "Positive-Rising" : "Positive-Dropping";
  if (r >= -4) return "Critical";
  if (r >= -15) return rising ? "Negative-Rising" : "Negative-Dropping";
  return "Low";
}

TripleKind TripleKindOf(const CycleTable& table, int k) {
  const int r1 = RoundHalfEven(table.CycleValue[1][k]);
  const int r2 = RoundHalfEven(table.CycleValue[2][k]);
  const int r3 = RoundHalfEven(table.CycleValue[3][k]);
  if (r1 > 15 && r2 > 15 && r3 > 15) return TripleKind::High;
  if (r1 < -15 && r2 < -15 && r3 < -15) return TripleKind::Low;
  if (std::abs(r1) < 5 && std::abs(r2) < 5 && std::abs(r3) < 5) return TripleKind::Critical;
  return TripleKind::None;
}

bool IsTripleDay(const CycleTable& table, int k) {
  return TripleKindOf(table, k) != TripleKind::None;
}

int PrintedCycleValue(double value) {
  return static_cast<int>(std::floor(value + 21.5)) - 21;
}

}  // namespace vel
