// SPDX-License-Identifier: GPL-3.0-or-later
// Day numbers of the state record's birth and start dates.
#pragma once

#include "app/state.h"

namespace vel {

// BirthJulian and StartJulian from the birth and start date parts.
void ComputeJulians(AppState& state);

}  // namespace vel
