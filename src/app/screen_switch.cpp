// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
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

void App::ExitProgram() {
  if (Ended()) return;
  c.toolTipLabel->SetShown(false);
  // No tick comes after the exit: a search stops where it is, and nothing of it runs again.
  c.toolTipTimer->SetEnabled(false);
  ForEachScreen([](ScreenPart& screen) { screen.Stop(); });
  // Ended before the save: a close that arrives while its message box is open (a signal closes
  // the box and the window) finds the exit already under way and does not run it twice.
  MarkEnded();
  WriteSettingsFile(forms, settings, state);
  forms.Quit();
}

void App::SwitchScreen(Screen screen) {
  if (Ended()) return;
  if (screen == Screen::Main) {
    ReturnToMain();
    return;
  }
  c.toolTipLabel->SetShown(false);
  const bool picking = state.RecentPick != -1;
  if (!picking) {
    surface.SetPersistentImage(false);
    c.Toolbar->SetShown(false);
    c.viewMenu->SetShown(false);
    c.helpMenu->SetShown(false);
    c.toolTipTimer->SetEnabled(false);
  }
  // The Change Dates screen runs a pick from the recent list without showing itself.
  OnScreen(*this, screen, [](ScreenPart& part) { part.Enter(); });
  // Hiding the toolbar and menus already changes the drawing area, which brings a repaint;
  // asking once more is coalesced with it and covers a switch that did not resize anything.
  if (!picking) surface.RequestRepaint();
}

void App::ReturnToMain() {
  // The main screen keeps its picture and raises no repaint request, so OK right after a
  // search turns painting back on here.
  EndPaintingHoldOfSearch(state);
  state.ScreenMode = Screen::Main;
  surface.ClearSurface();
  c.Toolbar->SetShown(true);
  c.viewMenu->SetShown(true);
  c.helpMenu->SetShown(true);
  // The screen that was left keeps no key: its controls are hidden, but Qt may leave one of
  // them the focus (and deliver keys to it) when all of a window's controls hide at once.
  window.TakeKeyboardFocus();
  surface.SetPersistentImage(true);
}

void App::Repaint() {
  AppState& s = state;
  if (Ended()) return;
  if (EndPaintingHoldOfSearch(s)) return;
  if (!s.PaintEnabled) return;
  if (s.ScreenMode == Screen::Main) {
    EraseBox(surface, 1, 5, 25, 70);
    return;
  }
  OnScreen(*this, s.ScreenMode, [](ScreenPart& part) { part.Draw(); });
}

}  // namespace vel
