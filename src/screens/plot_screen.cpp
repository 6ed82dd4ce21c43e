// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/plot_screen.h"

#include "app/screen_switch.h"
#include "screens/navigation.h"
#include "screens/plot_frame.h"
#include "screens/triple_search.h"

namespace vel {

void LeavePlotScreen(App& app) {
  Controls& c = app.c;
  for (Control* control :
       {c.plot_done[0], c.plot_done[1], c.search, static_cast<Control*>(c.day_scroll),
        static_cast<Control*>(c.year_scroll)}) {
    control->SetVisible(false);
  }
  for (Control* label : c.plabel) label->SetVisible(false);
  app.surface.SetBackColor(PaletteColor(15));
  app.surface.ClearSurface();
  app.surface.SetAccessibleText("");
  ReturnToMain(app);
}

void InstallPlotScreen(App& app) {
  Controls& c = app.c;
  app.hooks.drawPlot = [&app] { DrawPlotFrame(app); };
  c.day_scroll->onChange = [&app] { DayScrollChanged(app); };
  c.year_scroll->onChange = [&app] { YearScrollChanged(app); };
  c.search->onClick = [&app] { RunTripleSearch(app); };
  c.search_stop->onClick = [&app] { StopTripleSearch(app); };
  c.plot_done[1]->onClick = [&app] { LeavePlotScreen(app); };
  // The bars are named as the labels drawn beside them.
  c.day_scroll->SetAccessibleName("Small Change");
  c.year_scroll->SetAccessibleName("Large Change");
  // The state words are named by their cycle, as the headings above them read.
  c.plabel[2]->SetAccessibleName("Physical Cycle");
  c.plabel[3]->SetAccessibleName("Emotional Cycle");
  c.plabel[4]->SetAccessibleName("Intellectual Cycle");
}

}  // namespace vel
