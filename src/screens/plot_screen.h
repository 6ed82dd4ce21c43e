// SPDX-License-Identifier: GPL-3.0-or-later
// The plot screen's part in the main window: its drawing, its scroll bars, the triple search
// and its OK button.
#pragma once

#include "app/app.h"

namespace vel {

void InstallPlotScreen(App& app);

// SwitchScreen(Plot): the chosen scheme's background, the screen's controls with the day bar
// focused, and the window starting, and marked, at the start date.
void EnterPlotScreen(App& app);
// plotOkButton, "&OK": hides the plot screen's controls, clears the surface to white and
// returns to the main screen.
void LeavePlotScreen(App& app);

}  // namespace vel
