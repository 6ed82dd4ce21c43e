// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's shared controls, as start-up created them.
#pragma once

#include <array>

#include "app/chart_scheme.h"
#include "app/state.h"
#include "platform/forms.h"

namespace vel {

// The toolbar's buttons: Change Dates, Plot, Information and Help.
inline constexpr int kToolButtonCount = 4;

// The View menu's recent-date items and the separator above them, hidden while unused.
struct RecentMenu {
  MenuItem* separator = nullptr;
  std::array<MenuItem*, kRecentEntries> items{};
};

// The controls every screen shares, created once at start-up and afterwards only shown, hidden,
// enabled or disabled: the menus, the toolbar and its tool tip. Each working screen makes and
// owns its own controls (src/screens).
struct Controls {
  vel::Toolbar* Toolbar = nullptr;
  std::array<ToolButton*, kToolButtonCount> toolButtons{};
  Control* toolTipLabel = nullptr;
  Timer* toolTipTimer = nullptr;

  MenuItem* viewMenu = nullptr;
  MenuItem* changeDatesItem = nullptr;
  MenuItem* plotItem = nullptr;
  MenuItem* informationItem = nullptr;
  MenuItem* chartColoursMenu = nullptr;  // the Chart Colours submenu
  // Standard, Colour-blind Safe, Dark, in the order of kAllChartColours.
  std::array<MenuItem*, kAllChartColours.size()> chartColourItems{};
  RecentMenu recentDates;
  MenuItem* exitSeparator = nullptr;
  MenuItem* exitItem = nullptr;
  MenuItem* helpMenu = nullptr;
  MenuItem* helpContentsItem = nullptr;
  MenuItem* helpSeparator = nullptr;
  MenuItem* aboutItem = nullptr;
};

}  // namespace vel
