// SPDX-License-Identifier: GPL-3.0-or-later
// The Print button of the plot screen, printButton: the current window as a one-page chart.
#pragma once

#include "screens/plot_view.h"

namespace vel {

// After the printer-ready question, prints the chart of the window on the screen: the days
// WindowStart .. WindowStart + 49 from the cycle table the plot screen filled.
void PrintPlot(PlotView& plot);

}  // namespace vel
