// SPDX-License-Identifier: GPL-3.0-or-later
#include "cycles/cycle_state.h"

#include <cmath>

#include "cycles/rounding.h"

namespace vel {
namespace {

// The bands of a rounded cycle value (-20..20): high from 16, low to -16, critical within 4 of
// zero; between them positive or negative.
constexpr int kHighFrom = 16;
// Rounded values fall into five bands: 16 and up is high, 5..15 positive, -4..4 critical, -15..-5
// negative, and -16 and under low.
constexpr int kPositiveFrom = 5;
constexpr int kCriticalFrom = -4;
constexpr int kNegativeFrom = -15;

bool IsHigh(int r) {
  return r >= kHighFrom;
}
bool IsLow(int r) {
  return r < kNegativeFrom;
}
bool IsCritical(int r) {
  return r >= kCriticalFrom && r < kPositiveFrom;
}

}  // namespace

std::string CycleStateWord(double value, double trend) {
  const int r = RoundHalfEven(value);
  // Only a trend that rounds to 1 counts as rising, so a zero trend is reported as dropping.
  const bool rising = RoundHalfEven(trend) == 1;
  // The tests run from the top band down, so each needs only a lower bound. For example, 10.5
  // rounds to 10 and lands in Positive.
  if (IsHigh(r)) return VEL_TEXT("Cycles", "High");
  if (r >= kPositiveFrom)
    return rising ? VEL_TEXT("Cycles", "Positive-Rising") : VEL_TEXT("Cycles", "Positive-Dropping");
  if (IsCritical(r)) return VEL_TEXT("Cycles", "Critical");
  if (!IsLow(r))
    return rising ? VEL_TEXT("Cycles", "Negative-Rising") : VEL_TEXT("Cycles", "Negative-Dropping");
  return VEL_TEXT("Cycles", "Low");
}

TripleKind TripleKindOf(const CycleTable& table, int k) {
  const int r1 = RoundHalfEven(table.Values(Cycle::Physical)[k]);
  const int r2 = RoundHalfEven(table.Values(Cycle::Emotional)[k]);
  const int r3 = RoundHalfEven(table.Values(Cycle::Intellectual)[k]);
  // One band test is applied to all three rounded values. A mix such as 16, 17 and 4 gives None.
  const auto all = [r1, r2, r3](bool (*band)(int)) { return band(r1) && band(r2) && band(r3); };
  if (all(IsHigh)) return TripleKind::High;
  if (all(IsLow)) return TripleKind::Low;
  if (all(IsCritical)) return TripleKind::Critical;
  return TripleKind::None;
}

bool IsTripleDay(const CycleTable& table, int k) {
  return TripleKindOf(table, k) != TripleKind::None;
}

int PrintedCycleValue(double value) {
  // Adding 21.5 keeps the argument positive across -20..20 before flooring, then 21 is taken back.
  // So 2.5 gives 24 - 21 = 3, and -2.5 gives 19 - 21 = -2.
  return static_cast<int>(std::floor(value + 21.5)) - 21;
}

}  // namespace vel
