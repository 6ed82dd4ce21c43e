// SPDX-License-Identifier: GPL-3.0-or-later
// Creating the main window's controls and menus (once, hidden but for the toolbar) and
// laying them out on the 640 x 350 surface.
#pragma once

#include "app/app.h"

namespace vel {

// Creates every control and menu item and wires the menu and toolbar clicks and the window's
// close and repaint events to the program.
void CreateControls(App& app);
// Start-up step 16: the place, size and look of every control, in virtual units.
void LayOutControls(App& app);

}  // namespace vel
