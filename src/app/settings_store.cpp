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

// Reads the settings and reports a file that could not be used.
ParsedSettings LoadSettings(App& app) {
  const std::string& path = app.settings.path;
  LoadedSettings loaded = ReadSettingsFrom(app.forms.Files(), path, app.state.AppPath);
  const std::string& source = loaded.source;
  ParsedSettings& parsed = loaded.parsed;
  if (!parsed.problems.empty()) {
    app.settings.keepBadFile = source == path;
    std::string message = "The settings file " + source +
                          " could not be used: " + JoinProblems(parsed.problems) +
                          ".\r\n\r\nDefault settings are used";
    message += app.settings.keepBadFile ? "; the file will be kept as " + path + ".bad." : ".";
    app.forms.ShowMessage(message, MessageButtons::Ok, MessageIcon::Exclamation, "Vellanor");
  }
  return parsed;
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
  const std::string inConfig = files.ConfigFolder() + kSettingsName;
  if (files.FileExists(inConfig)) return inConfig;
  const bool portable =
      !files.FileExists(appPath + kInstalledMarker) && files.FolderWritable(appPath);
  return portable ? appPath + kSettingsName : inConfig;
}

LoadedSettings ReadSettingsFrom(FileAccess& files, const std::string& path,
                                const std::string& appPath) {
  std::string source = path;
  if (!files.FileExists(path)) {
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

void ReadSettingsFile(App& app) {
  AppState& s = app.state;
  app.settings.path = ChooseSettingsPath(app.forms.Files(), app.state.AppPath);
  const ParsedSettings parsed = LoadSettings(app);
  s.RecentCount = 0;
  s.RecentPick = -1;
  s.BirthMonth = parsed.data.birth.month;
  s.BirthDay = parsed.data.birth.day;
  s.BirthYear = parsed.data.birth.year;
  for (int i = 0; i < kRecentEntries; ++i) {
    ApplyRecentEntry(app, i, parsed.data.recent[static_cast<std::size_t>(i)]);
  }
}

void WriteSettingsFile(App& app) {
  const AppState& s = app.state;
  SettingsData data;
  data.birth = CalendarDate{s.BirthMonth, s.BirthDay, s.BirthYear};
  for (std::size_t i = 0; i < kRecentEntries; ++i) {
    data.recent[i] = CalendarDate{s.RecentDate[0][i], s.RecentDate[1][i], s.RecentDate[2][i]};
  }
  const std::string& path = app.settings.path;
  if (app.settings.keepBadFile) {
    if (!app.forms.Files().RenameFile(path, path + ".bad")) {
      app.forms.ShowMessage("The unusable settings file " + path + " could not be kept as " + path +
                                ".bad; it was left as it is and the settings were not saved.",
                            MessageButtons::Ok, MessageIcon::Critical, "Vellanor");
      return;
    }
    app.settings.keepBadFile = false;
  }
  const std::string error = app.forms.Files().WriteFileAtomically(path, FormatSettings(data));
  if (!error.empty()) {
    app.forms.ShowMessage("The settings could not be saved to " + path + ": " + error,
                          MessageButtons::Ok, MessageIcon::Critical, "Vellanor");
  }
}

}  // namespace vel
