// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_store.h"

#include "app/caption.h"
#include "app/settings_file.h"
#include "calendar/date_text.h"

namespace vel {
namespace {

constexpr const char* kSettingsName = "bio.ini";

// Marks an installed copy, whose folder belongs to the system even when it could be written.
constexpr const char* kInstalledMarker = "installed";

// How many kept copies are looked through for a free name before giving up.
constexpr int kKeptCopyNames = 1000;

std::string KindProblem(FileKind kind) {
  return kind == FileKind::Folder
             ? "it is a folder"
             : "it is not a regular file (a device, a pipe, a socket or a link that leads "
               "nowhere)";
}

// The first name of bio.ini.bad, bio.ini.bad.1, ... that nothing is using yet; empty when
// none is free.
std::string FreeKeptName(FileAccess& files, const std::string& target) {
  for (int n = 0; n < kKeptCopyNames; ++n) {
    std::string name = target + ".bad" + (n == 0 ? "" : "." + std::to_string(n));
    if (files.KindOf(name) == FileKind::Missing) return name;
  }
  return {};
}

std::string WhatIsKept(SettingsKept kept) {
  switch (kept) {
    case SettingsKept::Nothing:
      break;
    case SettingsKept::RecentDates:
      return "The default birth date is used; the recent birth dates in the file are kept";
    case SettingsKept::AllButBadEntries:
      return "The birth date and the other recent birth dates in the file are kept";
  }
  return "Default settings are used";
}

std::string StartUpMessage(FileAccess& files, const SettingsLocation& location,
                           const LoadedSettings& loaded) {
  const std::string& path = location.path;
  if (location.notAFile) {
    return "The settings file " + path +
           " cannot be used: " + JoinProblems(loaded.parsed.problems) +
           ".\r\n\r\nDefault settings are used. They will not be saved there when Vellanor "
           "ends: move " +
           path + " away to keep the settings of this run.";
  }
  std::string message = "The settings file " + loaded.source +
                        " could not be used: " + JoinProblems(loaded.parsed.problems) +
                        ".\r\n\r\n" + WhatIsKept(loaded.parsed.kept);
  if (!location.keepBadFile) return message + ".";
  const std::string kept = FreeKeptName(files, files.FinalPath(path));
  return message + "; the file as it was will be kept as " + kept + ".";
}

// Keeps a copy of the unusable file under a free name. Gives "" or what to tell the user.
std::string KeepBadFile(FileAccess& files, const std::string& path) {
  const std::string target = files.FinalPath(path);
  const std::string kept = FreeKeptName(files, target);
  const std::string error = kept.empty() ? "every name from " + target + ".bad on is taken"
                                         : files.KeepCopy(target, kept);
  if (error.empty()) return {};
  return "The unusable settings file " + path + " could not be kept (" + error +
         "); it was left as it is and the settings were not saved.";
}

void ApplyRecentEntry(App& app, int i, const CalendarDate& entry) {
  AppState& s = app.state;
  const auto index = static_cast<std::size_t>(i);
  s.RecentDate[0][index] = entry.month;
  s.RecentDate[1][index] = entry.day;
  s.RecentDate[2][index] = entry.year;
  s.RecentText[index] = DateText(entry.month, entry.day, entry.year);
  if (s.RecentText[index].empty()) return;
  s.RecentCount += 1;
  app.c.mnuFileBar3->SetVisible(true);
  // The item number follows the entry's index, not the count.
  app.c.mnuFileRecent[index]->SetCaption(RecentCaption(i + 1, s.RecentText[index]));
  app.c.mnuFileRecent[index]->SetVisible(true);
}

}  // namespace

std::string ChooseSettingsPath(FileAccess& files, const std::string& appPath) {
  std::string inConfig = files.ConfigFolder() + kSettingsName;
  // Whatever is there (also a folder or a FIFO) is the user's: it is reported, not passed over.
  if (files.KindOf(inConfig) != FileKind::Missing) return inConfig;
  const bool portable =
      !files.FileExists(appPath + kInstalledMarker) && files.FolderWritable(appPath);
  return portable ? appPath + kSettingsName : inConfig;
}

LoadedSettings ReadSettingsFrom(FileAccess& files, const std::string& path,
                                const std::string& appPath) {
  const FileKind kind = files.KindOf(path);
  if (kind == FileKind::Folder || kind == FileKind::Other) {
    return LoadedSettings{ParsedSettings{DefaultSettings(), {KindProblem(kind)}}, path};
  }
  std::string source = path;
  if (kind == FileKind::Missing) {
    source = appPath + kSettingsName;
    if (!files.FileExists(source)) return LoadedSettings{ParsedSettings{DefaultSettings(), {}}, ""};
  }
  if (const auto text = files.ReadFile(source)) return LoadedSettings{ParseSettings(*text), source};
  return LoadedSettings{ParsedSettings{DefaultSettings(), {"it could not be read"}}, source};
}

std::string JoinProblems(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) {
    if (!text.empty()) text += "; ";
    text += problem;
  }
  return text;
}

OpenedSettings OpenSettings(FileAccess& files, const std::string& appPath,
                            SettingsLocation& location) {
  OpenedSettings opened;
  location = SettingsLocation{ChooseSettingsPath(files, appPath)};
  const std::string& path = location.path;
  // The lock comes before the first read, so that what is read is what this run will replace.
  // A lock that cannot be made (a folder that cannot be written) does not stop the program:
  // the save at exit will say what went wrong there.
  if (files.Lock(files.FinalPath(path)) == LockResult::HeldElsewhere) {
    opened.alreadyRunning = true;
    opened.message = "Vellanor is already running with the settings in " + path +
                     ".\r\n\r\nThis copy ends without changing them; please use the window "
                     "that is open.";
    return opened;
  }
  LoadedSettings loaded = ReadSettingsFrom(files, path, appPath);
  const FileKind kind = files.KindOf(path);
  location.notAFile = kind == FileKind::Folder || kind == FileKind::Other;
  location.keepBadFile =
      !location.notAFile && !loaded.parsed.problems.empty() && loaded.source == path;
  if (!loaded.parsed.problems.empty()) opened.message = StartUpMessage(files, location, loaded);
  opened.parsed = std::move(loaded.parsed);
  return opened;
}

std::string SaveSettings(FileAccess& files, SettingsLocation& location, const SettingsData& data) {
  const std::string& path = location.path;
  const FileKind kind = files.KindOf(path);
  if (location.notAFile || kind == FileKind::Folder || kind == FileKind::Other) {
    return "The settings could not be saved: " + path + " is not a file that Vellanor may " +
           "write (" + KindProblem(kind == FileKind::Folder ? kind : FileKind::Other) +
           "), so it was left as it is. The birth date and the recent birth dates of this run " +
           "were not kept.";
  }
  if (location.keepBadFile && kind == FileKind::Regular) {
    if (std::string problem = KeepBadFile(files, path); !problem.empty()) return problem;
    location.keepBadFile = false;
  }
  const std::string error = files.WriteFileAtomically(path, FormatSettings(data));
  if (error.empty()) return {};
  return "The settings could not be saved to " + path + ": " + error +
         ".\r\n\r\nThe file there was left as it was; the birth date and the recent birth dates "
         "of this run were not kept.";
}

bool ReadSettingsFile(App& app) {
  AppState& s = app.state;
  const OpenedSettings opened = OpenSettings(app.forms.Files(), app.state.AppPath, app.settings);
  if (!opened.message.empty()) {
    app.forms.ShowMessage(opened.message, MessageButtons::Ok, MessageIcon::Exclamation, "Vellanor");
  }
  if (opened.alreadyRunning) {
    app.MarkEnded();
    app.forms.Quit();
    return false;
  }
  const ParsedSettings& parsed = opened.parsed;
  s.RecentCount = 0;
  s.RecentPick = -1;
  s.BirthMonth = parsed.data.birth.month;
  s.BirthDay = parsed.data.birth.day;
  s.BirthYear = parsed.data.birth.year;
  for (int i = 0; i < kRecentEntries; ++i) {
    ApplyRecentEntry(app, i, parsed.data.recent[static_cast<std::size_t>(i)]);
  }
  return true;
}

void WriteSettingsFile(App& app) {
  const AppState& s = app.state;
  SettingsData data;
  data.birth = CalendarDate{s.BirthMonth, s.BirthDay, s.BirthYear};
  for (std::size_t i = 0; i < kRecentEntries; ++i) {
    data.recent[i] = CalendarDate{s.RecentDate[0][i], s.RecentDate[1][i], s.RecentDate[2][i]};
  }
  const std::string problem = SaveSettings(app.forms.Files(), app.settings, data);
  if (!problem.empty()) {
    app.forms.ShowMessage(problem, MessageButtons::Ok, MessageIcon::Critical, "Vellanor");
  }
}

}  // namespace vel
