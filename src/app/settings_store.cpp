// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_store.h"

#include "app/caption.h"
#include "app/dates.h"
#include "app/settings_file.h"
#include "calendar/date_text.h"
#include "platform/file_kind_text.h"

namespace vel {
namespace {

constexpr const char* kSettingsName = "bio.ini";

// Marks an installed copy (the packages install it with the data files), whose folder belongs to
// the system even when it could be written.
constexpr const char* kInstalledMarker = "installed";

// How many kept copies are looked through for a free name before giving up.
constexpr int kKeptCopyNames = 1000;

std::string KindProblem(FileKind kind) {
  return "it " + NotAFileText(kind, ForeignLinkWording::Explained);
}

bool IsFile(FileKind kind) {
  return kind == FileKind::Missing || kind == FileKind::Regular;
}

// What the exit says when bio.ini is no file it may replace.
std::string NotAFileMessage(const std::string& path, FileKind kind) {
  return "The settings could not be saved: " + path + " is not a file that Vellanor may write (" +
         KindProblem(kind) +
         "), so it was left as it is. The birth date and the recent birth dates of this run "
         "were not kept.";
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

std::string WhatIsUsed(SettingsKept kept) {
  return kept == SettingsKept::Nothing ? "Default settings are used"
                                       : "Everything else in the file is used";
}

// An installed copy keeps nothing in its own folders: laid out as one, or marked as one.
bool Installed(FileAccess& files, const std::string& appPath) {
  return files.InstalledLayout() || files.FileExists(appPath + kInstalledMarker);
}

// A copy that may keep its settings in its own folder: not installed, and the folder writable.
bool PortableFolder(FileAccess& files, const std::string& appPath) {
  return !Installed(files, appPath) && files.FolderWritable(appPath);
}

// The file services can take the name of a portable copy's settings (and of their lock).
bool PortableNameUsable(FileAccess& files, const std::string& appPath) {
  return files.NameUsable(appPath + kSettingsName + ".lock");
}

// How a file that is not used as it is gets kept: copied, or, when it is far too large for a
// settings file (a copy would take long and fill the disk), renamed aside unread.
enum class Keeping { Copy, Move };

// Keeps the file as it was under a free name beside its real place, before anything is written.
// Gives the end of the start-up message; when it could not be kept, the location is marked so
// that the exit does not save over the file.
std::string KeepUnusedFile(FileAccess& files, SettingsLocation& location, Keeping keeping) {
  const std::string target = files.FinalPath(location.path);
  const std::string kept = FreeKeptName(files, target);
  const Result<void> keptAside = [&]() -> Result<void> {
    if (kept.empty()) {
      return Failure("every name from " + target + ".bad to " + target + ".bad." +
                     std::to_string(kKeptCopyNames - 1) + " is taken");
    }
    if (keeping == Keeping::Copy) return files.KeepCopy(target, kept);
    Result<void> moved = files.MoveAside(target, kept);
    // A link to the file would now lead nowhere; the save goes to where it led.
    if (moved.ok()) location.path = target;
    return moved;
  }();
  if (keptAside.ok() && keeping == Keeping::Move) {
    return "; the file was not read or copied, only moved aside as it was: it is kept as " + kept +
           ".";
  }
  if (keptAside.ok()) return "; the file as it was is kept as " + kept + ".";
  const std::string& error = keptAside.error();
  location.noSave = "The settings were not saved: the settings file " + location.path +
                    " could not be kept as it was (" + error +
                    "), and saving would have lost it.\r\n\r\nThe file was left as it is; the "
                    "birth date and the recent birth dates of this run were not kept.";
  return ". The file as it was could not be kept (" + error +
         "), so Vellanor will not save over it: move it away to keep the settings of this run.";
}

// How long ago a lock was written, in the largest unit that keeps two of them: "3 days".
std::string AgeText(double seconds) {
  struct Unit {
    const char* name;
    double seconds;
  };
  constexpr Unit kUnits[] = {{"day", 86400}, {"hour", 3600}, {"minute", 60}};
  std::string unit = "second";
  auto count = static_cast<long long>(seconds < 0 ? 0 : seconds);
  for (const Unit& candidate : kUnits) {
    if (seconds >= 2 * candidate.seconds) {
      unit = candidate.name;
      count = static_cast<long long>(seconds / candidate.seconds);
      break;
    }
  }
  return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

std::string HeldElsewhereMessage(const std::string& path, const LockDetails& lock) {
  std::string text = "Vellanor is already running with the settings in " + path;
  if (lock.owner.empty()) {
    return text +
           ".\r\n\r\nThis copy ends without changing them; please use the window that is open.";
  }
  return text + ", as user " + lock.owner + ": its lock " + lock.lockPath +
         " is that user's (written " + AgeText(lock.ageSeconds) +
         " ago).\r\n\r\nThis copy ends without changing them. If no copy of Vellanor runs as " +
         lock.owner + ", that user or an administrator can remove " + lock.lockPath + ".";
}

std::string AnotherMachineQuestion(const std::string& path, const LockDetails& lock) {
  return "The settings in " + path + " are locked by Vellanor on another machine, " +
         (lock.host.empty() ? std::string("whose name the lock does not give") : lock.host) +
         ": its lock " + lock.lockPath + " was written " + AgeText(lock.ageSeconds) +
         " ago.\r\n\r\nIf Vellanor no longer runs there (a home folder restored or copied from "
         "another machine, a shared one, a USB stick), Take Over uses the settings here. Quit "
         "leaves them as they are. Without a window, remove " +
         lock.lockPath + " to take them over.";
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
  app.c.recentDatesSeparator->SetShown(true);
  // The item number follows the entry's index, not the count.
  app.c.recentDateItems[index]->SetCaption(RecentItemCaption(app, i));
  app.c.recentDateItems[index]->SetShown(true);
}

}  // namespace

std::string ChooseSettingsPath(FileAccess& files, const std::string& appPath) {
  // Empty when the user has no home folder at all.
  const std::string config = files.ConfigFolder();
  std::string inConfig = config.empty() ? "" : config + kSettingsName;
  // Whatever is there (also a folder or a FIFO) is the user's: it is reported, not passed over.
  if (!inConfig.empty() && files.KindOf(inConfig) != FileKind::Missing) return inConfig;
  const bool portable = PortableFolder(files, appPath) && PortableNameUsable(files, appPath);
  return portable ? appPath + kSettingsName : inConfig;
}

LoadedSettings ReadSettingsFrom(FileAccess& files, const std::string& path,
                                const std::string& appPath) {
  const FileKind kind = files.KindOf(path);
  if (!IsFile(kind))
    return LoadedSettings{ParsedSettings{DefaultSettings(), {KindProblem(kind)}}, path};
  std::string source = path;
  if (kind == FileKind::Missing) {
    source = appPath + kSettingsName;
    if (!files.FileExists(source)) return LoadedSettings{ParsedSettings{DefaultSettings(), {}}, ""};
  }
  const Result<std::string> text = files.ReadFileStart(source, kMostSettingsBytes + 1);
  if (!text.ok()) {
    return LoadedSettings{ParsedSettings{DefaultSettings(), {"it could not be read"}}, source};
  }
  if (text.value().size() > kMostSettingsBytes) {
    return LoadedSettings{ParsedSettings{DefaultSettings(),
                                         {"it is larger than 64 KiB, far more than a settings "
                                          "file holds, so it was not read"}},
                          source, true};
  }
  return LoadedSettings{ParseSettings(text.value()), source};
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
  location = SettingsLocation{};
  location.path = ChooseSettingsPath(files, appPath);
  const std::string& path = location.path;
  if (path.empty() || path.front() != '/') {
    location.noSave = "The settings were not saved: there is no home folder to keep them in.";
    opened.message =
        "Vellanor found no home folder (HOME is not set and the user has none), so "
        "it can neither read nor save its settings.\r\n\r\nDefault settings are "
        "used.";
    opened.parsed = ParsedSettings{DefaultSettings(), {}};
    return opened;
  }
  const std::string portableNote =
      PortableFolder(files, appPath) && !PortableNameUsable(files, appPath)
          ? "The folder of Vellanor, " + appPath +
                ", has a name that is not valid UTF-8 text, so the settings cannot be kept "
                "there. They are kept in " +
                path + " instead.\r\n\r\n"
          : "";
  if (const std::string own = appPath + kSettingsName;
      path != own && files.KindOf(own) != FileKind::Missing && PortableFolder(files, appPath)) {
    opened.note = "The settings are read from and saved to " + path + "; " + own +
                  ", beside the program, is not used while that file exists.";
  }
  const FileKind kind = files.KindOf(path);
  std::string lockNote;
  // Nothing is written where no file may be: no lock is made then either, here or beside
  // wherever a link leads.
  if (IsFile(kind)) {
    // The lock comes before the first read, so that what is read is what this run will
    // replace. A run whose lock cannot be written does not save: another copy may run with
    // the same settings, and two copies must never both save.
    const std::string lock = files.FinalPath(path) + ".lock";
    switch (files.Lock(files.FinalPath(path))) {
      case LockResult::HeldElsewhere:
        opened.mustEnd = true;
        opened.message = HeldElsewhereMessage(path, files.LastLock());
        return opened;
      case LockResult::HeldOnAnotherMachine:
        opened.mustEnd = true;
        opened.takeOverQuestion = AnotherMachineQuestion(path, files.LastLock());
        return opened;
      case LockResult::Failed: {
        const std::string why = files.LastLock().problem;
        lockNote = "Vellanor cannot lock its settings in " + path + ": " + lock +
                   " could not be written (" + why +
                   ").\r\n\r\nSo that two copies of Vellanor never both save them, this copy "
                   "will not save the settings when it ends.\r\n\r\n";
        location.noSave = "The settings were not saved: their lock " + lock +
                          " could not be written when Vellanor started (" + why +
                          "), so another copy may be using them.\r\n\r\nThe birth date and the "
                          "recent birth dates of this run were not kept.";
        break;
      }
      case LockResult::InTheWay:
        opened.mustEnd = true;
        opened.message = "Vellanor cannot lock its settings in " + path + ": " + lock +
                         " is in the way (it is no regular file, or it cannot be "
                         "removed).\r\n\r\nThis copy ends without changing anything. If no "
                         "other copy of Vellanor is running, remove " +
                         lock + " and start Vellanor again.";
        return opened;
      case LockResult::Taken:
        // This run alone saves this file now: what a killed save left beside it can go.
        files.RemoveLeftoverTemporaries(files.FinalPath(path));
        break;
    }
  }
  LoadedSettings loaded = ReadSettingsFrom(files, path, appPath);
  if (!IsFile(kind)) {
    location.noSave = NotAFileMessage(path, kind);
    opened.message = "The settings file " + path +
                     " cannot be used: " + JoinProblems(loaded.parsed.problems) +
                     ".\r\n\r\nDefault settings are used. They will not be saved there when "
                     "Vellanor ends: move " +
                     path + " away to keep the settings of this run.";
  } else if (!loaded.parsed.problems.empty()) {
    opened.message = "The settings file " + loaded.source +
                     " could not be used as it is: " + JoinProblems(loaded.parsed.problems) +
                     ".\r\n\r\n" + WhatIsUsed(loaded.parsed.kept);
    // The shipped default is no file of the user's: nothing of it needs keeping.
    opened.message +=
        loaded.source == path
            ? KeepUnusedFile(files, location, loaded.tooLarge ? Keeping::Move : Keeping::Copy)
            : ".";
  }
  // Said now, not only when the window closes: there is still time to put it right.
  if (IsFile(kind) && location.noSave.empty()) {
    if (const Result<void> savable = files.SaveProblem(path); !savable.ok()) {
      if (!opened.message.empty()) opened.message += "\r\n\r\n";
      opened.message += "The settings cannot be saved to " + path +
                        " as things stand: " + savable.error() +
                        ".\r\n\r\nUnless that is put right before Vellanor ends, the birth date "
                        "and the recent birth dates of this run will not be kept.";
    }
  }
  opened.message = lockNote + opened.message;
  if (!opened.message.empty() && opened.message.ends_with("\r\n\r\n")) {
    opened.message.resize(opened.message.size() - 4);
  }
  if (!portableNote.empty()) opened.message = portableNote + opened.message;
  opened.parsed = std::move(loaded.parsed);
  return opened;
}

Result<void> SaveSettings(FileAccess& files, SettingsLocation& location, const SettingsData& data) {
  if (!location.noSave.empty()) return Failure(location.noSave);
  const std::string& path = location.path;
  const FileKind kind = files.KindOf(path);
  if (!IsFile(kind)) return Failure(NotAFileMessage(path, kind));
  const Result<void> written = files.WriteFileAtomically(path, FormatSettings(data));
  if (written.ok()) {
    location.saved = true;
    return {};
  }
  return Failure("The settings could not be saved to " + path + ": " + written.error() +
                 ".\r\n\r\n" +
                 (kind == FileKind::Regular ? "The file there was left as it was; the" : "The") +
                 " birth date and the recent birth dates of this run were not kept.");
}

bool ReadSettingsFile(App& app) {
  AppState& s = app.state;
  OpenedSettings opened = OpenSettings(app.forms.Files(), app.state.AppPath, app.settings);
  if (!opened.note.empty()) app.forms.Note(opened.note);
  if (!opened.takeOverQuestion.empty() &&
      app.forms.ShowMessage(opened.takeOverQuestion, MessageButtons::TakeOverQuit,
                            MessageIcon::Exclamation, "Vellanor") == MessageResult::Ok) {
    app.forms.Files().RemoveAnotherMachinesLock(app.forms.Files().FinalPath(app.settings.path));
    opened = OpenSettings(app.forms.Files(), app.state.AppPath, app.settings);
    if (!opened.takeOverQuestion.empty()) {
      //: %1 is the settings file's path.
      opened.message = Substitute(
          app.forms.Texts().Translate(
              "Settings",
              "The lock of the settings in %1 could not be taken over: the copy of Vellanor on "
              "the other machine still holds it.\r\n\r\nThis copy ends without changing "
              "anything."),
          {app.settings.path});
    }
  }
  if (!opened.message.empty()) {
    app.forms.ShowMessage(opened.message, MessageButtons::Ok, MessageIcon::Exclamation, "Vellanor");
  }
  if (opened.mustEnd) {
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
  s.AcceptedBirth = parsed.data.birth;
  for (int i = 0; i < kRecentEntries; ++i) {
    ApplyRecentEntry(app, i, parsed.data.recent[static_cast<std::size_t>(i)]);
  }
  return true;
}

void WriteSettingsFile(App& app) {
  const AppState& s = app.state;
  SettingsData data;
  // The birth date the state holds, unless the Change Dates OK refused it with the start date
  // beside it (the warning is up, or was closed with nothing changed): an edit that was turned
  // away never becomes the saved birth date, whatever ends the program then.
  data.birth = StartNotBeforeBirth(s) ? CalendarDate{s.BirthMonth, s.BirthDay, s.BirthYear}
                                      : s.AcceptedBirth;
  for (std::size_t i = 0; i < kRecentEntries; ++i) {
    data.recent[i] = CalendarDate{s.RecentDate[0][i], s.RecentDate[1][i], s.RecentDate[2][i]};
  }
  for (bool failedBefore = false;; failedBefore = true) {
    // A save that start-up ruled out stays ruled out; one that failed may work once the user has
    // freed space or mended the folder. (A platform that is ending by a signal answers Ended.)
    const bool mayRetry = app.settings.noSave.empty();
    const Result<void> saved = SaveSettings(app.forms.Files(), app.settings, data);
    // What was said of the failure before is put right on the same channel.
    if (saved.ok() && failedBefore) {
      app.forms.Note("The settings were saved to " + app.settings.path + " on the next try.");
    }
    if (saved.ok()) return;
    const std::string& problem = saved.error();
    if (!mayRetry) {
      app.forms.ShowMessage(problem, MessageButtons::Ok, MessageIcon::Critical, "Vellanor");
      return;
    }
    //: Follows what went wrong with the save, on a box with Retry and Cancel.
    const MessageResult answer = app.forms.ShowMessage(
        problem + "\r\n\r\n" +
            app.forms.Texts().Translate(
                "Settings",
                "To try again once it is put right (space freed on the disk, the folder mended), "
                "choose Retry; Cancel ends Vellanor without saving."),
        MessageButtons::RetryCancel, MessageIcon::Critical, "Vellanor");
    if (answer == MessageResult::Ended) {
      // A signal ended the program while the question was up: the user may have put things
      // right first, so the signal's own save is tried once more; a failure now is only said.
      if (const Result<void> last = SaveSettings(app.forms.Files(), app.settings, data);
          !last.ok()) {
        //: %1 says what went wrong with the save.
        app.forms.ShowMessage(
            Substitute(app.forms.Texts().Translate("Settings",
                                                   "A last try as Vellanor ended failed too. %1"),
                       {last.error()}),
            MessageButtons::Ok, MessageIcon::Critical, "Vellanor");
      } else {
        app.forms.Note("The settings were saved to " + app.settings.path +
                       " after all, on a last try as Vellanor ended.");
      }
      return;
    }
    if (answer != MessageResult::Retry) return;
  }
}

}  // namespace vel
