// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program from outside (logging out, kill, Ctrl+C in a terminal) closes the main
// window the ordinary way, so the settings are saved as on View > Exit.
#pragma once

#include <QWidget>

namespace vel {

// Turns SIGTERM, SIGINT and SIGHUP into a close of window, delivered on the event loop. A
// message box or dialog that is open then is closed as by Escape first, so a box waiting for
// OK (the one saying the settings could not be saved, too) never keeps the program from ending;
// a window not shown yet is closed once it is. A second signal ends the program at once: by then
// the save has run or is running, and it never leaves half a file.
// Called before start-up reads the settings, so that whatever start-up leaves behind (the
// settings lock) shows that the program can already be ended cleanly.
void CloseOnTerminationSignals(QWidget& window);

}  // namespace vel
