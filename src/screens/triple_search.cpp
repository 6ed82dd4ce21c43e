// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/triple_search.h"

#include "cycles/cycle_state.h"
#include "screens/marker_readout.h"

namespace vel {
namespace {

// The control of the plot screen that holds the keyboard focus, or null.
Control* FocusedPlotControl(const Controls& c) {
  for (Control* control : {c.search, c.search_stop, static_cast<Control*>(c.day_scroll),
                           static_cast<Control*>(c.year_scroll), c.plot_done[1], c.plot_done[0]}) {
    if (control->HoldsFocus()) return control;
  }
  return nullptr;
}

void ShowSearching(App& app, bool searching) {
  app.c.search->SetShown(!searching);
  app.c.search_stop->SetShown(searching);
  app.c.plot_done[0]->SetAvailable(!searching);
  app.c.plot_done[1]->SetAvailable(!searching);
}

// Sleeps until a little more than the pause has passed since the call: the processor stays
// free and no events run.
void Pause(Forms& forms) {
  const double noted = forms.ClockSeconds();
  for (double passed = 0; passed <= kSearchPause; passed = forms.ClockSeconds() - noted) {
    forms.Sleep(kSearchPause - passed + 0.001);
  }
}

}  // namespace

void RunTripleSearch(App& app) {
  AppState& s = app.state;
  s.SearchState = 1;
  Control* focused = FocusedPlotControl(app.c);
  ShowSearching(app, true);
  // The button that started the search hides; its stand-in takes the keys meanwhile.
  if (focused == app.c.search) app.c.search_stop->TakeFocus();
  // Said after the focus moved: a screen reader cuts short what it says for a new focus.
  SayOnPlotScreen(app, "Searching for a triple day.");
  s.PaintEnabled = 0;
  bool found = false;
  do {
    Pause(app.forms);
    app.forms.PumpEvents();
    // The window was closed in there: the program is ending, nothing may be touched.
    if (app.Ended()) return;
    if (s.SearchState == 0) break;
    // Step from the marked day's place on the bar. After a stop at the birth day or at
    // 31 December 2200 the bar stays one step outside the window; stepping from there would
    // bring it back without moving the marker, and the search would end at once on the limit.
    app.c.day_scroll->SetPosition(s.MarkedDay - s.WindowStart + 1 + s.Direction);
    if (IsTripleDay(s.Cycles, s.MarkedDay - s.WindowStart + 1)) {
      s.SearchState = 0;
      found = true;
    }
  } while (s.MarkedDay < s.MaxJulian && s.MarkedDay > s.BirthJulian && s.SearchState == 1);
  // Stopped by the user, or walked to the birth day or the last day without finding one.
  const char* ending = found                ? "Triple day found: "
                       : s.SearchState == 0 ? "Search stopped: "
                                            : "Search ended: ";
  s.SearchState = -1;
  ShowSearching(app, false);
  // The keyboard goes on where it was before the search.
  if (focused != nullptr) focused->TakeFocus();
  // Last of all, so that nothing after it cuts it short: how the search ended and the day it
  // ended on, said at once and where the focus is.
  const std::string words = ReadoutInWords(app);
  app.surface.SetAccessibleText(words);
  SayOnPlotScreen(app, ending + words);
  // The first repaint after a search only turns painting back on, leaving the picture as the
  // last step drew it. Hiding search_stop does not bring one on every platform: ask for it.
  app.surface.RequestRepaint();
}

void StopTripleSearch(App& app) {
  app.state.SearchState = 0;
}

}  // namespace vel
