// SPDX-License-Identifier: GPL-3.0-or-later
// View > Chart Colours: the user's choice of the chart's colour scheme, its three menu items
// (the chosen one checked) and the preferences file that keeps it from one run to the next.
//
// The choice lives in a file of its own, vellanor.conf, in the folder of bio.ini (so a portable
// copy keeps it beside itself and an installed one in the user's configuration folder, never
// under its prefix); bio.ini itself is not touched. The choice is written when it is made, so
// nothing is left to do at exit; a preferences file that cannot be read or written is said on
// standard error and the chart goes on in the scheme chosen.
#pragma once

#include <array>
#include <string>

#include "app/app.h"

namespace vel {

inline constexpr const char* kPreferencesName = "vellanor.conf";
inline constexpr const char* kChartColoursKey = "ChartColours";

// The preferences file beside the settings file; empty when the settings have no place.
std::string PreferencesPath(const SettingsLocation& settings);

// What the choice works on: the platform's files, preferences and notes, the place of the
// settings, the three menu items (Standard, Colour-blind Safe, Dark) and the chart's colours.
struct ChartColoursChoice {
  Forms& forms;
  const SettingsLocation& settings;
  const std::array<MenuItem*, kAllChartColours.size()>& items;
  ChartColours& colours;

  // Start-up: the scheme the preferences file keeps (standard when there is none), with its
  // menu item checked.
  void Load();
  // A menu item's click: the scheme becomes the chart's, its item alone is checked, and it is
  // written to the preferences file.
  void Choose(ChartColours chosen);
  // Makes the items checkable, with the chosen one checked.
  void ShowItems();

 private:
  void CheckChosenItem();
};

}  // namespace vel
