// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the cycle table: state words, triple days and printed values.
#pragma once

#include <string>

#include "cycles/cycle_table.h"

namespace vel {

// "High", "Positive-Rising", "Positive-Dropping", "Critical", "Negative-Rising",
// "Negative-Dropping" or "Low" for one sample, from its value and trend rounded halves to even.
// English, as the data exports write it; the window translates it under the context "Cycles".
std::string CycleStateWord(double value, double trend);

// The kinds of triple day: all three cycles high (> 15), all low (< -15) or all critical
// (|r| < 5), on the rounded values.
enum class TripleKind { None, High, Low, Critical };

// Which kind of triple day column k is, or None.
TripleKind TripleKindOf(const CycleTable& table, int k);

// Whether column k is a triple day of any kind.
bool IsTripleDay(const CycleTable& table, int k);

// The value as printed on the chart: nearest whole number with halves going up, -20..20.
int PrintedCycleValue(double value);

}  // namespace vel
