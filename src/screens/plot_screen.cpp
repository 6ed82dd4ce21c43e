// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/plot_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/controls_setup.h"
#include "app/local_dates.h"
#include "calendar/julian.h"
#include "calendar/month_tables.h"
#include "cycles/cycle_state.h"
#include "screens/marker_readout.h"
#include "screens/navigation.h"
#include "screens/plot_frame.h"
#include "screens/plot_printout.h"
#include "screens/triple_search.h"

namespace vel {
namespace {

// Every word the readout can give a cycle: a value in each of its bands, rising and falling.
std::vector<std::string> CycleStateWords(const Translator& texts) {
  std::vector<std::string> words;
  for (const double value : {20.0, 10.0, 0.0, -10.0, -20.0}) {
    for (const double trend : {1.0, -1.0}) {
      std::string word = texts.TranslateMarked("Cycles", CycleStateWord(value, trend));
      if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    }
  }
  return words;
}

// The readout's five lines in one size, with room for the longest texts each may show: every
// weekday, every month's name in a date (the dates of the calendar's range differ from these
// only in their digits, which the program's faces draw all of one width) and every state word.
// So the lines neither differ in size nor change it as the marker moves.
void FitReadoutTogether(const Translator& texts, Window& window, const PlotControls& c) {
  std::vector<std::string> weekdays;
  for (int weekday = 1; weekday < static_cast<int>(kDayName.size()); ++weekday) {
    weekdays.push_back(WeekdayName(texts, weekday));
  }
  std::vector<std::string> dates;
  for (int month = 1; month <= 12; ++month) dates.push_back(LongDate(texts, month, 28, 2000));
  const std::vector<std::string> words = CycleStateWords(texts);
  std::vector<GroupedLabel> readout = {{c.readoutLabels[kWeekdayReadout], weekdays},
                                       {c.readoutLabels[kDateReadout], dates}};
  for (const Cycle cycle : kCycles) readout.push_back({CycleReadoutLabel(c, cycle), words});
  window.FitCaptionsTogether(readout);
}

}  // namespace

std::array<Control*, 5> PlotScreenControls(const PlotControls& c) {
  return {c.printButton, c.plotOkButton, c.searchButton, c.dayScrollBar, c.windowScrollBar};
}

PlotScreen::PlotScreen(App& app)
    : app_(app), owned_(app.window), view_{app.forms, app.window, app.surface, app.state, c_} {
  for (int i = 0; i < 5; ++i) {
    c_.readoutLabels[static_cast<std::size_t>(i)] = &owned_.Label("readoutLabel", i);
  }
  c_.searchButton = &owned_.Button("searchButton");
  c_.stopSearchButton = &owned_.Button("stopSearchButton");
  c_.searchTimer = &owned_.MakeTimer("searchTimer");
  c_.dayScrollBar = &owned_.Bar("dayScrollBar");
  c_.windowScrollBar = &owned_.Bar("windowScrollBar");
  // OK before Print: Tab moves through the controls in the order they were made.
  c_.plotOkButton = &owned_.Button("plotOkButton");
  c_.printButton = &owned_.Button("printButton");

  const Translator& texts = app.forms.Texts();
  // The buttons' captions; "&" comes before the access key.
  c_.searchButton->SetCaption(texts.Translate("Plot", "Triple &Search"));
  c_.stopSearchButton->SetCaption(texts.Translate("Plot", "&Stop Search"));
  c_.printButton->SetCaption(texts.Translate("Plot", "&Print"));
  c_.plotOkButton->SetCaption(texts.Translate("Plot", "&OK"));
  c_.dayScrollBar->SetMin(-1);
  c_.dayScrollBar->SetMax(52);
  c_.dayScrollBar->SetSmallChange(1);
  c_.dayScrollBar->SetLargeChange(10);
  c_.dayScrollBar->SetPosition(1);
  c_.windowScrollBar->SetMin(0);
  c_.windowScrollBar->SetMax(32767);
  c_.windowScrollBar->SetSmallChange(50);
  c_.windowScrollBar->SetLargeChange(365);

  c_.dayScrollBar->onChange = [this] { DayScrollChanged(view_); };
  // A thumb let go past the window's end turns the window then.
  c_.dayScrollBar->onThumbRelease = [this] { DayScrollChanged(view_); };
  c_.windowScrollBar->onChange = [this] { YearScrollChanged(view_); };
  InstallTripleSearch(view_);
  c_.plotOkButton->onClick = [this] { Leave(); };
  c_.printButton->onClick = [this] { PrintPlot(view_); };
  // The bars are named as the labels drawn beside them.
  //: What a screen reader calls the upper scroll bar of the plot (see "Small\nChange").
  c_.dayScrollBar->SetSpokenName(texts.Translate("Plot", "Small Change"));
  //: What a screen reader calls the lower scroll bar of the plot (see "Large\nChange").
  c_.windowScrollBar->SetSpokenName(texts.Translate("Plot", "Large Change"));
  // The state words are named by their cycle, as the headings above them read.
  for (const Cycle cycle : kCycles) {
    CycleReadoutLabel(c_, cycle)->SetSpokenName(CycleHeading(texts, cycle));
  }
}

void PlotScreen::LayOut() {
  const double base = app_.state.BaseFontSize;
  for (Control* button : {c_.searchButton, c_.stopSearchButton, c_.printButton, c_.plotOkButton}) {
    button->SetCaptionFont(WithWindow(kButtonFont, base));
  }
  const std::array<double, 5> readoutTop = {84, 98, 126, 154, 182};
  for (std::size_t i = 0; i < 5; ++i) {
    Control* label = c_.readoutLabels[i];
    label->SetPlace(Place{480, readoutTop[i], 144, 14});
    label->SetBackColor(PaletteColor(Palette::Black));
    label->SetForeColor(PaletteColor(Palette::White));
    label->SetCaptionFont(WindowFont(base));
    label->SetCaption("");
  }
  FitReadoutTogether(app_.forms.Texts(), app_.window, c_);
  c_.searchButton->SetPlace(Place{488, 210, 128, 21});
  c_.stopSearchButton->SetPlace(Place{488, 210, 128, 21});
  c_.dayScrollBar->SetPlace(Place{528, 259, 96, 14});
  c_.windowScrollBar->SetPlace(Place{528, 280, 96, 14});
  c_.printButton->SetPlace(Place{558, 312, 64, 21});
  c_.plotOkButton->SetPlace(Place{484, 312, 64, 21});
}

void PlotScreen::Enter() {
  AppState& s = app_.state;
  app_.surface.SetBackColor(SchemeOf(s.Colours).background);
  s.ScreenMode = Screen::Plot;
  s.TripleSearchPhase = SearchPhase::Idle;
  for (Control* control : PlotScreenControls(c_)) control->SetShown(true);
  for (Control* label : c_.readoutLabels) label->SetShown(true);
  c_.dayScrollBar->TakeFocus();  // the arrow keys move the marker at once
  s.Chart.Open(JulianDay(s.BirthMonth, s.BirthDay, s.BirthYear),
               JulianDay(s.StartMonth, s.StartDay, s.StartYear));
}

void PlotScreen::Draw() {
  DrawPlotFrame(view_);
}

void PlotScreen::Stop() {
  c_.searchTimer->SetEnabled(false);
}

void PlotScreen::Leave() {
  for (Control* control : PlotScreenControls(c_)) control->SetShown(false);
  for (Control* label : c_.readoutLabels) label->SetShown(false);
  app_.surface.SetBackColor(PaletteColor(Palette::White));
  app_.surface.ClearSurface();
  app_.surface.SetAccessibleText("");
  app_.ReturnToMain();
}

PlotScreen& PlotScreenOf(const App& app) {
  // InstallScreens makes the plot screen's object a PlotScreen.
  return dynamic_cast<PlotScreen&>(*app.ScreenOf(Screen::Plot));
}

}  // namespace vel
