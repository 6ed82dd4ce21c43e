// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_switch.h"

#include "app/settings_store.h"
#include "app/text_grid.h"

namespace vel {
namespace {

void Run(const Handler& hook) {
  if (hook) hook();
}

void EnterInformation(App& app) {
  app.state.ScreenMode = kInformationScreen;
  app.c.instruct->SetVisible(true);
  app.c.instruct_done->SetVisible(true);
  app.c.instruct_print->SetVisible(true);
  app.c.instruct->SetFocus();  // the arrow and page keys scroll the text at once
}

void EnterPlot(App& app) {
  AppState& s = app.state;
  Controls& c = app.c;
  app.surface.SetBackColor(kPlotBackground);
  s.ScreenMode = kPlotScreen;
  s.SearchState = 0;
  for (Control* control : {c.search, static_cast<Control*>(c.day_scroll),
                           static_cast<Control*>(c.year_scroll), c.plot_done[1], c.plot_done[0]}) {
    control->SetVisible(true);
  }
  for (Control* label : c.plabel) label->SetVisible(true);
  c.day_scroll->SetFocus();  // the arrow keys move the marker at once
  s.BirthJulian = JulianDay(s.BirthMonth, s.BirthDay, s.BirthYear);
  s.WindowStartMonth = s.StartMonth;
  s.WindowStartDay = s.StartDay;
  s.WindowStartYear = s.StartYear;
  s.WindowStart = JulianDay(s.StartMonth, s.StartDay, s.StartYear);
  s.MarkedDay = s.WindowStart;
}

void Exit(App& app) {
  if (app.Ended()) return;
  WriteSettingsFile(app);
  app.MarkEnded();
  app.forms.Quit();
}

}  // namespace

void SwitchScreen(App& app, ScreenCode code) {
  if (app.Ended()) return;
  Controls& c = app.c;
  c.lblTip->SetVisible(false);
  const bool picking = app.state.RecentPick != -1;
  if (!picking && code != ScreenCode::Exit) {
    app.surface.SetPersistentImage(false);
    c.Toolbar->SetVisible(false);
    c.mnuView->SetVisible(false);
    c.mnuHelp->SetVisible(false);
    c.Timer1->SetEnabled(false);
  }
  switch (code) {
    case ScreenCode::Information:
      EnterInformation(app);
      break;
    case ScreenCode::ChangeDates:
      Run(picking ? app.hooks.pickRecent : app.hooks.enterChangeDates);
      break;
    case ScreenCode::Plot:
      EnterPlot(app);
      break;
    case ScreenCode::Exit:
      Exit(app);
      return;
  }
  // Hiding the toolbar and menus already changes the drawing area, which brings a repaint;
  // asking once more is coalesced with it and covers a switch that did not resize anything.
  if (!picking) app.surface.RequestRepaint();
}

void ReturnToMain(App& app) {
  // A search that has just ended waits for a repaint request to turn painting back on; the
  // main screen keeps its picture and raises none, so OK right after a search does it here.
  if (app.state.SearchState == -1) {
    app.state.SearchState = 0;
    app.state.PaintEnabled = 1;
  }
  app.state.ScreenMode = kMainScreen;
  app.surface.ClearSurface();
  app.c.Toolbar->SetVisible(true);
  app.c.mnuView->SetVisible(true);
  app.c.mnuHelp->SetVisible(true);
  // The screen that was left keeps no key: its controls are hidden, but Qt may leave one of
  // them the focus (and deliver keys to it) when all of a window's controls hide at once.
  app.window.TakeKeyboardFocus();
  app.surface.SetPersistentImage(true);
}

void Repaint(App& app) {
  AppState& s = app.state;
  if (app.Ended()) return;
  if (s.SearchState == -1) {
    s.SearchState = 0;
    s.PaintEnabled = 1;
    return;
  }
  if (s.PaintEnabled == 0) return;
  switch (s.ScreenMode) {
    case kMainScreen:
      EraseBox(app.surface, 1, 5, 25, 70);
      break;
    case kInformationScreen:
      Run(app.hooks.drawInformation);
      break;
    case kChangeDatesScreen:
      Run(app.hooks.drawChangeDates);
      break;
    case kPlotScreen:
      Run(app.hooks.drawPlot);
      break;
    default:
      break;
  }
}

}  // namespace vel
