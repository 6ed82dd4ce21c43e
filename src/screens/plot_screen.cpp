// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/plot_screen.h"

#include "app/screen_switch.h"
#include "calendar/julian.h"
#include "screens/navigation.h"
#include "screens/plot_frame.h"
#include "screens/triple_search.h"

namespace vel {

void EnterPlotScreen(App& app) {
  AppState& s = app.state;
  Controls& c = app.c;
  app.surface.SetBackColor(SchemeOf(app.state.Colours).background);
  s.ScreenMode = Screen::Plot;
  s.SearchState = 0;
  for (Control* control : {c.search, static_cast<Control*>(c.day_scroll),
                           static_cast<Control*>(c.year_scroll), c.plot_done[1], c.plot_done[0]}) {
    control->SetShown(true);
  }
  for (Control* label : c.plabel) label->SetShown(true);
  c.day_scroll->TakeFocus();  // the arrow keys move the marker at once
  s.BirthJulian = JulianDay(s.BirthMonth, s.BirthDay, s.BirthYear);
  s.WindowStartMonth = s.StartMonth;
  s.WindowStartDay = s.StartDay;
  s.WindowStartYear = s.StartYear;
  s.WindowStart = JulianDay(s.StartMonth, s.StartDay, s.StartYear);
  s.MarkedDay = s.WindowStart;
}

void LeavePlotScreen(App& app) {
  Controls& c = app.c;
  for (Control* control :
       {c.plot_done[0], c.plot_done[1], c.search, static_cast<Control*>(c.day_scroll),
        static_cast<Control*>(c.year_scroll)}) {
    control->SetShown(false);
  }
  for (Control* label : c.plabel) label->SetShown(false);
  app.surface.SetBackColor(PaletteColor(Palette::White));
  app.surface.ClearSurface();
  app.surface.SetAccessibleText("");
  ReturnToMain(app);
}

void InstallPlotScreen(App& app) {
  Controls& c = app.c;
  app.hooks.enterPlot = [&app] { EnterPlotScreen(app); };
  app.hooks.drawPlot = [&app] { DrawPlotFrame(app); };
  c.day_scroll->onChange = [&app] { DayScrollChanged(app); };
  // A thumb let go past the window's end turns the window then.
  c.day_scroll->onThumbRelease = [&app] { DayScrollChanged(app); };
  c.year_scroll->onChange = [&app] { YearScrollChanged(app); };
  c.search->onClick = [&app] { RunTripleSearch(app); };
  c.search_stop->onClick = [&app] { StopTripleSearch(app); };
  c.plot_done[1]->onClick = [&app] { LeavePlotScreen(app); };
  // The bars are named as the labels drawn beside them.
  c.day_scroll->SetSpokenName("Small Change");
  c.year_scroll->SetSpokenName("Large Change");
  // The state words are named by their cycle, as the headings above them read.
  c.plabel[2]->SetSpokenName("Physical Cycle");
  c.plabel[3]->SetSpokenName("Emotional Cycle");
  c.plabel[4]->SetSpokenName("Intellectual Cycle");
}

}  // namespace vel
