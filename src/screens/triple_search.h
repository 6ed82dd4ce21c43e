// SPDX-License-Identifier: GPL-3.0-or-later
// The triple search: walks the marked day one day at a time, in the direction of the last
// move, until a day on which all three cycles are high, all low or all critical, or until the
// birth day or 31 December 2200. The walk is visible and can be stopped.
#pragma once

#include "app/app.h"

namespace vel {

// The pause before each step: a little over this many seconds, slept, not spun.
inline constexpr double kSearchPause = 0.05;

// The click of search. Returns when the search has ended. Between steps it lets pending events
// run, so Stop Search, the user's own moves (a move against the search reverses it) and closing
// the window take effect there; after the window is closed it touches nothing more.
void RunTripleSearch(App& app);

// The click of search_stop: asks the running search to end before its next step.
void StopTripleSearch(App& app);

}  // namespace vel
