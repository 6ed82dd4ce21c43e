// SPDX-License-Identifier: GPL-3.0-or-later
// Reading bio.ini at start-up and writing it at exit.
//
// The settings live beside the executable when that folder is writable and its name can be
// used (a portable copy), otherwise, and always for an installed copy, in the user's
// configuration folder; a bio.ini already in the configuration folder is read first. With no
// settings file yet, the first-run default shipped beside the executable is used without a
// message.
//
// Nothing the user had is ever lost or overwritten unasked:
// - one running copy of the program per settings file (a lock beside it); a second one says so
//   and ends without touching anything, and so does a copy that finds something at the lock's
//   place that it cannot use; a lock of another machine is taken over only when the user says
//   so; a run whose lock cannot be written never saves;
// - a file that cannot be used as it is (also one holding more than the program uses, or a value
//   it changes) is reported once with what is used, and at once a copy of it is kept under the
//   first free name of bio.ini.bad, bio.ini.bad.1, ...; a file larger than any settings file is
//   not copied but renamed to that name, unread; when it cannot be kept, the settings are not
//   saved over it;
// - a bio.ini that is no regular file (a folder, a device, a FIFO, a link that leads nowhere or
//   one planted by another user in a shared folder) is reported, the defaults are used, and
//   nothing is made, written through or replaced: no lock, no folder, no file;
// - a symbolic link to a regular file stays a link: its target is read and replaced;
// - a save that fails leaves the old file whole, and the user is told why.
//
// The messages and problems are in the language of the texts given (English unless given).
#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "app/settings_file.h"
#include "platform/translator.h"

namespace vel {

// Where bio.ini is read and written: the user's configuration folder when something is already
// there, else the application folder of a portable copy (writable, not installed, and a name the
// file services can take), else the configuration folder.
std::string ChooseSettingsPath(FileAccess& files, const std::string& appPath);

// The settings as start-up finds them: the file at path or, when there is none yet, the
// shipped default in the application folder; source names the file read (empty when none
// was, and the defaults are used). Only the first kMostSettingsBytes are read, and a larger file
// is not used at all (tooLarge). Problems are given, not shown.
struct LoadedSettings {
  ParsedSettings parsed;
  std::string source;
  bool tooLarge = false;
};
LoadedSettings ReadSettingsFrom(FileAccess& files, const std::string& path,
                                const std::string& appPath,
                                const Translator& texts = EnglishTexts());

// The problems found in a settings file, as one text.
std::string JoinProblems(const std::vector<std::string>& problems,
                         const Translator& texts = EnglishTexts());

// Start-up without a window: chooses the file, takes its lock, reads it and keeps a copy of a
// file that cannot be used as it is. message is what to tell the user (empty when all was well);
// mustEnd when this run must end without writing anything: another copy of the program uses
// this settings file, or something is in the way of its lock.
// takeOverQuestion: the lock is another machine's; asks whether to take it over (and then
// open the settings again) or to end.
struct OpenedSettings {
  ParsedSettings parsed;
  std::string message;
  // Worth knowing, but no question: a portable copy's own bio.ini that is passed over for the
  // one in the configuration folder.
  std::string note;
  bool mustEnd = false;
  std::string takeOverQuestion;
};
OpenedSettings OpenSettings(FileAccess& files, const std::string& appPath,
                            SettingsLocation& location, const Translator& texts = EnglishTexts());

// The exit's save without a window: replaces the file as a whole. When saved, marks the location
// saved; a failure is what to tell the user.
Result<void> SaveSettings(FileAccess& files, SettingsLocation& location, const SettingsData& data,
                          const Translator& texts = EnglishTexts());

// Reads the birth date and the recent list at start-up into the state; the recent menu items are
// shown at once. False when this run must end (see OpenSettings): that was said, and the caller
// ends the run.
bool ReadSettingsFile(Forms& forms, SettingsLocation& settings, const RecentMenu& menu,
                      AppState& s);
// The birth date and the four recent entries (never the start date). A failure is reported in
// a message box; the program ends all the same.
void WriteSettingsFile(Forms& forms, SettingsLocation& settings, const AppState& s);

}  // namespace vel
