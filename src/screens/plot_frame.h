// SPDX-License-Identifier: GPL-3.0-or-later
// The plot screen's fixed frame: legend bar, information panel with its headings, the scale
// labels and the plot frame, then the window itself (DrawPlotWindow).
#pragma once

#include "screens/plot_view.h"

namespace vel {

// Draws the whole plot screen from the state record. The repaint handler runs it on every
// repaint while the plot screen shows; it never moves the window or the marker.
void DrawPlotFrame(PlotView& plot);

}  // namespace vel
