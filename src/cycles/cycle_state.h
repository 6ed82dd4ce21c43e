// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the cycle table: state words, triple days and printed values.
#pragma once

#include <string>

#include "cycles/cycle_table.h"

namespace vel {

// "High", "Positive-Rising", "Positive-Dropping", "Critical", "Negative-Rising",
// "Negative-Dropping" or "Low" for one sample, from its value and trend rounded halves to even.
std::string CycleStateWord(double value, double trend);

// Whether column k is a day on which all three cycles are high (> 15), all low (< -15) or
// all critical (|r| < 5), on the rounded values.
bool IsTripleDay(const CycleTable& table, int k);

// The value as printed on the chart: nearest whole number with halves going up, -20..20.
int PrintedCycleValue(double value);

}  // namespace vel
