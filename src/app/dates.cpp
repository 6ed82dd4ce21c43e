// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dates.h"

namespace vel {

void ComputeJulians(AppState& state) {
  state.BirthJulian = JulianDay(state.BirthMonth, state.BirthDay, state.BirthYear);
  state.StartJulian = JulianDay(state.StartMonth, state.StartDay, state.StartYear);
}

bool StartNotBeforeBirth(const AppState& state) {
  return JulianDay(state.StartMonth, state.StartDay, state.StartYear) >=
         JulianDay(state.BirthMonth, state.BirthDay, state.BirthYear);
}

}  // namespace vel
