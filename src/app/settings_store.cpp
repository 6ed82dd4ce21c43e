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

bool IsFile(FileKind kind) {
  return kind == FileKind::Missing || kind == FileKind::Regular;
}

// What the exit says when bio.ini is no file it may replace.
std::string NotAFileMessage(const std::string& path, FileKind kind, const Translator& texts) {
  //: %1 is the settings file's path; %2 says what it is, such as "it is a folder".
  return Substitute(texts.Translate("Settings",
                                    "The settings could not be saved: %1 is not a file that "
                                    "Vellanor may write (%2), so it was left as it is. The birth "
                                    "date and the recent birth dates of this run were not kept."),
                    {path, NotAFileProblem(kind, texts)});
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

// What became of the file that is not used as it is: nothing needed keeping (the shipped
// default), it was copied or moved aside to name, or it could not be kept (why).
struct KeptFile {
  enum class How { NotNeeded, Copied, Moved, NotKept } how = How::NotNeeded;
  std::string name;
  std::string why;
};

// Keeps the file as it was under a free name beside its real place, before anything is written.
// When it could not be kept, the location is marked so that the exit does not save over the
// file.
KeptFile KeepUnusedFile(FileAccess& files, SettingsLocation& location, Keeping keeping,
                        const Translator& texts) {
  const std::string target = files.FinalPath(location.path);
  const std::string kept = FreeKeptName(files, target);
  const Result<void> keptAside = [&]() -> Result<void> {
    if (kept.empty()) {
      //: Why a copy of the settings file could not be kept: %1 and %2 are the first and the
      //: last name tried.
      return Failure(
          Substitute(texts.Translate("Settings", "every name from %1 to %2 is taken"),
                     {target + ".bad", target + ".bad." + std::to_string(kKeptCopyNames - 1)}));
    }
    if (keeping == Keeping::Copy) return files.KeepCopy(target, kept);
    Result<void> moved = files.MoveAside(target, kept);
    // A link to the file would now lead nowhere; the save goes to where it led.
    if (moved.ok()) location.path = target;
    return moved;
  }();
  if (keptAside.ok()) {
    return KeptFile{
        keeping == Keeping::Move ? KeptFile::How::Moved : KeptFile::How::Copied, kept, {}};
  }
  const std::string& error = keptAside.error();
  //: %1 is the settings file's path; %2 says why it could not be kept.
  location.noSave = Substitute(
      texts.Translate("Settings",
                      "The settings were not saved: the settings file %1 could not be kept as it "
                      "was (%2), and saving would have lost it.\r\n\r\nThe file was left as it "
                      "is; the birth date and the recent birth dates of this run were not kept."),
      {location.path, error});
  return KeptFile{KeptFile::How::NotKept, {}, error};
}

// What the start-up message says is used of a file that could not be used as it is, and what
// became of the file.
std::string WhatIsUsed(SettingsKept used, const KeptFile& kept, const Translator& texts) {
  const bool nothing = used == SettingsKept::Nothing;
  switch (kept.how) {
    case KeptFile::How::NotNeeded:
      return nothing ? texts.Translate("Settings", "Default settings are used.")
                     : texts.Translate("Settings", "Everything else in the file is used.");
    case KeptFile::How::Copied:
      //: %1 is the path of the copy kept.
      return Substitute(
          nothing ? texts.Translate("Settings",
                                    "Default settings are used; the file as it was is kept as %1.")
                  : texts.Translate("Settings",
                                    "Everything else in the file is used; the file as "
                                    "it was is kept as %1."),
          {kept.name});
    case KeptFile::How::Moved:
      //: %1 is the name the file was moved to.
      return Substitute(
          nothing ? texts.Translate("Settings",
                                    "Default settings are used; the file was not read or copied, "
                                    "only moved aside as it was: it is kept as %1.")
                  : texts.Translate("Settings",
                                    "Everything else in the file is used; the file was not read or "
                                    "copied, only moved aside as it was: it is kept as %1."),
          {kept.name});
    case KeptFile::How::NotKept:
      break;
  }
  //: %1 says why the file could not be kept.
  return Substitute(
      nothing ? texts.Translate("Settings",
                                "Default settings are used. The file as it was could not be kept "
                                "(%1), so Vellanor will not save over it: move it away to keep the "
                                "settings of this run.")
              : texts.Translate("Settings",
                                "Everything else in the file is used. The file as it was could not "
                                "be kept (%1), so Vellanor will not save over it: move it away to "
                                "keep the settings of this run."),
      {kept.why});
}

// How long ago a lock was written, in the largest unit that keeps two of them: "3 days ago".
// Days, hours and minutes are only ever counted from two on; seconds may be 1.
std::string AgeText(double seconds, const Translator& texts) {
  const int days = static_cast<int>(seconds / 86400);
  const int hours = static_cast<int>(seconds / 3600);
  const int minutes = static_cast<int>(seconds / 60);
  const int count = seconds < 0 ? 0 : static_cast<int>(seconds);
  if (days >= 2) {
    //: How long ago a lock was written; placed in "(written %4)" and "was written %4". %n is at
    //: least 2.
    return texts.Translate("Settings", "%n days ago", nullptr, days);
  }
  if (hours >= 2) {
    //: How long ago a lock was written; %n is from 2 to 47.
    return texts.Translate("Settings", "%n hours ago", nullptr, hours);
  }
  if (minutes >= 2) {
    //: How long ago a lock was written; %n is from 2 to 119.
    return texts.Translate("Settings", "%n minutes ago", nullptr, minutes);
  }
  if (count == 1) {
    //: How long ago a lock was written, exactly one second. English says "1 second" but
    //: "0 seconds", and the English texts come without a catalogue: so the one second is a text
    //: of its own, and "%n seconds ago" (a counted text) is asked for every other count.
    return texts.Translate("Settings", "1 second ago");
  }
  //: How long ago a lock was written: %n is 0 or from 2 to 119.
  return texts.Translate("Settings", "%n seconds ago", nullptr, count);
}

std::string HeldElsewhereMessage(const std::string& path, const LockDetails& lock,
                                 const Translator& texts) {
  if (lock.owner.empty()) {
    //: %1 is the settings file's path.
    return Substitute(texts.Translate("Settings",
                                      "Vellanor is already running with the settings in "
                                      "%1.\r\n\r\nThis copy ends without changing them; please "
                                      "use the window that is open."),
                      {path});
  }
  //: %1 is the settings file's path, %2 the user's name, %3 the lock's path, %4 how long ago it
  //: was written ("3 days ago").
  return Substitute(
      texts.Translate("Settings",
                      "Vellanor is already running with the settings in %1, as user %2: its lock "
                      "%3 is that user's (written %4).\r\n\r\nThis copy ends without changing "
                      "them. If no copy of Vellanor runs as %2, that user or an administrator can "
                      "remove %3."),
      {path, lock.owner, lock.lockPath, AgeText(lock.ageSeconds, texts)});
}

std::string AnotherMachineQuestion(const std::string& path, const LockDetails& lock,
                                   const Translator& texts) {
  const std::string age = AgeText(lock.ageSeconds, texts);
  if (lock.host.empty()) {
    //: Asked with the buttons Take Over and Quit. %1 is the settings file's path, %2 the lock's
    //: path, %3 how long ago it was written ("3 days ago").
    return Substitute(
        texts.Translate("Settings",
                        "The settings in %1 are locked by Vellanor on another machine, whose name "
                        "the lock does not give: its lock %2 was written %3.\r\n\r\nIf Vellanor "
                        "no longer runs there (a home folder restored or copied from another "
                        "machine, a shared one, a USB stick), Take Over uses the settings here. "
                        "Quit leaves them as they are. Without a window, remove %2 to take them "
                        "over."),
        {path, lock.lockPath, age});
  }
  //: Asked with the buttons Take Over and Quit. %1 is the settings file's path, %2 the other
  //: machine's name, %3 the lock's path, %4 how long ago it was written ("3 days ago").
  return Substitute(
      texts.Translate("Settings",
                      "The settings in %1 are locked by Vellanor on another machine, %2: its lock "
                      "%3 was written %4.\r\n\r\nIf Vellanor no longer runs there (a home "
                      "folder restored or copied from another machine, a shared one, a USB stick), "
                      "Take Over uses the settings here. Quit leaves them as they are. Without a "
                      "window, remove %3 to take them over."),
      {path, lock.host, lock.lockPath, age});
}

void ApplyRecentEntry(const RecentMenu& menu, const Translator& texts, AppState& s, int i,
                      const CalendarDate& entry) {
  const auto index = static_cast<std::size_t>(i);
  s.RecentDate[index] = entry;
  s.RecentText[index] = DateText(entry.month, entry.day, entry.year);
  if (s.RecentText[index].empty()) return;
  s.RecentCount += 1;
  menu.separator->SetShown(true);
  // The item number follows the entry's index, not the count.
  menu.items[index]->SetCaption(RecentItemCaption(texts, s, i));
  menu.items[index]->SetShown(true);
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
                                const std::string& appPath, const Translator& texts) {
  const FileKind kind = files.KindOf(path);
  if (!IsFile(kind))
    return LoadedSettings{ParsedSettings{DefaultSettings(), {NotAFileProblem(kind, texts)}}, path};
  std::string source = path;
  if (kind == FileKind::Missing) {
    source = appPath + kSettingsName;
    if (!files.FileExists(source)) return LoadedSettings{ParsedSettings{DefaultSettings(), {}}, ""};
  }
  const Result<std::string> text = files.ReadFileStart(source, kMostSettingsBytes + 1);
  if (!text.ok()) {
    //: One of the problems listed after "The settings file %1 could not be used as it is: ".
    return LoadedSettings{
        ParsedSettings{DefaultSettings(), {texts.Translate("Settings", "it could not be read")}},
        source};
  }
  if (text.value().size() > kMostSettingsBytes) {
    //: One of the problems listed after "The settings file %1 could not be used as it is: ".
    return LoadedSettings{
        ParsedSettings{DefaultSettings(),
                       {texts.Translate("Settings",
                                        "it is larger than 64 KiB, far more than a settings file "
                                        "holds, so it was not read")}},
        source, true};
  }
  return LoadedSettings{ParseSettings(text.value(), texts), source};
}

std::string JoinProblems(const std::vector<std::string>& problems, const Translator& texts) {
  std::string text;
  for (const std::string& problem : problems) {
    //: Joins the list of a settings file's problems so far (%1) and the next one (%2).
    text =
        text.empty() ? problem : Substitute(texts.Translate("Settings", "%1; %2"), {text, problem});
  }
  return text;
}

OpenedSettings OpenSettings(FileAccess& files, const std::string& appPath,
                            SettingsLocation& location, const Translator& texts) {
  OpenedSettings opened;
  location = SettingsLocation{};
  location.path = ChooseSettingsPath(files, appPath);
  const std::string& path = location.path;
  if (path.empty() || path.front() != '/') {
    location.noSave = texts.Translate(
        "Settings", "The settings were not saved: there is no home folder to keep them in.");
    opened.message = texts.Translate("Settings",
                                     "Vellanor found no home folder (HOME is not set and the user "
                                     "has none), so it can neither read nor save its "
                                     "settings.\r\n\r\nDefault settings are used.");
    opened.parsed = ParsedSettings{DefaultSettings(), {}};
    return opened;
  }
  const std::string portableNote =
      PortableFolder(files, appPath) && !PortableNameUsable(files, appPath)
          //: %1 is the program's folder, %2 the settings file's path.
          ? Substitute(texts.Translate("Settings",
                                       "The folder of Vellanor, %1, has a name that is not valid "
                                       "UTF-8 text, so the settings cannot be kept there. They are "
                                       "kept in %2 instead."),
                       {appPath, path}) +
                "\r\n\r\n"
          : "";
  if (const std::string own = appPath + kSettingsName;
      path != own && files.KindOf(own) != FileKind::Missing && PortableFolder(files, appPath)) {
    //: A note on standard error. %1 is the settings file's path, %2 the one beside the program.
    opened.note = Substitute(texts.Translate("Settings",
                                             "The settings are read from and saved to %1; %2, "
                                             "beside the program, is not used while that file "
                                             "exists."),
                             {path, own});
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
        opened.message = HeldElsewhereMessage(path, files.LastLock(), texts);
        return opened;
      case LockResult::HeldOnAnotherMachine:
        opened.mustEnd = true;
        opened.takeOverQuestion = AnotherMachineQuestion(path, files.LastLock(), texts);
        return opened;
      case LockResult::Failed: {
        const std::string why = files.LastLock().problem;
        //: %1 is the settings file's path, %2 its lock's path, %3 why it could not be written.
        lockNote = Substitute(texts.Translate("Settings",
                                              "Vellanor cannot lock its settings in %1: %2 could "
                                              "not be written (%3).\r\n\r\nSo that two copies "
                                              "of Vellanor never both save them, this copy will "
                                              "not save the settings when it ends."),
                              {path, lock, why}) +
                   "\r\n\r\n";
        //: %1 is the lock's path, %2 why it could not be written.
        location.noSave = Substitute(
            texts.Translate("Settings",
                            "The settings were not saved: their lock %1 could not be written when "
                            "Vellanor started (%2), and Vellanor saves its settings only under "
                            "their lock, so that two copies never both save them.\r\n\r\nThe "
                            "birth date and the recent birth dates of this run were not kept."),
            {lock, why});
        break;
      }
      case LockResult::InTheWay:
        opened.mustEnd = true;
        //: %1 is the settings file's path, %2 its lock's path.
        opened.message = Substitute(
            texts.Translate("Settings",
                            "Vellanor cannot lock its settings in %1: %2 is in the way (it is no "
                            "regular file, or it cannot be removed).\r\n\r\nThis copy ends "
                            "without changing anything. If no other copy of Vellanor is running, "
                            "remove %2 and start Vellanor again."),
            {path, lock});
        return opened;
      case LockResult::Taken:
        // This run alone saves this file now: what a killed save left beside it can go.
        files.RemoveLeftoverTemporaries(files.FinalPath(path));
        break;
    }
  }
  LoadedSettings loaded = ReadSettingsFrom(files, path, appPath, texts);
  if (!IsFile(kind)) {
    location.noSave = NotAFileMessage(path, kind, texts);
    //: %1 is the settings file's path, %2 what is wrong with it.
    opened.message = Substitute(
        texts.Translate("Settings",
                        "The settings file %1 cannot be used: %2.\r\n\r\nDefault settings are "
                        "used. They will not be saved there when Vellanor ends: move %1 away to "
                        "keep the settings of this run."),
        {path, JoinProblems(loaded.parsed.problems, texts)});
  } else if (!loaded.parsed.problems.empty()) {
    // The shipped default is no file of the user's: nothing of it needs keeping.
    const KeptFile kept =
        loaded.source == path
            ? KeepUnusedFile(files, location, loaded.tooLarge ? Keeping::Move : Keeping::Copy,
                             texts)
            : KeptFile{};
    //: %1 is the settings file's path, %2 what is wrong with it, %3 what is used instead and
    //: where the file as it was is kept.
    opened.message = Substitute(
        texts.Translate("Settings",
                        "The settings file %1 could not be used as it is: %2.\r\n\r\n%3"),
        {loaded.source, JoinProblems(loaded.parsed.problems, texts),
         WhatIsUsed(loaded.parsed.kept, kept, texts)});
  }
  // Said now, not only when the window closes: there is still time to put it right.
  if (IsFile(kind) && location.noSave.empty()) {
    if (const Result<void> savable = files.SaveProblem(path); !savable.ok()) {
      if (!opened.message.empty()) opened.message += "\r\n\r\n";
      //: %1 is the settings file's path, %2 what is in the way.
      opened.message += Substitute(
          texts.Translate("Settings",
                          "The settings cannot be saved to %1 as things stand: %2.\r\n\r\nUnless "
                          "that is put right before Vellanor ends, the birth date and the recent "
                          "birth dates of this run will not be kept."),
          {path, savable.error()});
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

Result<void> SaveSettings(FileAccess& files, SettingsLocation& location, const SettingsData& data,
                          const Translator& texts) {
  if (!location.noSave.empty()) return Failure(location.noSave);
  const std::string& path = location.path;
  const FileKind kind = files.KindOf(path);
  if (!IsFile(kind)) return Failure(NotAFileMessage(path, kind, texts));
  const Result<void> written = files.WriteFileAtomically(path, FormatSettings(data));
  if (written.ok()) {
    location.saved = true;
    return {};
  }
  //: %1 is the settings file's path, %2 why it could not be saved.
  return Failure(Substitute(
      kind == FileKind::Regular
          ? texts.Translate("Settings",
                            "The settings could not be saved to %1: %2.\r\n\r\nThe file there "
                            "was left as it was; the birth date and the recent birth dates of this "
                            "run were not kept.")
          : texts.Translate("Settings",
                            "The settings could not be saved to %1: %2.\r\n\r\nThe birth date "
                            "and the recent birth dates of this run were not kept."),
      {path, written.error()}));
}

bool ReadSettingsFile(Forms& forms, SettingsLocation& settings, const RecentMenu& menu,
                      AppState& s) {
  const Translator& texts = forms.Texts();
  OpenedSettings opened = OpenSettings(forms.Files(), s.AppPath, settings, texts);
  if (!opened.note.empty()) forms.Note(opened.note);
  if (!opened.takeOverQuestion.empty() &&
      forms.ShowMessage(opened.takeOverQuestion, MessageButtons::TakeOverQuit,
                        MessageIcon::Exclamation, "Vellanor") == MessageResult::Ok) {
    forms.Files().RemoveAnotherMachinesLock(forms.Files().FinalPath(settings.path));
    opened = OpenSettings(forms.Files(), s.AppPath, settings, texts);
    if (!opened.takeOverQuestion.empty()) {
      //: %1 is the settings file's path.
      opened.message = Substitute(
          texts.Translate(
              "Settings",
              "The lock of the settings in %1 could not be taken over: the copy of Vellanor on "
              "the other machine still holds it.\r\n\r\nThis copy ends without changing "
              "anything."),
          {settings.path});
    }
  }
  if (!opened.message.empty()) {
    forms.ShowMessage(opened.message, MessageButtons::Ok, MessageIcon::Exclamation, "Vellanor");
  }
  if (opened.mustEnd) return false;
  const ParsedSettings& parsed = opened.parsed;
  s.RecentCount = 0;
  s.RecentPick = -1;
  s.BirthMonth = parsed.data.birth.month;
  s.BirthDay = parsed.data.birth.day;
  s.BirthYear = parsed.data.birth.year;
  s.AcceptedBirth = parsed.data.birth;
  for (int i = 0; i < kRecentEntries; ++i) {
    ApplyRecentEntry(menu, texts, s, i, parsed.data.recent[static_cast<std::size_t>(i)]);
  }
  return true;
}

void WriteSettingsFile(Forms& forms, SettingsLocation& settings, const AppState& s) {
  const Translator& texts = forms.Texts();
  SettingsData data;
  // The birth date the state holds, unless the Change Dates OK refused it with the start date
  // beside it (the warning is up, or was closed with nothing changed): an edit that was turned
  // away never becomes the saved birth date, whatever ends the program then.
  data.birth = StartNotBeforeBirth(s) ? CalendarDate{s.BirthMonth, s.BirthDay, s.BirthYear}
                                      : s.AcceptedBirth;
  for (std::size_t i = 0; i < kRecentEntries; ++i) {
    data.recent[i] = s.RecentDate[i];
  }
  for (bool failedBefore = false;; failedBefore = true) {
    // A save that start-up ruled out stays ruled out; one that failed may work once the user has
    // freed space or mended the folder. (A platform that is ending by a signal answers Ended.)
    const bool mayRetry = settings.noSave.empty();
    const Result<void> saved = SaveSettings(forms.Files(), settings, data, texts);
    // What was said of the failure before is put right on the same channel.
    if (saved.ok() && failedBefore) {
      //: A note on standard error after a failed save; %1 is the settings file's path.
      forms.Note(
          Substitute(texts.Translate("Settings", "The settings were saved to %1 on the next try."),
                     {settings.path}));
    }
    if (saved.ok()) return;
    const std::string& problem = saved.error();
    if (!mayRetry) {
      forms.ShowMessage(problem, MessageButtons::Ok, MessageIcon::Critical, "Vellanor");
      return;
    }
    //: Follows what went wrong with the save, on a box with Retry and Cancel.
    const MessageResult answer = forms.ShowMessage(
        problem + "\r\n\r\n" +
            texts.Translate(
                "Settings",
                "To try again once it is put right (space freed on the disk, the folder mended), "
                "choose Retry; Cancel ends Vellanor without saving."),
        MessageButtons::RetryCancel, MessageIcon::Critical, "Vellanor");
    if (answer == MessageResult::Ended) {
      // A signal ended the program while the question was up: the user may have put things
      // right first, so the signal's own save is tried once more; a failure now is only said.
      if (const Result<void> last = SaveSettings(forms.Files(), settings, data, texts);
          !last.ok()) {
        //: %1 says what went wrong with the save.
        forms.ShowMessage(
            Substitute(texts.Translate("Settings", "A last try as Vellanor ended failed too. %1"),
                       {last.error()}),
            MessageButtons::Ok, MessageIcon::Critical, "Vellanor");
      } else {
        //: A note on standard error after a failed save; %1 is the settings file's path.
        forms.Note(Substitute(texts.Translate("Settings",
                                              "The settings were saved to %1 after all, on a "
                                              "last try as Vellanor ended."),
                              {settings.path}));
      }
      return;
    }
    if (answer != MessageResult::Retry) return;
  }
}

}  // namespace vel
