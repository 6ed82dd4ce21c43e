// SPDX-License-Identifier: GPL-3.0-or-later
// Creating the main window's shared controls (menus, toolbar, tool tip: once, hidden but for the
// toolbar), and what every screen's layout on the 640 x 350 surface has in common.
#pragma once

#include "app/app.h"

namespace vel {

// Every push button's caption, on the main window and in the About window.
inline const FontSpec kButtonFont{"MS Sans Serif", 8.25, true, false};

// Creates the menus, the toolbar and the tool tip on the window; the App wires their clicks.
Controls CreateControls(Window& window, const Translator& texts);

// The window's base font, which the surface draws in unless a screen says otherwise.
FontSpec WindowFont(double baseFontSize);
// A button caption's font at the window's base font: the captions grow and shrink with the
// window as the base font does, so that on every screen a caption keeps the share of its button
// it was given on the one it was made for.
FontSpec WithWindow(FontSpec font, double baseFontSize);

}  // namespace vel
