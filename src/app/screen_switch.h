// SPDX-License-Identifier: GPL-3.0-or-later
// The screens of the main window and the only two ways of changing between them.
#pragma once

#include <cstdint>

#include "app/app.h"

namespace vel {

// What SwitchScreen is asked to do. The numbers are the program's own screen codes, kept so
// that a code written down anywhere still means the same screen.
enum class ScreenCode { ChangeDates = 2, Plot = 3, Information = 4, Exit = 6 };

// Enters a working screen (hiding toolbar and menus), runs a recent-date pick (RecentPick set),
// or, with Exit, writes the settings and ends the program. Draws nothing itself: the working
// screen is drawn by the repaint that the change of drawing area brings.
void SwitchScreen(App& app, ScreenCode code);
// The main screen: the cleared surface under the toolbar and menus, kept as a persistent image.
void ReturnToMain(App& app);
// The repaint handler: draws the current screen, or nothing while painting is off.
void Repaint(App& app);

// The light yellow of the plot screen, not one of the palette colours.
inline constexpr Rgb kPlotBackground{255, 255, 224};

}  // namespace vel
