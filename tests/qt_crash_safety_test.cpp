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
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "app/settings_file.h"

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

// The writer, started with its standard output on a pipe.
struct Writer {
  pid_t pid = -1;
  int out = -1;

  Writer(const fs::path& appFolder, const fs::path& configHome, int year) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(pipeFds[1], STDOUT_FILENO);
      setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
      const std::string writer = std::string(VELLANOR_BINARY_DIR) + "settings_writer";
      const std::string birthYear = std::to_string(year);
      execl(writer.c_str(), writer.c_str(), appFolder.c_str(), birthYear.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeFds[1]);
    out = pipeFds[0];
  }
  ~Writer() {
    if (out >= 0) close(out);
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }

  // Reads until a line equal to expected arrives (true) or the writer ends (false).
  bool WaitForLine(const std::string& expected) {
    std::string line;
    char c = 0;
    while (read(out, &c, 1) == 1) {
      if (c != '\n') {
        line += c;
        continue;
      }
      if (line == expected) return true;
      line.clear();
    }
    return false;
  }
  // Whether the line arrived already, without waiting.
  bool SaidAlready(const std::string& expected) {
    std::string text;
    pollfd ready{out, POLLIN, 0};
    char buffer[256];
    while (poll(&ready, 1, 0) == 1) {
      const ssize_t got = read(out, buffer, sizeof buffer);
      if (got <= 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
    }
    return text.find(expected + "\n") != std::string::npos;
  }
  int Wait() {
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }
};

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
    Writer writer(folder, configHome, kNewYear);
    ASSERT_TRUE(writer.WaitForLine("saving"));
    const auto start = Clock::now();
    ASSERT_TRUE(writer.WaitForLine("saved"));
    durations.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    ASSERT_EQ(writer.Wait(), 0);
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
    Writer writer(folder, configHome, kNewYear);
    ASSERT_TRUE(writer.WaitForLine("saving")) << "kill " << kill << ": the writer did not start "
                                              << "(a lock left by the killed one not taken over?)";
    std::this_thread::sleep_for(std::chrono::duration<double>(offset(random)));
    ::kill(writer.pid, SIGSTOP);
    int status = 0;
    waitpid(writer.pid, &status, WUNTRACED);
    const bool stopped = WIFSTOPPED(status);
    const bool renamed = ReadAll(settings) == fresh;
    const bool temporary = stopped && SaveTemporaryPresent(writer.pid, folder);
    const bool finished = !stopped || writer.SaidAlready("saved");
    ::kill(writer.pid, SIGKILL);
    writer.Wait();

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
