// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two ways of turning a real into a whole number.
#pragma once

#include <cstdint>

namespace vel {

// Nearest whole number, halves to the even neighbour (the rule for every real converted to
// a 16-bit integer: tested cycle values, marker positions, label columns, box ends).
std::int16_t RoundHalfEven(double value);

}  // namespace vel
