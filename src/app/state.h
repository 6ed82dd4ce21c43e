// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's state record: the one place where the program keeps what it knows.
// One instance, owned by the main window, alive for the whole run. The plot's days are kept by
// ChartWindow, whose methods keep them consistent; constant tables are not state (month_tables.h,
// chart_scheme.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/chart_scheme.h"
#include "app/chart_window.h"
#include "calendar/calendar_date.h"
#include "cycles/cycle_table.h"

namespace vel {

inline constexpr int kRecentEntries = 4;

// The screens of the main window: the main screen (the empty surface under the toolbar and
// menus) and the three working screens.
enum class Screen : std::int16_t { Main, ChangeDates, Plot, Information };
inline constexpr std::size_t kScreenCount = 4;

// The six fields of the Change Dates screen, in the order of their labels (dateFieldLabels) and
// of Tab.
enum class DateField : std::uint8_t {
  BirthMonth,
  BirthDay,
  BirthYear,
  StartMonth,
  StartDay,
  StartYear
};
inline constexpr int kFieldCount = 6;
// The field's label in dateFieldLabels (0..5).
constexpr std::size_t FieldIndex(DateField field) {
  return static_cast<std::size_t>(field);
}
// The field of label index (0..5).
constexpr DateField FieldAt(int index) {
  return static_cast<DateField>(index);
}

// The triple search: idle (or asked to stop), running, or just ended (painting stays off until
// the next repaint request, which only turns it back on).
enum class SearchPhase : std::uint8_t { Idle, Running, JustEnded };

struct AppState {
  // Shell and screens.
  std::string AppPath;  // application folder with a trailing separator
  bool PaintEnabled = false;
  Screen ScreenMode = Screen::Main;
  SearchPhase TripleSearchPhase = SearchPhase::Idle;
  double BaseFontSize = 0;
  std::optional<DateField> SelectedField;  // none until the Change Dates screen first opens
  bool StartWarning = false;  // the start date warning is up on the Change Dates screen
  bool PlotBusy = false;      // a whole window is being drawn

  // Dates.
  int BirthMonth = 0, BirthDay = 0, BirthYear = 0;
  int StartMonth = 0, StartDay = 0, StartYear = 0;
  // The birth date last made the program's own: read at start-up, or accepted by the Change
  // Dates OK (also for a recent pick). The date parts above may hold an edit that OK refused;
  // the exit saves this one then.
  CalendarDate AcceptedBirth{};

  // The plot screen: its days (birth, window, marked day) and the cycles sampled over them.
  ChartWindow Chart;
  // The colours the user chose for the chart (View > Chart Colours, kept in the preferences).
  ChartColours Colours = ChartColours::Standard;
  CycleTable Cycles;

  // Recent birth dates; entry 0 is the most recent.
  int RecentCount = 0;
  std::array<std::string, kRecentEntries> RecentText;
  std::array<CalendarDate, kRecentEntries> RecentDate{};
  int RecentPick = 0;  // the entry a View menu pick takes, or -1 when no pick runs
};

}  // namespace vel
