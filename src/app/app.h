// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the state record, the controls and menus it created at start-up,
// and the hooks through which the screens plug their drawing and actions into it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/state.h"
#include "platform/forms.h"

namespace vel {

// Every control of the main window, created once at start-up and afterwards only shown,
// hidden, enabled or disabled.
struct Controls {
  vel::Toolbar* Toolbar = nullptr;
  std::array<ToolButton*, 4> toolButtons{};
  Control* toolTipLabel = nullptr;
  Timer* toolTipTimer = nullptr;
  Control* instructionText = nullptr;
  Control* instructionOkButton = nullptr;
  Control* instructionPrintButton = nullptr;
  std::array<Control*, 6> dateFieldLabels{};
  ScrollBar* dateFieldScrollBar = nullptr;
  Control* changeDatesOkButton = nullptr;
  Control* startWarningOkButton = nullptr;
  std::array<Control*, 5> readoutLabels{};
  Control* searchButton = nullptr;
  Control* stopSearchButton = nullptr;
  Timer* searchTimer = nullptr;  // paces the triple search's steps
  ScrollBar* dayScrollBar = nullptr;
  ScrollBar* windowScrollBar = nullptr;
  Control* printButton = nullptr;
  Control* plotOkButton = nullptr;

  MenuItem* viewMenu = nullptr;
  MenuItem* changeDatesItem = nullptr;
  MenuItem* plotItem = nullptr;
  MenuItem* informationItem = nullptr;
  MenuItem* chartColoursMenu = nullptr;  // the Chart Colours submenu
  // Standard, Colour-blind Safe, Dark, in the order of kAllChartColours.
  std::array<MenuItem*, 3> chartColourItems{};
  MenuItem* recentDatesSeparator = nullptr;
  std::array<MenuItem*, kRecentEntries> recentDateItems{};
  MenuItem* exitSeparator = nullptr;
  MenuItem* exitItem = nullptr;
  MenuItem* helpMenu = nullptr;
  MenuItem* helpContentsItem = nullptr;
  MenuItem* helpSeparator = nullptr;
  MenuItem* aboutItem = nullptr;
};

// readoutLabels holds the weekday, the date, then each cycle's state word.
inline constexpr std::size_t kWeekdayReadout = 0, kDateReadout = 1;
inline Control* CycleReadoutLabel(const Controls& c, Cycle cycle) {
  return c.readoutLabels[kDateReadout + 1 + CycleIndex(cycle)];
}

// What the screens contribute. Each is optional: an empty hook does nothing.
struct ScreenHooks {
  Handler enterChangeDates;  // the Change Dates branch of SwitchScreen(ChangeDates)
  Handler pickRecent;        // the recent-entry branch of SwitchScreen(ChangeDates)
  Handler enterPlot;         // SwitchScreen(Plot): the plot screen's controls and window
  Handler enterInformation;  // SwitchScreen(Information): the instruction text and buttons
  Handler drawInformation;   // repaint of the Information screen
  Handler drawChangeDates;   // repaint of the Change Dates screen
  Handler drawPlot;          // repaint of the plot screen
  Handler helpContents;      // Help > Contents, F1, toolbar button 3
  Handler about;             // Help > About
};

// Where the settings live, whether they may be written there, and whether they were.
struct SettingsLocation {
  std::string path;    // the bio.ini that is read and written
  std::string noSave;  // why the settings must not be written there, said at exit; empty: they may
  bool saved = false;  // the exit wrote them
};

class App {
 public:
  // Creates the window's controls and menus, hidden but for the toolbar, as designed. The
  // screens then install their handlers and hooks before Load runs.
  explicit App(Forms& forms);
  // Takes back every handler installed on the window and everything it made (by this App or
  // by the screens), so that no event after it can reach it. A window that is already gone is
  // left alone.
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The start-up sequence; leaves the main screen showing with painting enabled, or, when
  // another copy of the program runs with the same settings, has said so and leaves the run
  // ended (Ended()) with nothing written.
  void Load();
  // The start-up sequence for a picture drawn outside the window (vellanor --image): the given
  // birth date in place of the settings file, which is neither read, locked nor written, and
  // the window's outer frame at the given place.
  void LoadWithoutSettings(const CalendarDate& birth, const Place& placementTwips);
  // True once the exit sequence has run; nothing may be drawn or changed afterwards.
  bool Ended() const { return ended_; }
  void MarkEnded() { ended_ = true; }

  Forms& forms;
  Window& window;
  Surface& surface;
  AppState state;
  Controls c;
  ScreenHooks hooks;
  SettingsLocation settings;

 private:
  // Start-up after the settings: the window, its controls and the main screen.
  void FinishLoad(const std::optional<Place>& placementTwips);
  bool ended_ = false;
  std::weak_ptr<const void> windowLifetime_;
};

}  // namespace vel
