// SPDX-License-Identifier: GPL-3.0-or-later
// Plugs every screen's drawing, actions and control handlers into the main window.
#pragma once

#include "app/app.h"

namespace vel {

// Called once, after the window's controls exist and before start-up runs.
void InstallScreens(App& app);

}  // namespace vel
