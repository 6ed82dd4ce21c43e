// SPDX-License-Identifier: GPL-3.0-or-later
// What the plot screen's parts (its drawing, the moves through time, the readout, the triple
// search and the printout) work on: the state, the window, its surface and the plot screen's own
// controls, not the rest of the main window.
#pragma once

#include <array>
#include <cstddef>

#include "app/state.h"
#include "cycles/cycle_table.h"
#include "platform/forms.h"

namespace vel {

// The plot screen's controls, made by the plot screen (PlotScreen).
struct PlotControls {
  std::array<Control*, 5> readoutLabels{};  // the weekday, the date, then each cycle's state word
  Control* searchButton = nullptr;
  Control* stopSearchButton = nullptr;
  Timer* searchTimer = nullptr;  // paces the triple search's steps
  ScrollBar* dayScrollBar = nullptr;
  ScrollBar* windowScrollBar = nullptr;
  Control* plotOkButton = nullptr;
  Control* printButton = nullptr;
};

inline constexpr std::size_t kWeekdayReadout = 0, kDateReadout = 1;
inline Control* CycleReadoutLabel(const PlotControls& c, Cycle cycle) {
  return c.readoutLabels[kDateReadout + 1 + CycleIndex(cycle)];
}

struct PlotView {
  Forms& forms;
  Window& window;
  Surface& surface;
  AppState& state;
  PlotControls& c;
};

}  // namespace vel
