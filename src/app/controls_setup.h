// SPDX-License-Identifier: GPL-3.0-or-later
// Creating the main window's controls and menus (once, hidden but for the toolbar) and
// laying them out on the 640 x 350 surface.
#pragma once

#include <string>
#include <vector>

#include "app/app.h"

namespace vel {

// Every push button's caption, on the main window and in the About window.
inline const FontSpec kButtonFont{"MS Sans Serif", 8.25, true, false};

// Creates every control and menu item and wires the menu and toolbar clicks and the window's
// close and repaint events to the program.
void CreateControls(App& app);
// The place, size and look of every control, in virtual units; run once the window has its
// size and base font.
void LayOutControls(App& app);
// The places of the Change Dates screen's date labels, which take the width of their texts and
// follow one another as the words of a date do in the user's language (in English the month,
// the day, its comma drawn on the surface right after it, and the year): those of date 0
// (birth) or 1 (start), for the texts they show now. Measured when that screen is entered and
// as a text changes, as measuring loads the window's font, which the main screen the program
// starts on does not show.
void PlaceDateLine(App& app, int date);
// Both date lines.
void PlaceDateLabels(App& app);
// The texts drawn between the labels of a date line (the day's comma), where they start, for
// the labels' places now; without their spaces, which the gaps between the labels are.
struct DateLineText {
  double left = 0;
  std::string text;
};
std::vector<DateLineText> DateLineTexts(App& app, int date);
// The six date labels' indices in the order the lines show them, birth date first: the order
// Tab and Enter go through them.
std::vector<int> DateFieldOrder(const Translator& texts);

}  // namespace vel
