// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/triple_search.h"

#include <memory>

#include "cycles/cycle_state.h"
#include "screens/marker_readout.h"
#include "screens/plot_screen.h"

namespace vel {
namespace {

// The control of the plot screen that holds the keyboard focus, or null.
Control* FocusedPlotControl(const PlotControls& c) {
  if (c.stopSearchButton->HoldsFocus()) return c.stopSearchButton;
  for (Control* control : PlotScreenControls(c)) {
    if (control->HoldsFocus()) return control;
  }
  return nullptr;
}

void ShowSearching(const PlotControls& c, bool searching) {
  c.searchButton->SetShown(!searching);
  c.stopSearchButton->SetShown(searching);
  c.printButton->SetAvailable(!searching);
  c.plotOkButton->SetAvailable(!searching);
}

// The readout's labels change at every step; a screen reader hears of the day the search
// ends on, not of each day it passes.
void HoldReadoutLabels(const PlotControls& c, bool hold) {
  for (Control* label : c.readoutLabels) label->HoldSpokenChanges(hold);
}

// One search at a time, from the click of search to its end.
class TripleSearch {
 public:
  explicit TripleSearch(PlotView& plot) : plot_(plot) {}

  void Start() {
    AppState& s = plot_.state;
    PlotControls& c = plot_.c;
    s.TripleSearchPhase = SearchPhase::Running;
    focusedBefore_ = FocusedPlotControl(c);
    // Described before the focus moves, so that a screen reader says it with the control that
    // takes the focus.
    const std::string searching =
        plot_.forms.Texts().Translate("Plot", "Searching for a triple day.");
    SayOnPlotControls(plot_, searching);
    ShowSearching(plot_.c, true);
    // The button that started the search hides; its stand-in takes the keys meanwhile.
    if (focusedBefore_ == c.searchButton) c.stopSearchButton->TakeFocus();
    HoldReadoutLabels(plot_.c, true);
    SayUnlessTheFocusMoved(searching, focusedBefore_);
    s.PaintEnabled = false;
    c.searchTimer->SetEnabled(true);
  }

  void Step() {
    const AppState& s = plot_.state;
    const ChartWindow& chart = s.Chart;
    // Step from the marked day's place on the bar. After a stop at the birth day or at
    // 31 December 2200 the bar stays one step outside the window; stepping from there would
    // bring it back without moving the marker, and the search would end at once on the limit.
    plot_.c.dayScrollBar->SetPosition(chart.MarkedColumn() + chart.Direction());
    if (IsTripleDay(s.Cycles, chart.MarkedColumn())) {
      //: Said to a screen reader as a search ends: %1 is the readout of the day it found.
      End(plot_.forms.Texts().Translate("Plot", "Triple day found: %1"));
      return;
    }
    // The limits are tested after the step: a search that reaches one stops there, whatever
    // the cycles show.
    if (chart.MarkedDay() >= kLastJulian || chart.MarkedDay() <= chart.BirthJulian()) {
      //: Said as a search ends at the birth day or the last day of the calendar: %1 is the
      //: readout of that day.
      End(plot_.forms.Texts().Translate("Plot", "Search ended: %1"));
      return;
    }
    // The next step comes a whole pause after this one's end.
    plot_.c.searchTimer->SetEnabled(true);
  }

  void Stop() {
    if (plot_.state.TripleSearchPhase == SearchPhase::Running) {
      //: Said as the user stops a search: %1 is the readout of the day it stopped on.
      End(plot_.forms.Texts().Translate("Plot", "Search stopped: %1"));
    }
  }

 private:
  // A screen reader says a control's description as the focus comes to it, and would say an
  // announcement made as well a second time: the words are announced only when the focus is
  // still on the control that had it before (focusedBefore).
  void SayUnlessTheFocusMoved(const std::string& words, const Control* focusedBefore) {
    if (FocusedPlotControl(plot_.c) == focusedBefore) plot_.window.Announce(words);
  }

  // How the search ended (found, stopped by the user, or walked to the birth day or the last
  // day without finding one), said with the day it ended on.
  void End(const std::string& ending) {
    plot_.state.TripleSearchPhase = SearchPhase::JustEnded;
    plot_.c.searchTimer->SetEnabled(false);
    HoldReadoutLabels(plot_.c, false);
    // How the search ended and the day it ended on: the description of every control of the
    // screen before the focus moves back, so that a screen reader says it with the control that
    // takes the focus, and said at once where the focus stays.
    const std::string words = ReadoutInWords(plot_);
    plot_.surface.SetAccessibleText(words);
    const std::string said = Substitute(ending, {words});
    SayOnPlotControls(plot_, said);
    Control* const focusedNow = FocusedPlotControl(plot_.c);
    ShowSearching(plot_.c, false);
    // The keyboard goes on where it was before the search.
    if (focusedBefore_ != nullptr) focusedBefore_->TakeFocus();
    SayUnlessTheFocusMoved(said, focusedNow);
    // The first repaint after a search only turns painting back on, leaving the picture as the
    // last step drew it. Hiding stopSearchButton does not bring one on every platform: ask for it.
    plot_.surface.RequestRepaint();
  }

  PlotView& plot_;
  Control* focusedBefore_ = nullptr;
};

}  // namespace

void InstallTripleSearch(PlotView& plot) {
  PlotControls& c = plot.c;
  c.searchTimer->SetOneShot(true);
  c.searchTimer->SetInterval(kSearchPauseMilliseconds);
  // Held by the handlers, and gone with them.
  const auto search = std::make_shared<TripleSearch>(plot);
  c.searchButton->onClick = [search] { search->Start(); };
  c.searchTimer->onTick = [search] { search->Step(); };
  c.stopSearchButton->onClick = [search] { search->Stop(); };
}

TripleSearchPause::TripleSearchPause(PlotScreen& screen)
    : screen_(screen),
      paused_(screen.View().state.TripleSearchPhase == SearchPhase::Running &&
              screen.View().c.searchTimer->Enabled()) {
  if (paused_) screen.View().c.searchTimer->SetEnabled(false);
}

TripleSearchPause::~TripleSearchPause() {
  // The program may have ended, or the search, while it was paused.
  const PlotView& plot = screen_.View();
  if (paused_ && !screen_.Ended() && plot.state.TripleSearchPhase == SearchPhase::Running) {
    plot.c.searchTimer->SetEnabled(true);
  }
}

}  // namespace vel
