// Reading bio.ini at start-up and writing it at exit.
//
// The settings live beside the executable when that folder is writable (a portable copy),
// otherwise, and always for an installed copy, in the user's configuration folder; a bio.ini already in the configuration folder
// is read first. With no settings file yet, the first-run default shipped beside the
// executable is used without a message. A file that cannot be used is reported once, the
// defaults take its place, and before the settings are next written it is kept as bio.ini.bad,
// so nothing the user had is lost.
#pragma once

#include "app/app.h"

namespace vel {

// Start-up steps 3 to 5: the birth date and the recent list, whose menu items are shown at once.
void ReadSettingsFile(App& app);
// The birth date and the four recent entries (never the start date). A failure is reported in
// a message box; the program ends all the same.
void WriteSettingsFile(App& app);

}  // namespace vel
