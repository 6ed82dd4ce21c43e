// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the working screens, which the main window then owns, and plugs the tool tips, help and
// About into it.
#pragma once

#include "app/app.h"

namespace vel {

// Called once, after the window's controls exist and before start-up runs.
void InstallScreens(App& app);

}  // namespace vel
