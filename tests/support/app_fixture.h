// SPDX-License-Identifier: GPL-3.0-or-later
// A main window on the recording platform, started with known files and today's date.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "platform/recording/recording_forms.h"
#include "screens/install.h"

namespace vel::testing {

inline const std::string kDefaultSettings = "5,12,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";

struct AppFixture {
  RecordingForms forms;
  std::unique_ptr<App> app;

  AppFixture() {
    forms.files[forms.appFolder + "bio.ini"] = kDefaultSettings;
    forms.files[forms.appFolder + "info.txt"] = "Instructions.\r\nSecond line.\r\n";
  }

  // Runs start-up and delivers what it posted, as the event loop would.
  App& Start() {
    app = std::make_unique<App>(forms);
    InstallScreens(*app);
    app->Load();
    forms.ProcessEvents();
    return *app;
  }

  // The timer that paces the triple search; each Tick is one step.
  RecordingTimer& searchTimer() { return forms.window.FindTimer("searchTimer"); }
  // Runs a search that was started to its end, as the event loop would: the search's timer
  // ticks until it stops, and in the pause before each tick betweenSteps(pause) does what the
  // user does then (pause counts from 1); while the search goes on, pending repaints are
  // delivered then too. Gives how many pauses there were.
  int RunSearch(const std::function<void(int pause)>& betweenSteps = nullptr);

  RecordingWindow& window() { return forms.window; }
  RecordingSurface& surface() { return forms.window.surface; }
  AppState& state() { return app->state; }
  std::string& file(const std::string& name) { return forms.files[forms.appFolder + name]; }
};

// Loads one of the shipped data files.
std::string ReadDataFile(const std::string& name);

}  // namespace vel::testing
