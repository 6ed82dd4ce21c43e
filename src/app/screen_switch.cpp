// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_switch.h"

#include "app/settings_store.h"
#include "app/text_grid.h"

namespace vel {
namespace {

// Runs action on the working screen's object, when there is one.
template <class Action>
void OnScreen(const App& app, Screen screen, Action action) {
  if (ScreenPart* part = app.ScreenOf(screen)) action(*part);
}

// A search that has just ended leaves painting off until the next repaint request, which only
// turns it back on: the picture stays as the search's last step drew it. Gives whether it did.
bool EndPaintingHoldOfSearch(AppState& s) {
  if (s.TripleSearchPhase != SearchPhase::JustEnded) return false;
  s.TripleSearchPhase = SearchPhase::Idle;
  s.PaintEnabled = true;
  return true;
}

}  // namespace

void ExitProgram(App& app) {
  if (app.Ended()) return;
  app.c.toolTipLabel->SetShown(false);
  // No tick comes after the exit: a search stops where it is, and nothing of it runs again.
  app.c.toolTipTimer->SetEnabled(false);
  app.ForEachScreen([](ScreenPart& screen) { screen.Stop(); });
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
  // The Change Dates screen runs a pick from the recent list without showing itself.
  OnScreen(app, screen, [](ScreenPart& part) { part.Enter(); });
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
  if (s.ScreenMode == Screen::Main) {
    EraseBox(app.surface, 1, 5, 25, 70);
    return;
  }
  OnScreen(app, s.ScreenMode, [](ScreenPart& part) { part.Draw(); });
}

}  // namespace vel
