// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the state record, the menus, toolbar and tool tip it created at start-up,
// the working screens it owns, and the hooks of the windows beside it (help, About).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/controls.h"
#include "app/screen_part.h"
#include "app/state.h"
#include "app/tool_tips.h"
#include "platform/forms.h"

namespace vel {

struct ChartColoursChoice;

// What the windows beside the main window contribute. Each is optional: an empty hook does
// nothing.
struct ScreenHooks {
  Handler helpContents;  // Help > Contents, F1, toolbar button 3
  Handler about;         // Help > About
};

// Where the settings live, whether they may be written there, and whether they were.
struct SettingsLocation {
  std::string path;    // the bio.ini that is read and written
  std::string noSave;  // why the settings must not be written there, said at exit; empty: they may
  bool saved = false;  // the exit wrote them
};

class App {
 public:
  // Creates the window's menus, toolbar and tool tip, hidden but for the toolbar, as designed.
  // The screens (AddScreen) and the hooks are then added before Load runs.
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

  // Takes the working screen's object, made once before Load; the App is its one owner, and
  // the screens go before the App's own handlers are taken back. A screen added again replaces
  // the one before, which goes at once and takes its handlers with it (null: none is left).
  void AddScreen(Screen screen, std::unique_ptr<ScreenPart> part);
  // The working screen's object, or null (the main screen, or a screen not added).
  ScreenPart* ScreenOf(Screen screen) const;
  // Runs action for each working screen added, in the order of Screen.
  template <class Action>
  void ForEachScreen(Action action) const {
    for (const auto& part : screens_) {
      if (part) action(*part);
    }
  }

  // Enters a working screen (hiding toolbar and menus), or runs a recent-date pick (RecentPick
  // set) with ChangeDates; Main returns to the main screen. Draws nothing itself: the working
  // screen is drawn by the repaint that the change of drawing area brings.
  void SwitchScreen(Screen screen);
  // The only way the program ends (View > Exit, closing the window, a termination signal):
  // writes the settings and quits. Runs once; afterwards nothing is drawn or changed.
  void ExitProgram();
  // The main screen: the cleared surface under the toolbar and menus, kept as a persistent
  // image.
  void ReturnToMain();
  // The repaint handler: draws the current screen, or nothing while painting is off.
  void Repaint();

  // The birth and start dates of the chart, as the plot screen takes them when it is entered
  // (the command line's picture; the Change Dates screen edits them field by field and accepts
  // them with AcceptDates).
  void SetDates(const CalendarDate& birth, const CalendarDate& start);
  // The birth date the state holds becomes the program's own (the one the exit saves while an
  // edit is refused): the window's caption shows it with the start date, and it goes to the top
  // of the recent list, whose items are captioned anew.
  void AcceptDates();

  // The menus, toolbar and tool tip every screen shares, as start-up made them.
  const Controls& SharedControls() const { return c; }
  // The toolbar's tool tips.
  ToolTips& Tips() { return tips; }
  const ToolTips& Tips() const { return tips; }
  // The hooks of the windows beside the main window; an empty one does nothing.
  const ScreenHooks& Hooks() const { return hooks; }
  void SetHelpContents(Handler show) { hooks.helpContents = std::move(show); }
  void SetAbout(Handler show) { hooks.about = std::move(show); }
  // Where the settings are read and written, and whether the exit saved them.
  const SettingsLocation& Settings() const { return settings; }
  // A run that saves its settings elsewhere than where start-up found them (a folder of its
  // own): the exit writes them to path.
  void SaveSettingsTo(std::string path) { settings.path = std::move(path); }

  // The platform, the main window and its drawing surface, which every screen works with.
  Forms& forms;
  Window& window;
  Surface& surface;
  // What the program knows; the parts with an owner change through it (the chart's days:
  // ChartWindow; the dates: SetDates and AcceptDates).
  AppState state;

 private:
  Controls c;
  ToolTips tips;
  ScreenHooks hooks;
  SettingsLocation settings;

  // Start-up after the settings: the window, its controls and the main screen.
  void FinishLoad(const std::optional<Place>& placementTwips);
  // The chart colours' choice, on the window's menu items and the state's colours.
  ChartColoursChoice ColoursChoice();
  // Wires the menu and toolbar clicks and the window's close and repaint events.
  void WireControls();
  void MarkEnded() { ended_ = true; }
  bool ended_ = false;
  std::weak_ptr<const void> windowLifetime_;
  // Last: destroyed first, while everything they reach is still there.
  std::array<std::unique_ptr<ScreenPart>, kScreenCount> screens_;
};

}  // namespace vel
