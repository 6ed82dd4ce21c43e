// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dates.h"

namespace vel {

// Compares Julian day numbers, so a start on the birth day itself passes.
bool StartNotBeforeBirth(const AppState& state) {
  return JulianDay(state.StartMonth, state.StartDay, state.StartYear) >=
         JulianDay(state.BirthMonth, state.BirthDay, state.BirthYear);
}

}  // namespace vel
