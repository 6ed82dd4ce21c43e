// SPDX-License-Identifier: GPL-3.0-or-later
// The plot screen's part in the main window: its drawing, its scroll bars, the triple search
// and its OK button.
#pragma once

#include <array>

#include "app/app.h"

namespace vel {

// The controls shown with the plot screen and hidden when it is left, besides the readout's
// labels: printButton, plotOkButton, searchButton and the two bars. stopSearchButton stands in
// for searchButton while a search walks, and is shown only then.
std::array<Control*, 5> PlotScreenControls(const Controls& c);

void InstallPlotScreen(App& app);

// SwitchScreen(Plot): the chosen scheme's background, the screen's controls with the day bar
// focused, and the window starting, and marked, at the start date.
void EnterPlotScreen(App& app);
// plotOkButton, "&OK": hides the plot screen's controls, clears the surface to white and
// returns to the main screen.
void LeavePlotScreen(App& app);

}  // namespace vel
