// SPDX-License-Identifier: GPL-3.0-or-later
// The 51-day window of the plot screen: curves, Start and End labels, both scroll bars, and
// the marker readout.
#pragma once

#include "app/chart_scheme.h"
#include "app/chart_window.h"
#include "screens/plot_view.h"

namespace vel {

// Samples the cycles of the chart's window (ChartWindow keeps it before 31 December 2200 and
// the marked day inside it), paints the plot area white and draws the
// three curves, the Start and End labels and their leaders, puts dayScrollBar and windowScrollBar
// in step with the marked day, and draws the marker readout. PlotBusy is set while it runs.
//
// It does not clear the label strip under the frame: a caller that changes the window fills
// that strip with the background colour first, so that a narrower new label leaves nothing of
// the old one.
void DrawPlotWindow(PlotView& plot);

// Fills the label strip under the plot frame with the surface's background colour.
void ClearLabelStrip(Surface& surface);
// The curves start on the plot area's left edge, and half of a pen's width lies beyond it,
// on the frame's inside: whatever draws a curve's first day clears that strip again after.
void ClearBesidePlotArea(Surface& surface, const ChartScheme& scheme);

}  // namespace vel
