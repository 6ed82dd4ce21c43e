// SPDX-License-Identifier: GPL-3.0-or-later
// A display server that goes away under the running program (the X server or the Wayland
// compositor dies, a remote session drops): Qt's platform plugins then say so in a warning and
// end the process at once (exit or _exit), past the window's close and its save. Their warning
// is the one moment the program still has.
#pragma once

#include <functional>

namespace vel {

// When Qt says that the connection to the display server broke, calls endRun once (it saves
// what the run would save at its end and lets go of the settings lock; true when the settings
// were saved), says so in one line on standard error instead of Qt's warning, and ends the
// process with status 1. From then on no message box is shown.
void EndRunWhenDisplayIsLost(std::function<bool()> endRun);

}  // namespace vel
