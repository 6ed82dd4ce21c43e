// SPDX-License-Identifier: GPL-3.0-or-later
// Moving through time on the plot screen: the change handlers of dayScrollBar and windowScrollBar.
//
// Both work from the difference between the bar's value and where the marked day is, so a
// value the program writes to keep a bar in step finds nothing to do. Every move keeps
// BirthJulian <= MarkedDay <= 31 December 2200 and the marked day inside the window (ChartWindow
// keeps them so), sets Direction, and redraws only the marker's surroundings when the marked day
// stays in the window, the whole window when it leaves it.
#pragma once

#include "screens/plot_view.h"

namespace vel {

// dayScrollBar: one day per arrow, ten per trough click. Leaving the window turns it 50 days
// (forward: the old last day becomes the first and is marked; back: the old first day becomes
// the last, or the window starts on the birth day). Stops at the birth day and at
// 31 December 2200, turning Direction back into the window. windowScrollBar is kept at the marked
// day's age; dayScrollBar itself is not written, so after a stop it stays where the user put it.
// While the user holds the thumb, the marker follows it inside the window only; letting the
// thumb go past an end runs this again (onThumbRelease), which turns the window once.
void DayScrollChanged(PlotView& plot);

// windowScrollBar: moves the window by the bar's change, measured from the marked day; the marker
// lands on the new window's first day going forward, on its last day going back.
void YearScrollChanged(PlotView& plot);

// Paints over the marker line and date box and redraws the six curve segments the white line
// cut, around the marked day at MarkerX.
void EraseMarker(PlotView& plot);

}  // namespace vel
