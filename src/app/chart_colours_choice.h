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

#include <string>

#include "app/app.h"

namespace vel {

inline constexpr const char* kPreferencesName = "vellanor.conf";
inline constexpr const char* kChartColoursKey = "ChartColours";

// The preferences file beside the settings file; empty when the settings have no place.
std::string PreferencesPath(const SettingsLocation& settings);

// Start-up: the scheme the preferences file keeps (standard when there is none), with its menu
// item checked.
void LoadChartColours(App& app);
// A menu item's click: the scheme becomes the chart's, its item alone is checked, and it is
// written to the preferences file.
void ChooseChartColours(App& app, ChartColours colours);
// Sets the three items' handlers.
void InstallChartColoursMenu(App& app);

}  // namespace vel
