// SPDX-License-Identifier: GPL-3.0-or-later
// The 51-day window of the plot screen: curves, Start and End labels, both scroll bars, and
// the marker readout.
#pragma once

#include "app/app.h"
#include "app/chart_scheme.h"
#include "calendar/julian.h"

namespace vel {

// A window runs from its first day WindowStart to WindowEnd, 50 days later.
inline constexpr JulianDayNumber kWindowSpan = 50;

// The first day of the window that starts on start, moved back where needed so that the window
// never runs past 31 December 2200.
constexpr JulianDayNumber WindowStartBeforeLastDay(JulianDayNumber start) {
  return start + kWindowSpan > kLastJulian ? kLastJulian - kWindowSpan : start;
}

// The first day that may be marked in the window that starts on windowStart: that day, or the
// birth day when the window (moved back to end on 31 December 2200) begins before birth.
constexpr JulianDayNumber FirstMarkableDay(JulianDayNumber windowStart,
                                           JulianDayNumber birthJulian) {
  return windowStart > birthJulian ? windowStart : birthJulian;
}

// Settles the window (it never runs past 31 December 2200; the marked day is kept inside it
// and not before the birth day), samples the cycles, paints the plot area white and draws the
// three curves, the Start and End labels and their leaders, puts dayScrollBar and windowScrollBar
// in step with the marked day, and draws the marker readout. PlotBusy is 1 while it runs.
//
// It does not clear the label strip under the frame: a caller that changes the window fills
// that strip with the background colour first, so that a narrower new label leaves nothing of
// the old one.
void DrawPlotWindow(App& app);

// Fills the label strip under the plot frame with the surface's background colour.
void ClearLabelStrip(App& app);
// The curves start on the plot area's left edge, and half of a pen's width lies beyond it,
// on the frame's inside: whatever draws a curve's first day clears that strip again after.
void ClearBesidePlotArea(Surface& surface, const ChartScheme& scheme);

}  // namespace vel
