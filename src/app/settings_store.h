// SPDX-License-Identifier: GPL-3.0-or-later
// Reading bio.ini at start-up and writing it at exit.
//
// The settings live beside the executable when that folder is writable (a portable copy),
// otherwise, and always for an installed copy, in the user's configuration folder; a bio.ini
// already in the configuration folder is read first. With no settings file yet, the first-run
// default shipped beside the executable is used without a message. A file that cannot be used is
// reported once, the defaults take its place, and before the settings are next written it is kept
// as bio.ini.bad, so nothing the user had is lost.
#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "app/settings_file.h"

namespace vel {

// Where bio.ini is read and written: the user's configuration folder when a file is already
// there, else the application folder of a portable copy (writable and not installed), else
// the configuration folder.
std::string ChooseSettingsPath(FileAccess& files, const std::string& appPath);

// The settings as start-up finds them: the file at path or, when there is none yet, the
// shipped default in the application folder; source names the file read (empty when none
// was, and the defaults are used). Problems are given, not shown.
struct LoadedSettings {
  ParsedSettings parsed;
  std::string source;
};
LoadedSettings ReadSettingsFrom(FileAccess& files, const std::string& path,
                                const std::string& appPath);

// The problems found in a settings file, as one text.
std::string JoinProblems(const std::vector<std::string>& problems);

// Start-up steps 3 to 5: the birth date and the recent list, whose menu items are shown at once.
void ReadSettingsFile(App& app);
// The birth date and the four recent entries (never the start date). A failure is reported in
// a message box; the program ends all the same.
void WriteSettingsFile(App& app);

}  // namespace vel
