// SPDX-License-Identifier: GPL-3.0-or-later
// The marked day on the plot screen: the dotted marker line with its date box at the foot of
// the plot, the dotted zero line, and the readout of weekday, date and the three cycle states
// in the information panel.
#pragma once

#include <string>

#include "app/app.h"
#include "cycles/cycle_table.h"

namespace vel {

// Draws the marker and readout for MarkedDay and sets MarkerX, the x of the line now on the
// surface. MarkedDay must lie inside the window whose cycles the table holds.
void DrawMarkerReadout(App& app);

// "Physical Cycle", "Emotional Cycle", "Intellectual Cycle": the panel's headings over the state
// words, and the state words' names for a screen reader.
std::string CycleHeading(const Translator& texts, Cycle cycle);

// The readout as a screen reader says it: "Saturday, May 12, 1990. Physical Cycle: High. ...",
// in the user's language.
std::string ReadoutInWords(App& app);
// Gives words to the plot screen's controls that can hold the focus (the two bars and the search
// buttons): a screen reader says them with whichever of them the focus comes to.
void SayOnPlotControls(App& app, const std::string& words);
// The same, and a screen reader says them at once, wherever the focus is.
void SayOnPlotScreen(App& app, const std::string& words);

// The marker's x for window column k (1..51): k / DaysPerUnit + 37 rounded halves to even.
int MarkerXForColumn(int k, float daysPerUnit);
// The text-grid column of the marker's date label: the column right of the marker, or 16
// columns further left when the label would run into the panel. left tells which.
int LabelColumnForMarker(int markerX, bool& left);

}  // namespace vel
