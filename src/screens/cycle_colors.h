// SPDX-License-Identifier: GPL-3.0-or-later
// The colour each cycle's curve and legend line is drawn in, indexed as the cycle table's rows.
#pragma once

#include <array>

#include "cycles/cycle_table.h"
#include "platform/forms.h"  // Palette

namespace vel {

inline constexpr std::array<Palette, kCycleCount + 1> kCycleColor = {
    Palette::Black, Palette::Red, Palette::DarkGreen, Palette::Blue};

}  // namespace vel
