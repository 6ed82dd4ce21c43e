// SPDX-License-Identifier: GPL-3.0-or-later
// The plot screen's context menu (right-click, the Menu key, Shift+F10): Copy Chart (the
// picture and the text chart on the clipboard), Save Chart As... (PNG, SVG or PDF) and Add
// Critical Days to Calendar... (an iCalendar file of the next 365 days). A failure is said in
// a message box as the printout says its own; a cancelled dialog does nothing.
#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "outputs/calendar_events.h"
#include "platform/chart_menu_platform.h"

namespace vel {

// The menu's items, in order.
std::vector<std::string> ChartMenuItems(const Translator& texts);

// Installs the menu on the main window; platform and calendar outlive app.
void InstallChartMenu(App& app, ChartMenuPlatform& platform, const CalendarWriter& calendar);

}  // namespace vel
