// SPDX-License-Identifier: GPL-3.0-or-later
// A main window on the recording platform showing the plot screen for chosen dates.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "calendar/julian.h"
#include "support/app_fixture.h"
#include "support/set_dates.h"

namespace vel::testing {

struct PlotFixture : AppFixture {
  // Starts the program, makes birth and start the current dates and enters the plot screen,
  // delivering the repaint that draws it.
  void Plot(CalendarDate birth, CalendarDate start) {
    if (!app) Start();
    AppState& s = state();
    testing::SetDates(s, birth, start);
    app->SwitchScreen(Screen::Plot);
    forms.ProcessEvents();
  }
  // The plot screen with its window starting on a day given relative to the birth day.
  void PlotFromBirth(CalendarDate birth, int startOffset) {
    const CalendarDate start =
        DateFromJulian(JulianDay(birth.month, birth.day, birth.year) + startOffset);
    Plot(birth, start);
  }

  RecordingScrollBar& day() { return window().Bar("dayScrollBar"); }
  RecordingScrollBar& year() { return window().Bar("windowScrollBar"); }
  RecordingControl& control(const std::string& name, int index = -1) {
    return window().Find(name, index);
  }
  std::string caption(int readoutLabels) {
    return window().Find("readoutLabel", readoutLabels).Caption();
  }

  // The surface log from a mark on.
  std::size_t Mark() { return surface().log.size(); }
  std::vector<std::string> LogSince(std::size_t mark) {
    const auto& log = surface().log;
    return std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(mark), log.end());
  }
  static int Count(const std::vector<std::string>& log, const std::string& line) {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
  }
  static int CountPrefix(const std::vector<std::string>& log, const std::string& prefix) {
    return static_cast<int>(std::count_if(
        log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
  // Index of the first line equal to line, or -1.
  static int Find(const std::vector<std::string>& log, const std::string& line, int from = 0) {
    for (std::size_t i = static_cast<std::size_t>(from); i < log.size(); ++i) {
      if (log[i] == line) return static_cast<int>(i);
    }
    return -1;
  }
};

}  // namespace vel::testing
