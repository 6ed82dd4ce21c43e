// SPDX-License-Identifier: GPL-3.0-or-later
// The colour each cycle's curve and legend line is drawn in.
#pragma once

#include <array>

#include "cycles/cycle_table.h"
#include "platform/forms.h"  // Palette

namespace vel {

inline constexpr std::array<Palette, kCycleCount> kCycleColors = {Palette::Red, Palette::DarkGreen,
                                                                  Palette::Blue};

constexpr Palette CycleColor(Cycle cycle) {
  return kCycleColors[CycleIndex(cycle)];
}

}  // namespace vel
