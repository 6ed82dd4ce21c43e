// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/plot_printout.h"

#include "app/fixed_settings.h"
#include "screens/chart_page.h"
#include "screens/printing.h"

namespace vel {

void PrintPlot(PlotView& plot) {
  if (!ConfirmPrinter(plot.forms)) return;
  const PrintOutcome outcome = [&plot] {
    const BusyPointer busy(plot.window);
    const AppState& s = plot.state;
    Printer& printer = plot.forms.GetPrinter();
    PrintPieces(printer, ChartPage(plot.forms.Texts(), s.Cycles,
                                   CalendarDate{s.BirthMonth, s.BirthDay, s.BirthYear},
                                   s.Chart.WindowStart(), kPrintBanner));
    // Ending the document right after the page break adds no empty page.
    printer.NewPage();
    return printer.EndDocument();
  }();
  ReportPrintOutcome(plot.forms, outcome);
}

}  // namespace vel
