// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's delayed tool tips: the program's own label toolTipLabel and timer toolTipTimer.
//
// A tip shows about a second after the pointer reaches a button, under the button's left
// edge, and stays until the pointer moves to another button, onto the toolbar background or
// the drawing surface, or until a screen is entered. The button whose tip was shown last
// (TipShown) does not show it again until the pointer has passed over the toolbar background
// or the surface.
#pragma once

#include <string>

#include "app/app.h"

namespace vel {

inline constexpr int kToolButtonCount = 4;

// The tip text of toolbar button 0..3, in English; "" for any other number.
const std::string& ToolTipText(int button);
// The same in the user's language.
std::string ToolTipText(const Translator& texts, int button);

// The pointer moved over toolbar button b (0..3); any other number changes nothing.
void ToolButtonPointerMove(App& app, int b);
// The pointer moved over the toolbar outside the buttons, or over the drawing surface.
void ToolbarOrSurfacePointerMove(App& app);
// toolTipTimer's tick: shows the tip of the button the pointer last moved over.
void Timer1Tick(App& app);

// Wires the pointer movement of the buttons, the toolbar and the surface, and toolTipTimer's tick.
void InstallToolTips(App& app);

}  // namespace vel
