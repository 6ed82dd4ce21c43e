// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program from outside (logging out, kill, Ctrl+C in a terminal) closes the main
// window the ordinary way, so the settings are saved as on View > Exit.
#pragma once

#include <QWidget>

namespace vel {

// Turns SIGTERM, SIGINT and SIGHUP into a close of window, delivered on the event loop.
void CloseOnTerminationSignals(QWidget& window);

}  // namespace vel
