// SPDX-License-Identifier: GPL-3.0-or-later
// The order of the state record's birth and start dates.
#pragma once

#include "app/state.h"

namespace vel {

// Whether the start date lies on or after the birth date, by their date parts: the pair the
// Change Dates OK accepts. A birth date later than its start date is an edit that OK refused
// (or would refuse), never a birth date of the program's.
bool StartNotBeforeBirth(const AppState& state);

}  // namespace vel
