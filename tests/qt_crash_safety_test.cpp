// SPDX-License-Identifier: GPL-3.0-or-later
// Kills a process at random moments while it saves the settings file and checks that the file
// is always one complete version or the other, never a torn or empty one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "app/settings_file.h"

namespace vel {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(CrashSafety, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vellanor-crash-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path settings = folder / "bio.ini";
  SettingsData second = DefaultSettings();
  second.birth = CalendarDate{7, 4, 1985};
  second.recent[0] = second.birth;
  second.recent[1] = CalendarDate{12, 31, 2200};
  const std::string first = FormatSettings(DefaultSettings());
  const std::string other = FormatSettings(second);
  std::ofstream(settings, std::ios::binary) << first;

  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> microseconds(200, 20000);
  constexpr int kKills = 200;
  int seenFirst = 0, seenOther = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string writer = std::string(VELLANOR_BINARY_DIR) + "settings_writer";
      execl(writer.c_str(), writer.c_str(), settings.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
    const std::string now = ReadAll(settings);
    ASSERT_TRUE(now == first || now == other) << "after kill " << kill << ": [" << now << "]";
    (now == first ? seenFirst : seenOther) += 1;
  }
  std::filesystem::remove_all(folder);
  std::printf("crash-safety: %d kills while saving; the file was always whole (%d old, %d new)\n",
              kKills, seenFirst, seenOther);
  // Both versions were really written while being killed, so the kills hit real saves.
  EXPECT_GT(seenFirst, 0);
  EXPECT_GT(seenOther, 0);
}

}  // namespace
}  // namespace vel
