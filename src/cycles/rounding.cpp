// SPDX-License-Identifier: GPL-3.0-or-later
#include "cycles/rounding.h"

#include <cmath>

namespace vel {

std::int16_t RoundHalfEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  double result = below;
  if (fraction > 0.5) {
    result = below + 1;
  } else if (fraction == 0.5) {
    // An exact half goes to the even neighbour. 2.5 gives 2 and 3.5 gives 4. -2.5 has floor -3,
    // which is odd, so it gives -2.
    result = std::fmod(below, 2.0) == 0.0 ? below : below + 1;
  }
  return static_cast<std::int16_t>(result);
}

}  // namespace vel
