// SPDX-License-Identifier: GPL-3.0-or-later
// The screens of the main window and the only two ways of changing between them.
#pragma once

#include <cstdint>

#include "app/app.h"

namespace vel {

// Enters a working screen (hiding toolbar and menus), or runs a recent-date pick (RecentPick
// set) with ChangeDates; Main returns to the main screen. Draws nothing itself: the working
// screen is drawn by the repaint that the change of drawing area brings.
void SwitchScreen(App& app, Screen screen);
// The only way the program ends (View > Exit, closing the window, a termination signal): writes
// the settings and quits. Runs once; afterwards nothing is drawn or changed.
void ExitProgram(App& app);
// The main screen: the cleared surface under the toolbar and menus, kept as a persistent image.
void ReturnToMain(App& app);
// The repaint handler: draws the current screen, or nothing while painting is off.
void Repaint(App& app);

}  // namespace vel
