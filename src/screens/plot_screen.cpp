// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/plot_screen.h"

#include "app/screen_switch.h"
#include "calendar/julian.h"
#include "screens/marker_readout.h"
#include "screens/navigation.h"
#include "screens/plot_frame.h"
#include "screens/triple_search.h"

namespace vel {

std::array<Control*, 5> PlotScreenControls(const Controls& c) {
  return {c.printButton, c.plotOkButton, c.searchButton, c.dayScrollBar, c.windowScrollBar};
}

void EnterPlotScreen(App& app) {
  AppState& s = app.state;
  Controls& c = app.c;
  app.surface.SetBackColor(SchemeOf(app.state.Colours).background);
  s.ScreenMode = Screen::Plot;
  s.SearchState = SearchPhase::Idle;
  for (Control* control : PlotScreenControls(c)) control->SetShown(true);
  for (Control* label : c.readoutLabels) label->SetShown(true);
  c.dayScrollBar->TakeFocus();  // the arrow keys move the marker at once
  s.Chart.Open(JulianDay(s.BirthMonth, s.BirthDay, s.BirthYear),
               JulianDay(s.StartMonth, s.StartDay, s.StartYear));
}

void LeavePlotScreen(App& app) {
  Controls& c = app.c;
  for (Control* control : PlotScreenControls(c)) control->SetShown(false);
  for (Control* label : c.readoutLabels) label->SetShown(false);
  app.surface.SetBackColor(PaletteColor(Palette::White));
  app.surface.ClearSurface();
  app.surface.SetAccessibleText("");
  ReturnToMain(app);
}

void InstallPlotScreen(App& app) {
  Controls& c = app.c;
  app.hooks.enterPlot = [&app] { EnterPlotScreen(app); };
  app.hooks.drawPlot = [&app] { DrawPlotFrame(app); };
  c.dayScrollBar->onChange = [&app] { DayScrollChanged(app); };
  // A thumb let go past the window's end turns the window then.
  c.dayScrollBar->onThumbRelease = [&app] { DayScrollChanged(app); };
  c.windowScrollBar->onChange = [&app] { YearScrollChanged(app); };
  InstallTripleSearch(app);
  c.plotOkButton->onClick = [&app] { LeavePlotScreen(app); };
  // The bars are named as the labels drawn beside them.
  const Translator& texts = app.forms.Texts();
  //: What a screen reader calls the upper scroll bar of the plot (see "Small\nChange").
  c.dayScrollBar->SetSpokenName(texts.Translate("Plot", "Small Change"));
  //: What a screen reader calls the lower scroll bar of the plot (see "Large\nChange").
  c.windowScrollBar->SetSpokenName(texts.Translate("Plot", "Large Change"));
  // The state words are named by their cycle, as the headings above them read.
  for (const Cycle cycle : kCycles) {
    CycleReadoutLabel(c, cycle)->SetSpokenName(CycleHeading(texts, cycle));
  }
}

}  // namespace vel
