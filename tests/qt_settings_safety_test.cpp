// SPDX-License-Identifier: GPL-3.0-or-later
// The settings survive a bad day, on the real program and the real file system: a full disk,
// a bio.ini that is no regular file, an unusable file with kept copies already beside it, two
// copies of the program at once, a lock left by a killed copy, signals while the box saying
// that the settings could not be saved is open, and output that cannot be written.
//
// The program runs as a child process (offscreen) from a temporary application folder holding
// a copy of it and its data files, marked as installed, so its settings live in a temporary
// configuration folder. Its warnings and errors reach standard error as well as a message box;
// the tests wait for those lines, for files to appear, or for the child to end, never for a
// guessed time. (VELLANOR_PROGRAM_UNDER_TEST runs another build of the program instead.)
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"

namespace vel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ChildOptions;
using testing::ChildProcess;
using testing::EndedWith;
using testing::KilledBy;

const std::string kSettings = "5,12,1990\r\n7,4,1985\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
const std::string kUnusable = "5,12,1990\r\nthis is not a date\r\n";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string ProgramUnderTest() {
  const char* other = std::getenv("VELLANOR_PROGRAM_UNDER_TEST");
  return other != nullptr && *other != '\0' ? other : std::string(VELLANOR_BINARY_DIR) + "vellanor";
}

// Polls a condition of the file system until it holds or the program is clearly hung.
template <typename Condition>
bool Eventually(Condition condition) {
  const auto end = std::chrono::steady_clock::now() + testing::kChildHangLimit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

class SettingsSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("vellanor-safety-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    for (const char* folder : {"app", "config/vellanor", "home", "runtime"}) {
      fs::create_directories(root_ / folder);
    }
    fs::permissions(root_ / "runtime", fs::perms::owner_all);
    program_ = (root_ / "app" / "vellanor").string();
    fs::copy_file(ProgramUnderTest(), program_);
    for (const char* name :
         {"bio.ini", "info.txt", "info.prt", "help.html", "icon.xpm", "logo.xpm"}) {
      fs::copy_file(std::string(VELLANOR_BINARY_DIR) + name, root_ / "app" / name);
    }
    WriteAll(root_ / "app" / "installed", "");
    env_ = {"XDG_CONFIG_HOME=" + (root_ / "config").string(), "HOME=" + (root_ / "home").string(),
            "XDG_RUNTIME_DIR=" + (root_ / "runtime").string(), "QT_QPA_PLATFORM=offscreen"};
  }
  void TearDown() override {
    if (!mounted_.empty()) umount2(mounted_.c_str(), MNT_DETACH);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  fs::path Settings() const { return root_ / "config" / "vellanor" / "bio.ini"; }
  fs::path Lock() const { return root_ / "config" / "vellanor" / "bio.ini.lock"; }
  std::unique_ptr<ChildProcess> Start(ChildOptions options = {}) {
    options.env.insert(options.env.begin(), env_.begin(), env_.end());
    return std::make_unique<ChildProcess>(program_, options);
  }
  // The names in the settings folder.
  std::vector<std::string> SettingsFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Settings().parent_path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root_;
  fs::path mounted_;  // a file system this test mounted, unmounted at its end
  std::string program_;
  std::vector<std::string> env_;
};

// A full disk at exit: the save fails, the old file stays whole, the user is told why. The
// unusable start-up file makes the program speak at once (its report), which is also its sign
// of being ready; the first SIGTERM closes that report, and the window then closes as on
// logout. The second SIGTERM, while the box about the failed save is open, ends it at once.
TEST_F(SettingsSafety, AFullDiskLeavesTheOldFileWholeAndIsToldAndSignalsEndTheBox) {
  WriteAll(Settings(), kUnusable);
  ChildOptions options;
  options.fileSizeLimit = 20;  // smaller than any settings file
  auto program = Start(options);
  ASSERT_TRUE(program->WaitForLine("could not be used")) << program->AllText();
  program->Signal(SIGTERM);
  ASSERT_TRUE(
      program->WaitForLine("could not be saved to " + Settings().string() + ": File too large"))
      << program->AllText();
  program->Signal(SIGTERM);
  EXPECT_TRUE(KilledBy(program->Wait(), SIGTERM)) << "a second signal ends the program at once";
  EXPECT_EQ(ReadAll(Settings()), kUnusable) << "the old file is whole";
  EXPECT_EQ(ReadAll(Settings().string() + ".bad"), kUnusable);
}

// The same on a real full file system: a small tmpfs, mounted in a mount namespace of this test
// program's own (nothing outside it sees the mount), holding the settings and then filled up.
TEST_F(SettingsSafety, ARealFullFileSystemLeavesTheOldFileWhole) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to mount a small file system (not root here)";
  if (unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    GTEST_SKIP() << "no private mount namespace can be made here: " << std::strerror(errno);
  }
  const fs::path config = root_ / "full";
  fs::create_directories(config);
  if (mount("tmpfs", config.c_str(), "tmpfs", 0, "size=16k") != 0) {
    GTEST_SKIP() << "a tmpfs could not be mounted: " << std::strerror(errno);
  }
  mounted_ = config;
  const fs::path settings = config / "vellanor" / "bio.ini";
  fs::create_directories(settings.parent_path());
  WriteAll(settings, kUnusable);
  {
    std::ofstream fill(config / "fill", std::ios::binary);
    const std::string block(1024, 'x');
    for (int i = 0; i < 64 && fill; ++i) fill << block << std::flush;
  }
  env_[0] = "XDG_CONFIG_HOME=" + config.string();
  auto program = Start();
  ASSERT_TRUE(program->WaitForLine("could not be used")) << program->AllText();
  program->Signal(SIGTERM);
  const bool told =
      program->WaitForLine("could not be saved to " + settings.string() + ": No space left");
  program->Signal(SIGTERM);
  program->Wait();
  EXPECT_TRUE(told) << program->AllText();
  EXPECT_EQ(ReadAll(settings), kUnusable) << "the old file is whole";
}

// bio.ini that is no regular file: reported once at start-up, never written through or
// replaced at exit, and the exit says where the settings could not go.
TEST_F(SettingsSafety, ABioIniThatIsNoRegularFileIsReportedAndNeverReplaced) {
  const fs::path elsewhere = root_ / "elsewhere";
  fs::create_directories(elsewhere);
  const fs::path fifo = elsewhere / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* what;
    void (*make)(const fs::path& settings, const fs::path& elsewhere);
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& s, const fs::path&) { fs::create_directory(s); }},
      {"a FIFO", [](const fs::path& s, const fs::path&) { ASSERT_EQ(mkfifo(s.c_str(), 0600), 0); }},
      {"a link to a FIFO",
       [](const fs::path& s, const fs::path& e) { fs::create_symlink(e / "fifo", s); }},
      // A device, opened by the program for reading only at most.
      {"a link to a device",
       [](const fs::path& s, const fs::path&) { fs::create_symlink("/dev/null", s); }},
      {"a link that leads nowhere",
       [](const fs::path& s, const fs::path& e) { fs::create_symlink(e / "missing", s); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Settings());
    c.make(Settings(), elsewhere);
    const fs::file_status before = fs::symlink_status(Settings());
    const fs::path target = fs::is_symlink(before) ? fs::read_symlink(Settings()) : fs::path();
    auto program = Start();
    ASSERT_TRUE(program->WaitForLine("cannot be used")) << program->AllText();
    program->Signal(SIGTERM);
    ASSERT_TRUE(program->WaitForLine("could not be saved: " + Settings().string()))
        << program->AllText();
    program->Signal(SIGTERM);
    program->Wait();
    const std::string errors = program->AllText();
    std::size_t reports = 0;
    for (std::size_t at = 0; (at = errors.find("cannot be used", at)) != std::string::npos; ++at) {
      ++reports;
    }
    EXPECT_EQ(reports, 1u) << errors;
    const fs::file_status after = fs::symlink_status(Settings());
    EXPECT_EQ(after.type(), before.type());
    if (fs::is_symlink(after)) {
      EXPECT_EQ(fs::read_symlink(Settings()), target);
    }
    EXPECT_FALSE(fs::exists(elsewhere / "missing"));
    EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);
    EXPECT_FALSE(fs::exists(Settings().string() + ".bad"));
  }
}

// People keep dotfiles as links: the link stays, its target is read and saved.
TEST_F(SettingsSafety, ALinkToARegularFileStaysALinkAndTheSaveGoesToItsTarget) {
  const fs::path dotfiles = root_ / "dotfiles";
  fs::create_directories(dotfiles);
  WriteAll(dotfiles / "bio.ini", "5, 12, 1990\r\n7, 4, 1985\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
  fs::create_symlink(dotfiles / "bio.ini", Settings());
  auto program = Start();
  ASSERT_TRUE(Eventually([&] { return fs::exists(dotfiles / "bio.ini.lock"); }));
  program->Signal(SIGTERM);
  EXPECT_TRUE(EndedWith(program->Wait(), 0)) << program->AllText();
  ASSERT_TRUE(fs::is_symlink(Settings()));
  EXPECT_EQ(fs::read_symlink(Settings()), dotfiles / "bio.ini");
  EXPECT_EQ(ReadAll(dotfiles / "bio.ini"), kSettings) << "written back in the written form";
}

// The kept copy of an unusable file never replaces an earlier one: the next free name is used
// and named.
TEST_F(SettingsSafety, AKeptBadCopyTakesTheNextFreeNameAndIsNamed) {
  WriteAll(Settings(), kUnusable);
  WriteAll(Settings().string() + ".bad", "the first bad file\r\n");
  WriteAll(Settings().string() + ".bad.1", "the second bad file\r\n");
  auto program = Start();
  ASSERT_TRUE(program->WaitForLine("will be kept as " + Settings().string() + ".bad.2."))
      << program->AllText();
  program->Signal(SIGTERM);  // closes the report; the window then closes and saves
  EXPECT_TRUE(EndedWith(program->Wait(), 0)) << program->AllText();
  EXPECT_EQ(ReadAll(Settings().string() + ".bad"), "the first bad file\r\n");
  EXPECT_EQ(ReadAll(Settings().string() + ".bad.1"), "the second bad file\r\n");
  EXPECT_EQ(ReadAll(Settings().string() + ".bad.2"), kUnusable);
  EXPECT_EQ(ReadAll(Settings()).substr(0, 10), "1,1,1990\r\n") << "the defaults were saved";
}

// One copy per settings file: a second start says so and ends without changing any file, also
// when the running copy's lock is old; a lock left by a killed copy is taken over.
TEST_F(SettingsSafety, ASecondCopyEndsWithoutChangingAnythingAndAStaleLockIsTakenOver) {
  WriteAll(Settings(), kSettings);
  auto first = Start();
  ASSERT_TRUE(Eventually([&] { return fs::exists(Lock()); }));
  // A lock held for a day is no stale lock while its program runs.
  fs::last_write_time(Lock(), fs::file_time_type::clock::now() - 24h);
  const std::vector<std::string> before = SettingsFolder();
  const auto modified = fs::last_write_time(Settings());

  auto second = Start();
  ASSERT_TRUE(second->WaitForLine("already running with the settings in " + Settings().string()))
      << second->AllText();
  second->Signal(SIGTERM);  // closes the box, as OK would
  EXPECT_TRUE(EndedWith(second->Wait(), 1)) << second->AllText();
  EXPECT_EQ(SettingsFolder(), before);
  EXPECT_EQ(ReadAll(Settings()), kSettings);
  EXPECT_EQ(fs::last_write_time(Settings()), modified);

  // The command-line chart only reads, and is not blocked.
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  ChildOptions chart;
  chart.args = {"--chart", "--start", "2024-01-01"};
  chart.stdoutFd = out[1];
  auto reader = Start(chart);
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(out[0]);
  EXPECT_TRUE(EndedWith(reader->Wait(), 0)) << reader->AllText();
  EXPECT_NE(text.find("Birth Date: May 12, 1990"), std::string::npos);

  // Killed, the first copy leaves its lock; the next start takes it over.
  first->Signal(SIGKILL);
  first->Wait();
  ASSERT_TRUE(fs::exists(Lock()));
  auto third = Start();
  ASSERT_TRUE(Eventually([&] {
    std::ifstream lock(Lock());
    long pid = 0;
    return (lock >> pid) && pid == third->Pid();
  })) << third->AllText();
  third->Signal(SIGTERM);
  EXPECT_TRUE(EndedWith(third->Wait(), 0)) << third->AllText();
  EXPECT_EQ(ReadAll(Settings()), kSettings);
  EXPECT_FALSE(fs::exists(Lock())) << "the lock goes with the program";
}

// --chart, --help and --version: output that cannot be written is said in one line and gives
// status 1; a reader that closed the pipe early ends the output quietly.
TEST_F(SettingsSafety, OutputThatCannotBeWrittenIsSaidAndAClosedPipeIsQuiet) {
  WriteAll(Settings(), kSettings);
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--chart"}, {"--help"}, {"--version"}}) {
    SCOPED_TRACE(args.front());
    // A file that cannot grow, as on a full disk, and a closed standard output.
    const fs::path output = root_ / "output";
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ChildOptions full;
    full.args = args;
    full.stdoutFd = file;
    full.fileSizeLimit = 4;
    auto onFull = Start(full);
    close(file);
    EXPECT_TRUE(EndedWith(onFull->Wait(), 1));
    EXPECT_NE(onFull->AllText().find("vellanor: the output could not be written: "),
              std::string::npos)
        << onFull->AllText();
    ChildOptions closed;
    closed.args = args;
    closed.closeStdout = true;
    auto onClosed = Start(closed);
    EXPECT_TRUE(EndedWith(onClosed->Wait(), 1));
    const std::string said = onClosed->AllText();
    EXPECT_NE(said.find("vellanor: the output could not be written: "), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    close(pipeFds[0]);  // the reader has gone before the first byte
    ChildOptions gone;
    gone.args = args;
    gone.stdoutFd = pipeFds[1];
    auto toGone = Start(gone);
    close(pipeFds[1]);
    const auto status = toGone->Wait();
    EXPECT_TRUE(EndedWith(status, 0)) << "no SIGPIPE, no core";
    EXPECT_EQ(toGone->AllText(), "");
  }
}

// A mistyped option or a stray argument never opens the window: "unknown option", the usage
// and status 2, with or without a display.
TEST_F(SettingsSafety, AnUnknownOptionGivesTheUsageAndStatusTwoWithOrWithoutADisplay) {
  WriteAll(Settings(), kSettings);
  for (const bool display : {true, false}) {
    for (const char* arg : {"--chrt", "notes.txt"}) {
      SCOPED_TRACE(std::string(arg) + (display ? " with a display" : " without one"));
      ChildOptions options;
      options.args = {arg};
      options.display = display;
      auto program = Start(options);
      const auto status = program->Wait();
      const std::string said = program->AllText();
      EXPECT_TRUE(EndedWith(status, 2)) << said;
      EXPECT_NE(said.find("unknown option '" + std::string(arg) + "'"), std::string::npos) << said;
      EXPECT_NE(said.find("Usage: vellanor "), std::string::npos) << said;
    }
  }
  EXPECT_FALSE(fs::exists(Lock()));
  EXPECT_EQ(ReadAll(Settings()), kSettings);
}

}  // namespace
}  // namespace vel
