// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/triple_search.h"

#include <memory>

#include "cycles/cycle_state.h"
#include "screens/marker_readout.h"
#include "screens/plot_screen.h"

namespace vel {
namespace {

// The control of the plot screen that holds the keyboard focus, or null.
Control* FocusedPlotControl(const Controls& c) {
  if (c.stopSearchButton->HoldsFocus()) return c.stopSearchButton;
  for (Control* control : PlotScreenControls(c)) {
    if (control->HoldsFocus()) return control;
  }
  return nullptr;
}

void ShowSearching(const Controls& c, bool searching) {
  c.searchButton->SetShown(!searching);
  c.stopSearchButton->SetShown(searching);
  c.printButton->SetAvailable(!searching);
  c.plotOkButton->SetAvailable(!searching);
}

// The readout's labels change at every step; a screen reader hears of the day the search
// ends on, not of each day it passes.
void HoldReadoutLabels(const Controls& c, bool hold) {
  for (Control* label : c.readoutLabels) label->HoldSpokenChanges(hold);
}

// One search at a time, from the click of search to its end.
class TripleSearch {
 public:
  explicit TripleSearch(App& app) : app_(app) {}

  void Start() {
    AppState& s = app_.state;
    Controls& c = app_.c;
    s.SearchState = SearchPhase::Running;
    focusedBefore_ = FocusedPlotControl(c);
    ShowSearching(app_.c, true);
    // The button that started the search hides; its stand-in takes the keys meanwhile.
    if (focusedBefore_ == c.searchButton) c.stopSearchButton->TakeFocus();
    HoldReadoutLabels(app_.c, true);
    // Said after the focus moved: a screen reader cuts short what it says for a new focus.
    SayOnPlotScreen(app_, app_.forms.Texts().Translate("Plot", "Searching for a triple day."));
    s.PaintEnabled = false;
    c.searchTimer->SetEnabled(true);
  }

  void Step() {
    const AppState& s = app_.state;
    const ChartWindow& chart = s.Chart;
    // Step from the marked day's place on the bar. After a stop at the birth day or at
    // 31 December 2200 the bar stays one step outside the window; stepping from there would
    // bring it back without moving the marker, and the search would end at once on the limit.
    app_.c.dayScrollBar->SetPosition(chart.MarkedColumn() + chart.Direction());
    if (IsTripleDay(s.Cycles, chart.MarkedColumn())) {
      //: Said to a screen reader as a search ends: %1 is the readout of the day it found.
      End(app_.forms.Texts().Translate("Plot", "Triple day found: %1"));
      return;
    }
    // The limits are tested after the step: a search that reaches one stops there, whatever
    // the cycles show.
    if (chart.MarkedDay() >= kLastJulian || chart.MarkedDay() <= chart.BirthJulian()) {
      //: Said as a search ends at the birth day or the last day of the calendar: %1 is the
      //: readout of that day.
      End(app_.forms.Texts().Translate("Plot", "Search ended: %1"));
      return;
    }
    // The next step comes a whole pause after this one's end.
    app_.c.searchTimer->SetEnabled(true);
  }

  void Stop() {
    if (app_.state.SearchState == SearchPhase::Running) {
      //: Said as the user stops a search: %1 is the readout of the day it stopped on.
      End(app_.forms.Texts().Translate("Plot", "Search stopped: %1"));
    }
  }

 private:
  // How the search ended (found, stopped by the user, or walked to the birth day or the last
  // day without finding one), said with the day it ended on.
  void End(const std::string& ending) {
    app_.state.SearchState = SearchPhase::JustEnded;
    app_.c.searchTimer->SetEnabled(false);
    ShowSearching(app_.c, false);
    // The keyboard goes on where it was before the search.
    if (focusedBefore_ != nullptr) focusedBefore_->TakeFocus();
    HoldReadoutLabels(app_.c, false);
    // Last of all, so that nothing after it cuts it short: how the search ended and the day it
    // ended on, said at once and where the focus is.
    const std::string words = ReadoutInWords(app_);
    app_.surface.SetAccessibleText(words);
    SayOnPlotScreen(app_, Substitute(ending, {words}));
    // The first repaint after a search only turns painting back on, leaving the picture as the
    // last step drew it. Hiding stopSearchButton does not bring one on every platform: ask for it.
    app_.surface.RequestRepaint();
  }

  App& app_;
  Control* focusedBefore_ = nullptr;
};

}  // namespace

void InstallTripleSearch(App& app) {
  Controls& c = app.c;
  c.searchTimer->SetOneShot(true);
  c.searchTimer->SetInterval(kSearchPauseMilliseconds);
  // Held by the handlers, and gone with them.
  const auto search = std::make_shared<TripleSearch>(app);
  c.searchButton->onClick = [search] { search->Start(); };
  c.searchTimer->onTick = [search] { search->Step(); };
  c.stopSearchButton->onClick = [search] { search->Stop(); };
}

TripleSearchPause::TripleSearchPause(App& app)
    : app_(app),
      paused_(app.state.SearchState == SearchPhase::Running && app.c.searchTimer->Enabled()) {
  if (paused_) app.c.searchTimer->SetEnabled(false);
}

TripleSearchPause::~TripleSearchPause() {
  // The program may have ended, or the search, while it was paused.
  if (paused_ && !app_.Ended() && app_.state.SearchState == SearchPhase::Running) {
    app_.c.searchTimer->SetEnabled(true);
  }
}

}  // namespace vel
