// SPDX-License-Identifier: GPL-3.0-or-later
// Reading bio.ini at start-up and writing it at exit.
//
// The settings live beside the executable when that folder is writable (a portable copy),
// otherwise, and always for an installed copy, in the user's configuration folder; a bio.ini
// already in the configuration folder is read first. With no settings file yet, the first-run
// default shipped beside the executable is used without a message.
//
// Nothing the user had is ever lost or overwritten unasked:
// - one running copy of the program per settings file (a lock beside it); a second one says so
//   and ends without touching anything;
// - a file that cannot be used is reported once, and before the settings are next written a copy
//   of it is kept under the first free name of bio.ini.bad, bio.ini.bad.1, ...;
// - a bio.ini that is no regular file (a folder, a device, a FIFO, ...) is reported, the
//   defaults are used, and it is never written through or replaced;
// - a symbolic link to a regular file stays a link: its target is read and replaced;
// - a save that fails leaves the old file whole, and the user is told why.
#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "app/settings_file.h"

namespace vel {

// Where bio.ini is read and written: the user's configuration folder when something is already
// there, else the application folder of a portable copy (writable and not installed), else the
// configuration folder.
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

// Start-up without a window: chooses the file, takes its lock and reads it. message is what to
// tell the user (empty when all was well); alreadyRunning when another copy of the program uses
// this settings file, and this one must end without writing anything.
struct OpenedSettings {
  ParsedSettings parsed;
  std::string message;
  bool alreadyRunning = false;
};
OpenedSettings OpenSettings(FileAccess& files, const std::string& appPath,
                            SettingsLocation& location);

// The exit's save without a window: keeps a copy of an unusable file, then replaces the file
// as a whole. Gives "" when saved, else what to tell the user.
std::string SaveSettings(FileAccess& files, SettingsLocation& location, const SettingsData& data);

// Reads the birth date and the recent list at start-up; the recent menu items are shown at once.
// False when another copy of the program runs with these settings: that was said, and this run
// has ended.
bool ReadSettingsFile(App& app);
// The birth date and the four recent entries (never the start date). A failure is reported in
// a message box; the program ends all the same.
void WriteSettingsFile(App& app);

}  // namespace vel
