// SPDX-License-Identifier: GPL-3.0-or-later
// The triple search: walks the marked day one day at a time, in the direction of the last
// move, until a day on which all three cycles are high, all low or all critical, or until the
// birth day or 31 December 2200. The walk is visible and can be stopped.
//
// The walk steps on a timer, one step a tick. Between two steps the program waits for events
// as at any other time: the window, its keys and a screen reader stay live, the user's own moves
// take effect between two steps (a move against the search reverses it), Stop Search ends it
// at once, and closing the window ends the program, after which no step comes.
#pragma once

#include "screens/plot_view.h"

namespace vel {

class PlotScreen;

// The pause before each step, from the end of the step before: a little over 0.05 seconds,
// in the whole milliseconds the timer counts.
inline constexpr int kSearchPauseMilliseconds = 51;

// The click of search starts a search, each tick of searchTimer is a step of it, the click of
// stopSearchButton ends it where it is, with no further step.
void InstallTripleSearch(PlotView& plot);

// Keeps a running search where it is while the user deals with what came up over it (the
// chart menu and what it opens): no step comes until the pause ends. Does nothing when no
// search runs.
class TripleSearchPause {
 public:
  explicit TripleSearchPause(PlotScreen& screen);
  ~TripleSearchPause();
  TripleSearchPause(const TripleSearchPause&) = delete;
  TripleSearchPause& operator=(const TripleSearchPause&) = delete;

 private:
  PlotScreen& screen_;
  bool paused_;
};

}  // namespace vel
