// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_switch.h"

#include "app/settings_store.h"
#include "app/text_grid.h"

namespace vel {
namespace {

void Run(const Handler& hook) {
  if (hook) hook();
}

// A search that has just ended leaves painting off until the next repaint request, which only
// turns it back on: the picture stays as the search's last step drew it. Gives whether it did.
bool EndPaintingHoldOfSearch(AppState& s) {
  if (s.SearchState != SearchPhase::JustEnded) return false;
  s.SearchState = SearchPhase::Idle;
  s.PaintEnabled = true;
  return true;
}

}  // namespace

void ExitProgram(App& app) {
  if (app.Ended()) return;
  app.c.toolTipLabel->SetShown(false);
  // No tick comes after the exit: a search stops where it is, and nothing of it runs again.
  app.c.toolTipTimer->SetEnabled(false);
  app.c.searchTimer->SetEnabled(false);
  // Ended before the save: a close that arrives while its message box is open (a signal closes
  // the box and the window) finds the exit already under way and does not run it twice.
  app.MarkEnded();
  WriteSettingsFile(app);
  app.forms.Quit();
}

void SwitchScreen(App& app, Screen screen) {
  if (app.Ended()) return;
  if (screen == Screen::Main) {
    ReturnToMain(app);
    return;
  }
  Controls& c = app.c;
  c.toolTipLabel->SetShown(false);
  const bool picking = app.state.RecentPick != -1;
  if (!picking) {
    app.surface.SetPersistentImage(false);
    c.Toolbar->SetShown(false);
    c.viewMenu->SetShown(false);
    c.helpMenu->SetShown(false);
    c.toolTipTimer->SetEnabled(false);
  }
  switch (screen) {
    case Screen::Information:
      Run(app.hooks.enterInformation);
      break;
    case Screen::ChangeDates:
      Run(picking ? app.hooks.pickRecent : app.hooks.enterChangeDates);
      break;
    case Screen::Plot:
      Run(app.hooks.enterPlot);
      break;
    case Screen::Main:
      break;
  }
  // Hiding the toolbar and menus already changes the drawing area, which brings a repaint;
  // asking once more is coalesced with it and covers a switch that did not resize anything.
  if (!picking) app.surface.RequestRepaint();
}

void ReturnToMain(App& app) {
  // The main screen keeps its picture and raises no repaint request, so OK right after a
  // search turns painting back on here.
  EndPaintingHoldOfSearch(app.state);
  app.state.ScreenMode = Screen::Main;
  app.surface.ClearSurface();
  app.c.Toolbar->SetShown(true);
  app.c.viewMenu->SetShown(true);
  app.c.helpMenu->SetShown(true);
  // The screen that was left keeps no key: its controls are hidden, but Qt may leave one of
  // them the focus (and deliver keys to it) when all of a window's controls hide at once.
  app.window.TakeKeyboardFocus();
  app.surface.SetPersistentImage(true);
}

void Repaint(App& app) {
  AppState& s = app.state;
  if (app.Ended()) return;
  if (EndPaintingHoldOfSearch(s)) return;
  if (!s.PaintEnabled) return;
  switch (s.ScreenMode) {
    case Screen::Main:
      EraseBox(app.surface, 1, 5, 25, 70);
      break;
    case Screen::Information:
      Run(app.hooks.drawInformation);
      break;
    case Screen::ChangeDates:
      Run(app.hooks.drawChangeDates);
      break;
    case Screen::Plot:
      Run(app.hooks.drawPlot);
      break;
  }
}

}  // namespace vel
