// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/plot_printout.h"

#include "app/fixed_settings.h"
#include "screens/chart_page.h"
#include "screens/printing.h"

namespace vel {

void PrintPlot(App& app) {
  // A printer that is not confirmed ends the call here, with nothing printed and no outcome
  // reported.
  if (!ConfirmPrinter(app.forms)) return;
  // The lambda runs at once, so BusyPointer lasts only until EndDocument returns, before the
  // outcome is reported.
  const PrintOutcome outcome = [&app] {
    const BusyPointer busy(app.window);
    const AppState& s = app.state;
    Printer& printer = app.forms.GetPrinter();
    PrintPieces(printer, ChartPage(app.forms.Texts(), s.Cycles,
                                   CalendarDate{s.BirthMonth, s.BirthDay, s.BirthYear},
                                   s.Chart.WindowStart(), kPrintBanner));
    // Ending the document right after the page break adds no empty page.
    printer.NewPage();
    return printer.EndDocument();
  }();
  ReportPrintOutcome(app, outcome);
}

void InstallPlotPrintout(App& app) {
  // The handler keeps app by reference, so app must outlive printButton.
  app.c.printButton->onClick = [&app] { PrintPlot(app); };
}

}  // namespace vel
