// SPDX-License-Identifier: GPL-3.0-or-later
// Kills the program's own save (the settings store over the Qt file services, as the exit runs
// it: the lock taken over from the copy killed before, an unusable file kept aside, the save)
// and checks that the settings file is always one complete version or the other, that an
// unusable file's bytes are never lost, and that the next start reads what was left.
//
// Two kinds of kill. At the rename that puts the new file in place, for certain: a preloaded
// library stops the writer just before or just after it and says so on the writer's output, so
// the test sees the finished temporary file beside the untouched old one (or the new one in
// place) and kills it there. And at random moments inside the save: the writer says on a pipe
// when it is about to save and when it has saved; the save's length is measured first and each
// kill lands at a random offset inside it, the writer stopped first so that the test can see
// what the save had done by then.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/settings_file.h"
#include "support/child_process.h"

namespace vel {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The test's own folders: the application folder with the settings file, and an empty
// configuration home, so that the file is looked for and saved in the application folder.
struct SaveFolders {
  SaveFolders() {
    fs::create_directories(folder);
    fs::create_directories(configHome);
  }
  ~SaveFolders() { fs::remove_all(root); }
  SaveFolders(const SaveFolders&) = delete;
  SaveFolders& operator=(const SaveFolders&) = delete;

  const fs::path root = fs::temp_directory_path() / ("vellanor-crash-" + std::to_string(getpid()));
  const fs::path folder = root / "app";
  const fs::path configHome = root / "config";
  const fs::path settings = folder / "bio.ini";
};

SettingsData WithBirthYear(int year) {
  SettingsData data = DefaultSettings();
  data.birth = CalendarDate{7, 4, year};
  return data;
}

// A settings file the program cannot use; it reads as the defaults.
const std::string kUnusable = "1,1,1990\r\nnot a date\r\n";

// The writer, saying on standard output when it is about to save and when it has saved;
// childEnv adds to its environment.
std::unique_ptr<testing::ChildProcess> StartWriter(const SaveFolders& folders, int year,
                                                   std::vector<std::string> childEnv = {}) {
  testing::ChildOptions options;
  options.args = {folders.folder.string(), std::to_string(year)};
  options.env = std::move(childEnv);
  options.env.push_back("XDG_CONFIG_HOME=" + folders.configHome.string());
  options.watchOutput = true;
  return std::make_unique<testing::ChildProcess>(
      std::string(VELLANOR_BINARY_DIR) + "settings_writer", options);
}

// A temporary file of the save: still open in the writer (an unnamed one shows as "#..." or
// "(deleted)") or already named beside the settings file, rename not yet done.
bool SaveTemporaryPresent(pid_t pid, const fs::path& folder) {
  const std::string settings = (folder / "bio.ini").string();
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
    std::error_code error;
    const std::string target = fs::read_symlink(entry.path(), error).string();
    if (error || target.rfind(folder.string() + "/", 0) != 0) continue;
    if (target != settings && target != settings + ".lock") return true;
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const bool saveName = name.rfind("bio.ini.", 0) == 0 && name != "bio.ini.lock" &&
                          name.rfind("bio.ini.bad", 0) != 0;
    if (saveName) return true;
  }
  return false;
}

// Removes what a killed save may leave: kept copies and a named temporary file.
void RemoveLeftovers(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("bio.ini.", 0) == 0 && name != "bio.ini.lock") fs::remove(entry.path());
  }
}

// The rename at which the preloaded library stopped the writer, as it said it.
struct RenameStop {
  std::string when;  // "before" or "after"
  fs::path from;
  fs::path to;
};

std::optional<RenameStop> SaidStop(testing::ChildProcess& writer) {
  const std::string mark = "rename-stop ";
  std::istringstream lines(writer.AllText());
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(mark, 0) != 0) continue;
    const std::size_t from = line.find('\t');
    const std::size_t to = line.find('\t', from + 1);
    if (to == std::string::npos) return std::nullopt;
    return RenameStop{line.substr(mark.size(), from - mark.size()),
                      line.substr(from + 1, to - from - 1), line.substr(to + 1)};
  }
  return std::nullopt;
}

// The writer with the rename stop preloaded, stopping "before" or "after" its rename. In the
// sanitizer build the sanitizer runtime refuses to start behind a library loaded before it;
// the stop uses nothing of it, so that check is turned off.
std::unique_ptr<testing::ChildProcess> StartStoppingWriter(const SaveFolders& folders, int year,
                                                           const std::string& when) {
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  return StartWriter(
      folders, year,
      {std::string("LD_PRELOAD=") + VELLANOR_RENAME_STOP_LIBRARY, "VELLANOR_RENAME_STOP=" + when,
       "ASAN_OPTIONS=" + (sanitizer ? std::string(sanitizer) + ":" : "") +
           "verify_asan_link_order=0"});
}

struct RenameKill {
  const char* when;     // the writer is stopped, and then killed, "before" or "after" its rename
  bool startsUnusable;  // the file before the save: an unusable one, or the default settings
};

TEST(CrashSafety, TheProgramsSaveKilledAtItsRenameLeavesTheOldOrTheNewFileWholeForTheNextStart) {
  constexpr RenameKill kKills[] = {
      {"before", false}, {"before", true}, {"after", false}, {"after", true}};
  const std::string fresh = FormatSettings(WithBirthYear(1985));
  const std::string nextStart = FormatSettings(WithBirthYear(1990));
  for (const RenameKill& kill : kKills) {
    SCOPED_TRACE(std::string("killed ") + kill.when + " the rename, starting from " +
                 (kill.startsUnusable ? "an unusable file" : "the default settings"));
    const SaveFolders folders;
    const std::string first = kill.startsUnusable ? kUnusable : FormatSettings(DefaultSettings());
    std::ofstream(folders.settings, std::ios::binary) << first;
    const bool renamed = std::string(kill.when) == "after";
    // An unusable file is kept aside before the save; a usable one is not.
    const fs::path keptAside = folders.folder / "bio.ini.bad";
    fs::path leftover;  // the temporary file named by the stopped save
    {
      const auto writer = StartStoppingWriter(folders, 1985, kill.when);
      ASSERT_TRUE(writer->WaitForLine("rename-stop")) << "the writer never renamed a file:\n"
                                                      << writer->AllText();
      int status = 0;
      ASSERT_EQ(waitpid(writer->Pid(), &status, WUNTRACED), writer->Pid());
      ASSERT_TRUE(WIFSTOPPED(status) && WSTOPSIG(status) == SIGSTOP);
      const std::optional<RenameStop> stop = SaidStop(*writer);
      ASSERT_TRUE(stop) << writer->AllText();
      // Inside the save, at the rename that puts the settings file in place.
      EXPECT_EQ(stop->when, kill.when);
      EXPECT_EQ(stop->to, folders.settings);
      EXPECT_EQ(stop->from.parent_path(), folders.folder);
      EXPECT_TRUE(writer->SaidAlready("saving"));
      EXPECT_FALSE(writer->SaidAlready("saved"));
      // Before: the new text whole in the temporary file beside the untouched old file. After:
      // the new file whole under its name, the temporary name gone.
      if (renamed) {
        EXPECT_FALSE(fs::exists(stop->from));
      } else {
        EXPECT_EQ(ReadAll(stop->from), fresh);
      }
      EXPECT_EQ(ReadAll(folders.settings), renamed ? fresh : first);
      EXPECT_EQ(ReadAll(keptAside), kill.startsUnusable ? kUnusable : "");
      writer->Signal(SIGKILL);
      ASSERT_TRUE(testing::KilledBy(writer->Wait(), SIGKILL));
      leftover = stop->from;
    }
    EXPECT_EQ(ReadAll(folders.settings), renamed ? fresh : first);
    EXPECT_EQ(ReadAll(keptAside), kill.startsUnusable ? kUnusable : "");
    EXPECT_EQ(fs::exists(leftover), !renamed) << "the kill left the finished temporary file";
    // Files beside it that are not the save's own temporary files, however alike.
    const std::vector<std::pair<fs::path, std::string>> others = {
        {folders.folder / "bio.ini.MyNote", "my notes\n"},  // not what a save writes
        {folders.folder / "bio.ini.Ab1dEf", fresh},         // not the save's name
        {folders.folder / "bio.ini.sixlet", "ab"},          // not what a save writes
        {folders.folder / "bio.ini.orig", fresh},           // not the save's name
        {folders.folder / "bio.ini.backup", fresh},         // the user's copies, by their names
        {folders.folder / "bio.ini.BACKUP", fresh},
        {folders.folder / "bio.ini.Backup", fresh},
    };
    for (const auto& [path, text] : others) std::ofstream(path, std::ios::binary) << text;
    fs::create_symlink(folders.settings, folders.folder / "bio.ini.LinkXy");  // a link

    // The next start takes over the killed copy's lock, reads the file without a word (but for
    // an unusable one, which it keeps aside once more), and saves.
    const auto next = StartWriter(folders, 1990);
    EXPECT_TRUE(testing::EndedWith(next->Wait(), 0)) << next->AllText();
    const std::string said = next->AllText();
    const bool leftUnusable = kill.startsUnusable && !renamed;
    EXPECT_EQ(said.find("message:") != std::string::npos, leftUnusable) << said;
    if (leftUnusable) {
      EXPECT_NE(said.find("could not be used"), std::string::npos) << said;
      EXPECT_EQ(ReadAll(folders.folder / "bio.ini.bad.1"), kUnusable);
    }
    EXPECT_EQ(ReadAll(folders.settings), nextStart);
    // A random name that happens to be spelled as a word (one time in twenty) is left alone,
    // as the user's own copies above are.
    const std::string letters = leftover.filename().string().substr(std::string("bio.ini.").size());
    const bool asAWord =
        std::all_of(letters.begin(), letters.end(), ::islower) ||
        std::all_of(letters.begin(), letters.end(), ::isupper) ||
        (::isupper(letters.front()) && std::all_of(letters.begin() + 1, letters.end(), ::islower));
    EXPECT_EQ(fs::exists(leftover), !renamed && asAWord)
        << "the next start removed the killed save's file";
    for (const auto& [path, text] : others) EXPECT_EQ(ReadAll(path), text) << path;
    EXPECT_TRUE(fs::is_symlink(folders.folder / "bio.ini.LinkXy"));
  }
}

// On a file system without unnamed temporary files (O_TMPFILE refused, as a preloaded library
// makes it here) the unusable file is still kept aside whole under the first free name, through
// a named temporary file that is gone afterwards; an earlier copy is not replaced, and the
// settings are saved.
TEST(CrashSafety, WithoutUnnamedTemporaryFilesTheUnusableFileIsStillKeptWhole) {
  const SaveFolders folders;
  std::ofstream(folders.settings, std::ios::binary) << kUnusable;
  const std::string earlier = "an earlier kept copy\n";
  std::ofstream(folders.folder / "bio.ini.bad", std::ios::binary) << earlier;
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const auto writer =
      StartWriter(folders, 1985,
                  {std::string("LD_PRELOAD=") + VELLANOR_NO_TMPFILE_LIBRARY,
                   "ASAN_OPTIONS=" + (sanitizer ? std::string(sanitizer) + ":" : "") +
                       "verify_asan_link_order=0"});
  EXPECT_TRUE(testing::EndedWith(writer->Wait(), 0)) << writer->AllText();
  const std::string said = writer->AllText();
  EXPECT_NE(said.find("no-tmpfile refused " + folders.folder.string()), std::string::npos)
      << "the copy never asked for an unnamed file:\n"
      << said;
  EXPECT_NE(said.find((folders.folder / "bio.ini.bad.1").string()), std::string::npos) << said;
  EXPECT_EQ(ReadAll(folders.folder / "bio.ini.bad.1"), kUnusable);
  EXPECT_EQ(ReadAll(folders.folder / "bio.ini.bad"), earlier);
  EXPECT_EQ(ReadAll(folders.settings), FormatSettings(WithBirthYear(1985)));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folders.folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"bio.ini", "bio.ini.bad", "bio.ini.bad.1"}))
      << "nothing but the settings and the two copies is left";
}

TEST(CrashSafety, TheProgramsSaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  const SaveFolders folders;
  const fs::path& folder = folders.folder;
  const fs::path& settings = folders.settings;
  const std::string old = FormatSettings(DefaultSettings());
  constexpr int kNewYear = 1985;
  // The unusable file gives the defaults, so its save writes the same new text.
  const std::string fresh = FormatSettings(WithBirthYear(kNewYear));

  // How long a save takes from the test's side: from "saving" read to "saved" read; the
  // median of a few saves, so that one slow save on a busy machine does not stretch it. It only
  // spreads the kills: no check depends on where they land.
  std::vector<double> durations;
  for (int run = 0; run < 11; ++run) {
    std::ofstream(settings, std::ios::binary | std::ios::trunc) << (run % 2 ? kUnusable : old);
    const auto writer = StartWriter(folders, kNewYear);
    ASSERT_TRUE(writer->WaitForLine("saving"));
    const auto start = Clock::now();
    ASSERT_TRUE(writer->WaitForLine("saved"));
    durations.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    ASSERT_TRUE(testing::EndedWith(writer->Wait(), 0));
    ASSERT_EQ(ReadAll(settings), fresh);
    RemoveLeftovers(folder);
  }

  std::sort(durations.begin(), durations.end());
  const double measured = durations[durations.size() / 2];
  std::mt19937 random(20261215);
  std::uniform_real_distribution<double> offset(0.0, measured);
  constexpr int kKills = 200;
  int inside = 0, before = 0, after = 0, keptBad = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const bool startsBad = kill % 2 == 1;
    const std::string& first = startsBad ? kUnusable : old;
    std::ofstream(settings, std::ios::binary | std::ios::trunc) << first;
    const auto writer = StartWriter(folders, kNewYear);
    ASSERT_TRUE(writer->WaitForLine("saving")) << "kill " << kill << ": the writer did not start "
                                               << "(a lock left by the killed one not taken over?)";
    // The kill's moment, drawn at random: not a wait for anything.
    std::this_thread::sleep_for(std::chrono::duration<double>(offset(random)));
    writer->Signal(SIGSTOP);
    int status = 0;
    waitpid(writer->Pid(), &status, WUNTRACED);
    const bool stopped = WIFSTOPPED(status);
    const bool renamed = ReadAll(settings) == fresh;
    const bool temporary = stopped && SaveTemporaryPresent(writer->Pid(), folder);
    const bool finished = !stopped || writer->SaidAlready("saved");
    writer->Signal(SIGKILL);
    writer->Wait();

    if (temporary && !renamed) {
      ++inside;
    } else if (renamed || finished) {
      ++after;
    } else {
      ++before;
    }
    const std::string now = ReadAll(settings);
    ASSERT_TRUE(now == first || now == fresh) << "after kill " << kill << ": [" << now << "]";
    if (startsBad && now != first) {
      // The unusable bytes went somewhere before the file was replaced.
      bool found = false;
      for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        found = found || (name.rfind("bio.ini.bad", 0) == 0 && ReadAll(entry.path()) == kUnusable);
      }
      ASSERT_TRUE(found) << "after kill " << kill << " the unusable file was lost";
      ++keptBad;
    }
    RemoveLeftovers(folder);
  }
  // Where the kills landed depends on the machine; the kill inside the save, between the
  // finished temporary file and the rename, is made certain by the test above.
  std::printf(
      "crash-safety: %d kills of the program's save (measured save time %.2f ms); %d inside the "
      "save window (temporary file created, rename not done), %d before it, %d after it; the "
      "file was never torn or lost, and %d unusable files were kept aside whole\n",
      kKills, measured * 1000, inside, before, after, keptBad);
}

}  // namespace
}  // namespace vel
