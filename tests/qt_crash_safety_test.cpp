// SPDX-License-Identifier: GPL-3.0-or-later
// Kills the program's own save (the settings store over the Qt file services, as the exit runs
// it: the lock taken over from the copy killed before, an unusable file kept aside, the save)
// at random moments inside the save, and checks that the settings file is always one complete
// version or the other, and that an unusable file's bytes are never lost.
//
// No guessed delays: the writer says on a pipe when it is about to save and when it has saved.
// The save's length is measured first; each kill then lands at a random offset inside it. The
// writer is stopped before it is killed, so the test can see what the save had done by then.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <thread>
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

// The writer, saying on standard output when it is about to save and when it has saved.
std::unique_ptr<testing::ChildProcess> StartWriter(const fs::path& appFolder,
                                                   const fs::path& configHome, int year) {
  testing::ChildOptions options;
  options.args = {appFolder.string(), std::to_string(year)};
  options.env = {"XDG_CONFIG_HOME=" + configHome.string()};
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

TEST(CrashSafety, TheProgramsSaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  const fs::path root = fs::temp_directory_path() / ("vellanor-crash-" + std::to_string(getpid()));
  const fs::path folder = root / "app";
  const fs::path configHome = root / "config";
  fs::create_directories(folder);
  fs::create_directories(configHome);
  const fs::path settings = folder / "bio.ini";
  const std::string old = FormatSettings(DefaultSettings());
  const std::string unusable = "1,1,1990\r\nnot a date\r\n";
  constexpr int kNewYear = 1985;
  SettingsData saved = DefaultSettings();
  saved.birth = CalendarDate{7, 4, kNewYear};
  const std::string fresh = FormatSettings(saved);
  // The unusable file gives the defaults, so its save writes the same new text.

  // How long a save takes from the test's side: from "saving" read to "saved" read; the
  // median of a few saves, so that one slow save on a busy machine does not stretch it.
  std::vector<double> durations;
  for (int run = 0; run < 11; ++run) {
    std::ofstream(settings, std::ios::binary | std::ios::trunc) << (run % 2 ? unusable : old);
    const auto writer = StartWriter(folder, configHome, kNewYear);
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
    const std::string& first = startsBad ? unusable : old;
    std::ofstream(settings, std::ios::binary | std::ios::trunc) << first;
    const auto writer = StartWriter(folder, configHome, kNewYear);
    ASSERT_TRUE(writer->WaitForLine("saving")) << "kill " << kill << ": the writer did not start "
                                               << "(a lock left by the killed one not taken over?)";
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
        found = found || (name.rfind("bio.ini.bad", 0) == 0 && ReadAll(entry.path()) == unusable);
      }
      ASSERT_TRUE(found) << "after kill " << kill << " the unusable file was lost";
      ++keptBad;
    }
    RemoveLeftovers(folder);
  }
  fs::remove_all(root);
  std::printf(
      "crash-safety: %d kills of the program's save (measured save time %.2f ms); %d inside the "
      "save window (temporary file created, rename not done), %d before it, %d after it; the "
      "file was never torn or lost, and %d unusable files were kept aside whole\n",
      kKills, measured * 1000, inside, before, after, keptBad);
  // Kills really landed inside saves, so the checks above saw half-done saves.
  EXPECT_GT(inside, 0);
}

}  // namespace
}  // namespace vel
