// SPDX-License-Identifier: GPL-3.0-or-later
// The settings survive a bad day, on the real program and the real file system: a full disk,
// a bio.ini that is no regular file, an unusable file with kept copies already beside it, two
// copies of the program at once, a lock left by a killed copy, signals while a box is open, and
// output that cannot be written. Then one table per theme: paths (a folder name that is not
// UTF-8, odd XDG_CONFIG_HOME values, no HOME), kept copies, locks, links, file size limits and
// signals. Cases that need a second user run the program as nobody when the tests run as root,
// and are skipped, saying why, otherwise.
//
// The program runs as a child process (offscreen) from a temporary application folder holding
// a copy of it and its data files, marked as installed, so its settings live in a temporary
// configuration folder. Its warnings and errors reach standard error as well as a message box;
// the tests wait for those lines, for files to appear, or for the child to end, never for a
// guessed time. (VELLANOR_PROGRAM_UNDER_TEST runs another build of the program instead.)
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/qt_termination.h"
#include "support/child_process.h"
#include "support/qt_app_fixture.h"

namespace vel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ChildOptions;
using testing::ChildProcess;
using testing::EndedWith;
using testing::KilledBy;

const std::string kSettings = "5,12,1990\r\n7,4,1985\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
const std::string kUnusable = "5,12,19x0\r\nthis is not a date\r\n";
// Fits under a file size limit of 20 bytes, which no settings file written back does.
const std::string kSmallUnusable = "x\r\n";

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

// A second user for the cases that need one: nobody.
std::optional<testing::ChildUser> Nobody() {
  const passwd* user = getpwnam("nobody");
  if (user == nullptr) return std::nullopt;
  return testing::ChildUser{user->pw_uid, user->pw_gid};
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

// A file size limit as small as a full disk: the lock cannot be written, so the run does not
// save, the old file stays whole, and the user is told why. The unusable start-up file makes the
// program speak at once (its report; its copy is small enough to be kept), which is also its
// sign of being ready. One SIGTERM closes that report, and the window then closes as on logout:
// the unsaved settings are said on standard error, no box waits for an answer, and the exit
// status says that the settings were not saved.
TEST_F(SettingsSafety, AFullDiskLeavesTheOldFileWholeAndIsToldAndOneSignalEndsTheProgram) {
  WriteAll(Settings(), kSmallUnusable);
  ChildOptions options;
  options.fileSizeLimit = 20;  // smaller than any settings file
  auto program = Start(options);
  ASSERT_TRUE(program->WaitForLine("could not be used")) << program->AllText();
  program->Signal(SIGTERM);
  EXPECT_TRUE(EndedWith(program->Wait(), 1)) << program->AllText();
  EXPECT_NE(program->AllText().find(
                "The settings were not saved: their lock " + Lock().string() +
                " could not be written when Vellanor started ("
                "the file would be larger than the file size limit allows (ulimit -f))"),
            std::string::npos)
      << program->AllText();
  EXPECT_EQ(ReadAll(Settings()), kSmallUnusable) << "the old file is whole";
  EXPECT_EQ(ReadAll(Settings().string() + ".bad"), kSmallUnusable);
  EXPECT_FALSE(fs::exists(Lock()));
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
  // Whether the full disk stopped the kept copy or the save itself, nothing was saved over it.
  EXPECT_TRUE(EndedWith(program->Wait(), 1)) << program->AllText();
  EXPECT_NE(program->AllText().find("No space left on device"), std::string::npos)
      << program->AllText();
  EXPECT_EQ(ReadAll(settings), kUnusable) << "the old file is whole";
}

// bio.ini that is no regular file: reported once at start-up, never written through or
// replaced at exit, and the exit says where the settings could not go. Nothing is made for it:
// no lock beside it or beside where its link leads (the program's tests once left
// /dev/null.lock behind). One signal ends the program, and its status says nothing was saved.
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
  // A program that makes a lock beside a link's target would leave /dev/null.lock; it is not left
  // on the machine, even when a check below ends the test early.
  struct DeviceLock {
    bool before = fs::exists("/dev/null.lock");
    ~DeviceLock() {
      std::error_code ignored;
      if (!before) fs::remove("/dev/null.lock", ignored);
    }
  } deviceLock;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Settings());
    c.make(Settings(), elsewhere);
    const fs::file_status before = fs::symlink_status(Settings());
    const fs::path target = fs::is_symlink(before) ? fs::read_symlink(Settings()) : fs::path();
    // A lock someone else left beside the target (another program's /dev/null.lock) stays as
    // it was; none is made.
    const fs::path targetLock = target.string() + ".lock";
    std::error_code none;
    const auto lockTime = fs::last_write_time(targetLock, none);
    const bool lockBefore = !target.empty() && !none;
    auto program = Start();
    ASSERT_TRUE(program->WaitForLine("cannot be used")) << program->AllText();
    program->Signal(SIGTERM);
    EXPECT_TRUE(EndedWith(program->Wait(), 1)) << program->AllText();
    const std::string errors = program->AllText();
    EXPECT_NE(errors.find("could not be saved: " + Settings().string()), std::string::npos)
        << errors;
    EXPECT_EQ(SettingsFolder(), std::vector<std::string>{"bio.ini"}) << "no lock, no kept copy";
    if (lockBefore) {
      EXPECT_EQ(fs::last_write_time(targetLock, none), lockTime);
    } else if (!target.empty()) {
      EXPECT_FALSE(fs::exists(targetLock));
    }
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

// The signals a program started with nohup (or in the background by a script) was told to
// ignore stay ignored; the others end it with its settings saved. Read from the kernel's own
// account of the running program, once it has taken its lock (after its signals are set up).
TEST_F(SettingsSafety, SignalsIgnoredAtStartStayIgnored) {
  const auto masks = [](pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::map<std::string, unsigned long long> found;
    for (std::string line; std::getline(status, line);) {
      for (const char* name : {"SigIgn:", "SigCgt:"}) {
        if (line.rfind(name, 0) == 0) found[name] = std::stoull(line.substr(7), nullptr, 16);
      }
    }
    return found;
  };
  const auto bit = [](int signal) { return 1ULL << (signal - 1); };
  struct Case {
    const char* what;
    std::vector<int> ignored;
  };
  const Case cases[] = {
      {"nothing ignored", {}}, {"nohup", {SIGHUP}}, {"a background job", {SIGINT}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(Lock());
    ChildOptions options;
    options.ignoredSignals = c.ignored;
    auto program = Start(options);
    ASSERT_TRUE(Eventually([&] { return fs::exists(Lock()); })) << program->AllText();
    auto found = masks(program->Pid());
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
      const bool ignored = std::find(c.ignored.begin(), c.ignored.end(), signal) != c.ignored.end();
      EXPECT_EQ((found["SigIgn:"] & bit(signal)) != 0, ignored) << "signal " << signal;
      EXPECT_EQ((found["SigCgt:"] & bit(signal)) != 0, !ignored) << "signal " << signal;
    }
    program->Signal(SIGTERM);
    EXPECT_TRUE(EndedWith(program->Wait(), 0)) << program->AllText();
  }
}

// The kept copy of an unusable file never replaces an earlier one: the next free name is used,
// and the name said is the name it has.
TEST_F(SettingsSafety, AKeptBadCopyTakesTheNextFreeNameAndIsNamed) {
  WriteAll(Settings(), kUnusable);
  WriteAll(Settings().string() + ".bad", "the first bad file\r\n");
  WriteAll(Settings().string() + ".bad.1", "the second bad file\r\n");
  auto program = Start();
  ASSERT_TRUE(program->WaitForLine("is kept as " + Settings().string() + ".bad.2."))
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
  // One line on standard error, the box's paragraphs a space apart.
  EXPECT_NE(second->AllText().find(Settings().string() + ". This copy ends without changing them"),
            std::string::npos)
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

// A display that cannot be reached (none set, a wrong or stale DISPLAY, a WAYLAND_DISPLAY with
// no compositor behind it) is said in one line that names it, with status 1: no abort, no core,
// no lock. The chart needs no display and still runs.
TEST_F(SettingsSafety, NoDisplayIsSaidByNameWithStatusOne) {
  WriteAll(Settings(), kSettings);
  // A socket that nobody listens on any more: a compositor that has gone.
  const fs::path stale = root_ / "runtime" / "wayland-stale";
  {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, stale.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(fd);
  }
  // A display number with no X server: the highest one a socket name can have is never used.
  const struct {
    const char* what;
    std::vector<std::string> env;
    const char* named;
  } cases[] = {
      {"nothing set", {"DISPLAY=", "WAYLAND_DISPLAY="}, "DISPLAY is not set"},
      {"no X server there", {"DISPLAY=:65535", "WAYLAND_DISPLAY="}, "DISPLAY=:65535: "},
      {"no X server there, xcb asked for",
       {"DISPLAY=:65535.0", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=xcb"},
       "DISPLAY=:65535.0: "},
      {"a stale compositor",
       {"DISPLAY=", "WAYLAND_DISPLAY=wayland-stale"},
       "WAYLAND_DISPLAY=wayland-stale: "},
      {"a compositor that was never there",
       {"DISPLAY=", "WAYLAND_DISPLAY=wayland-77"},
       "WAYLAND_DISPLAY=wayland-77: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChildOptions options;
    options.env = {"QT_QPA_PLATFORM="};
    options.env.insert(options.env.end(), c.env.begin(), c.env.end());
    auto program = Start(options);
    const std::optional<int> status = program->Wait();
    const std::string said = program->AllText();
    EXPECT_TRUE(EndedWith(status, 1)) << said;
    EXPECT_NE(said.find("vellanor: no display found ("), std::string::npos) << said;
    EXPECT_NE(said.find(c.named), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_FALSE(fs::exists(Lock()));
  }
  ChildOptions chart;
  chart.args = {"--chart"};
  chart.env = {"QT_QPA_PLATFORM=", "DISPLAY=:65535", "WAYLAND_DISPLAY="};
  chart.stdoutFd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  auto reader = Start(chart);
  close(chart.stdoutFd);
  EXPECT_TRUE(EndedWith(reader->Wait(), 0)) << reader->AllText();
  EXPECT_EQ(ReadAll(Settings()), kSettings);
}

// A display that is there but turns the program away (an X server that wants a cookie the
// program does not have, as after su or sudo): still one line naming it and status 1, no abort
// and no core, no lock.
TEST_F(SettingsSafety, ADisplayThatRefusesTheConnectionIsSaidByNameWithStatusOne) {
  for (const char* tool : {"/usr/bin/Xvfb", "/usr/bin/xauth"}) {
    if (access(tool, X_OK) != 0) GTEST_SKIP() << "needs " << tool;
  }
  WriteAll(Settings(), kSettings);
  // The server takes only clients that show this cookie.
  const fs::path serverCookies = root_ / "server-cookies";
  ChildOptions cookie;
  cookie.args = {
      "-f", serverCookies.string(), "add", ":0", ".", "0123456789abcdef0123456789abcdef"};
  ASSERT_TRUE(EndedWith(ChildProcess("/usr/bin/xauth", cookie).Wait(), 0));
  ChildOptions server;
  server.args = {"-displayfd", "1", "-auth", serverCookies.string(), "-nolisten", "tcp"};
  server.watchOutput = true;
  ChildProcess xvfb("/usr/bin/Xvfb", server);
  ASSERT_TRUE(xvfb.WaitForLine("")) << xvfb.AllText();
  std::string number = xvfb.AllText();
  number.erase(number.find_last_not_of("\n") + 1);
  ChildOptions options;
  options.env = {"QT_QPA_PLATFORM=", "DISPLAY=:" + number,
                 "WAYLAND_DISPLAY=", "XAUTHORITY=" + (root_ / "no-cookies").string()};
  auto program = Start(options);
  const std::optional<int> status = program->Wait();
  const std::string said = program->AllText();
  EXPECT_TRUE(EndedWith(status, 1)) << said;
  EXPECT_NE(said.find("vellanor: no display found (DISPLAY=:" + number + ": "), std::string::npos)
      << said;
  EXPECT_EQ(said.find("Reinstalling"), std::string::npos) << said;
  // The server's own reason is inside that line, not a line of its own before it.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_FALSE(fs::exists(Lock()));
  EXPECT_EQ(ReadAll(Settings()), kSettings);
}

// An X server that is stopped (SIGSTOP) still takes the connection, in the kernel, but never
// answers it: start-up gives up after its deadline with one line that names the display and says
// it did not answer, and status 1, instead of waiting for ever. No lock is left.
TEST_F(SettingsSafety, AStoppedXServerIsSaidByNameWithStatusOneInsteadOfAHang) {
  if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "needs /usr/bin/Xvfb";
  WriteAll(Settings(), kSettings);
  ChildOptions server;
  server.args = {"-displayfd", "1", "-nolisten", "tcp"};
  server.watchOutput = true;
  ChildProcess xvfb("/usr/bin/Xvfb", server);
  ASSERT_TRUE(xvfb.WaitForLine("")) << xvfb.AllText();
  std::string number = xvfb.AllText();
  number.erase(number.find_last_not_of("\n") + 1);
  xvfb.Signal(SIGSTOP);
  ChildOptions options;
  options.env = {"QT_QPA_PLATFORM=", "DISPLAY=:" + number, "WAYLAND_DISPLAY="};
  auto program = Start(options);
  // The program's deadline is well inside the hang limit of this wait.
  const std::optional<int> status = program->Wait();
  const std::string said = program->AllText();
  xvfb.Signal(SIGCONT);
  EXPECT_TRUE(EndedWith(status, 1)) << said;
  EXPECT_NE(said.find("vellanor: no display found (DISPLAY=:" + number +
                      ": the X server did not answer in "),
            std::string::npos)
      << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_FALSE(fs::exists(Lock()));
  EXPECT_EQ(ReadAll(Settings()), kSettings);
}

// A display server that dies under the running program (a real X server, Xvfb, killed): the
// settings are still saved and the lock goes before the program ends, with status 1 and one
// line that says so in place of Qt's own warning.
TEST_F(SettingsSafety, ADisplayServerThatDiesStillSavesAndRemovesTheLock) {
  for (const char* tool : {"/usr/bin/Xvfb", "/usr/bin/xdotool"}) {
    if (access(tool, X_OK) != 0) GTEST_SKIP() << "needs " << tool;
  }
  ChildOptions server;
  // The server writes its display number once it takes connections.
  server.args = {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "800x600x24"};
  server.watchOutput = true;
  ChildProcess xvfb("/usr/bin/Xvfb", server);
  ASSERT_TRUE(xvfb.WaitForLine("")) << xvfb.AllText();
  std::string number = xvfb.AllText();
  number.erase(number.find_last_not_of("\n") + 1);
  const std::string display = "DISPLAY=:" + number;
  ChildOptions options;
  options.env = {"QT_QPA_PLATFORM=", display, "WAYLAND_DISPLAY="};
  auto program = Start(options);  // a first run: no settings file yet
  // The window is on the display once xdotool finds it (and ends).
  ChildOptions find;
  find.args = {"search", "--sync", "--onlyvisible", "--pid", std::to_string(program->Pid())};
  find.env = {display};
  ASSERT_TRUE(EndedWith(ChildProcess("/usr/bin/xdotool", find).Wait(), 0)) << program->AllText();
  ASSERT_TRUE(fs::exists(Lock()));
  xvfb.Signal(SIGKILL);
  EXPECT_TRUE(EndedWith(program->Wait(), 1)) << program->AllText();
  const std::string said = program->AllText();
  EXPECT_NE(said.find("vellanor: the connection to the display was lost"), std::string::npos)
      << said;
  EXPECT_NE(said.find("the settings were saved"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(ReadAll(Settings()), "1,1,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
  EXPECT_FALSE(fs::exists(Lock()));
}

// The identity of a file on disk.
std::pair<dev_t, ino_t> Inode(const fs::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return {0, 0};
  return {status.st_dev, status.st_ino};
}

// The program's folder, found by its path's bytes: a copy in a folder whose name is not UTF-8
// reads the first-run file beside it (not one in /) and, since Qt cannot save under such a
// name, says so and keeps its settings in the configuration folder. A relative XDG_CONFIG_HOME
// is ignored, as the XDG rules ask: the settings go to ~/.config/vellanor, nothing is made in the
// working folder.
TEST_F(SettingsSafety, PathsTheProgramsFolderByItsBytesAndTheConfigurationFolder) {
  const fs::path home = root_ / "home";
  const fs::path work = root_ / "work";
  fs::create_directories(work);
  const fs::path inHome = home / ".config" / "vellanor" / "bio.ini";
  struct Case {
    const char* what;
    std::string xdgConfigHome;  // empty: as the fixture sets it
    bool oddFolder;             // the program in a folder named caf\xe9
    fs::path expected;          // where the settings are saved
    const char* said;           // a start-up line; empty: the lock is the sign of being ready
  };
  const std::string firstRun = "3,4,1977\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
  const Case cases[] = {
      {"a folder name that is not valid UTF-8", "", true, Settings(), "not valid UTF-8"},
      {"a relative XDG_CONFIG_HOME", "XDG_CONFIG_HOME=cfg", false, inHome, ""},
      {"an XDG_CONFIG_HOME starting with ~", "XDG_CONFIG_HOME=~/cfg", false, inHome, ""},
  };
  // A program that takes / for its folder leaves traces there; they are not left on the machine,
  // even when a check below ends the test early.
  struct RootTraces {
    bool before = fs::exists("/bio.ini") || fs::exists("/bio.ini.lock");
    ~RootTraces() {
      if (before) return;
      std::error_code ignored;
      for (const char* trace : {"/bio.ini", "/bio.ini.lock", "/bio.ini.bad"}) {
        fs::remove(trace, ignored);
      }
    }
  } rootTraces;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root_ / "config" / "vellanor");
    fs::remove_all(home / ".config");
    std::string program = program_;
    if (c.oddFolder) {
      const fs::path odd = root_ / "caf\xe9";
      fs::create_directories(odd);
      for (const auto& entry : fs::directory_iterator(root_ / "app")) {
        if (entry.path().filename() != "installed") {
          fs::copy_file(entry.path(), odd / entry.path().filename(),
                        fs::copy_options::overwrite_existing);
        }
      }
      WriteAll(odd / "bio.ini", firstRun);
      program = (odd / "vellanor").string();
    } else {
      WriteAll(root_ / "app" / "bio.ini", firstRun);
    }
    std::vector<std::string> env = env_;
    if (!c.xdgConfigHome.empty()) env[0] = c.xdgConfigHome;
    ChildOptions options;
    options.env = env;
    options.folder = work.string();
    ChildProcess child(program, options);
    if (*c.said != '\0') {
      ASSERT_TRUE(child.WaitForLine(c.said)) << child.AllText();
    } else {
      ASSERT_TRUE(Eventually([&] { return fs::exists(c.expected.string() + ".lock"); }))
          << child.AllText();
    }
    child.Signal(SIGTERM);
    EXPECT_TRUE(EndedWith(child.Wait(), 0)) << child.AllText();
    EXPECT_EQ(ReadAll(c.expected), firstRun) << "the first-run file beside the program was read";
    EXPECT_TRUE(fs::is_empty(work)) << "nothing is made in the working folder";
    if (c.oddFolder) {
      EXPECT_FALSE(fs::exists(root_ / "caf\xe9" / "bio.ini.lock"));
      EXPECT_EQ(ReadAll(root_ / "caf\xe9" / "bio.ini"), firstRun);
    }
    if (!rootTraces.before) {
      EXPECT_FALSE(fs::exists("/bio.ini")) << "nothing is made in /";
      EXPECT_FALSE(fs::exists("/bio.ini.lock"));
    }
  }
}

// Without HOME the settings go to the home folder the system has for the user, and every
// message names a real path: for nobody that is /nonexistent, where nothing can be saved.
TEST_F(SettingsSafety, PathsWithoutHomeTheUsersOwnHomeFolderIsNamed) {
  const std::optional<testing::ChildUser> nobody = Nobody();
  if (geteuid() != 0 || !nobody) GTEST_SKIP() << "needs root, to run the program as nobody";
  const passwd* entry = getpwuid(nobody->uid);
  ASSERT_NE(entry, nullptr);
  const std::string home = entry->pw_dir;
  if (fs::exists(home)) GTEST_SKIP() << "nobody's home folder " << home << " exists here";
  fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
  const fs::path runtime = root_ / "runtime-nobody";
  fs::create_directories(runtime);
  ASSERT_EQ(chown(runtime.c_str(), nobody->uid, nobody->gid), 0);
  fs::permissions(runtime, fs::perms::owner_all);
  WriteAll(root_ / "app" / "bio.ini", kSmallUnusable);  // speaks at start-up: the sign of ready
  env_[2] = "XDG_RUNTIME_DIR=" + runtime.string();
  ChildOptions options;
  options.unset = {"HOME", "XDG_CONFIG_HOME"};
  options.user = nobody;
  options.folder = root_.string();
  auto program = Start(options);
  ASSERT_TRUE(program->WaitForLine("could not be used")) << program->AllText();
  program->Signal(SIGTERM);
  EXPECT_TRUE(EndedWith(program->Wait(), 1)) << program->AllText();
  // The program's own lines, not the toolkit's.
  std::string errors;
  std::istringstream all(program->AllText());
  for (std::string line; std::getline(all, line);) {
    if (line.rfind("vellanor: ", 0) == 0) errors += line + '\n';
  }
  EXPECT_NE(errors.find(home + "/.config/vellanor/bio.ini.lock could not be written (its folder " +
                        home + "/.config/vellanor could not be made)"),
            std::string::npos)
      << errors;
  EXPECT_EQ(errors.find("//"), std::string::npos) << errors;
  EXPECT_EQ(errors.find(".."), std::string::npos) << "no doubled full stop: " << errors;
  EXPECT_EQ(errors.find("The file there was left as it was"), std::string::npos)
      << "there was no file: " << errors;
  EXPECT_FALSE(fs::exists(home));
}

// A kept copy is a file of its own, holding the whole original: also when the save after it
// fails (a file size limit), and when the file held more than the program uses or a value it
// changes. Each is said at start-up, with the name the copy has.
TEST_F(SettingsSafety, KeptCopiesAreWholeIndependentFilesOfEverythingNotUsed) {
  const std::string big = kSettings + std::string(1 << 20, 'x') + "\r\n";
  struct Case {
    const char* what;
    std::string original;
    std::optional<rlim_t> fileSizeLimit;
    const char* said;     // at start-up
    std::string written;  // bio.ini afterwards
  };
  const std::string clamped = "2,28,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
  const std::string defaults = "1,1,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
  const Case cases[] = {
      {"a save that fails after the copy", kSmallUnusable, 20, "is kept as", kSmallUnusable},
      {"a sixth line", kSettings + "my notes: keep me\r\n", {}, "from line 6 on", kSettings},
      {"a sixteenth number",
       kSettings.substr(0, kSettings.size() - 2) + ",5\r\n",
       {},
       "more than the fifteen numbers",
       kSettings},
      {"two files run together", kSettings + kSettings, {}, "from line 6 on", kSettings},
      {"a day past the end of its month",
       "2,30,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n",
       {},
       "lies past the end of its month, so 2,28,1990 is used",
       clamped},
      {"a recent date that is left out",
       "5,12,1990\r\n13,1,1990\r\n7,4,1985\r\n0,0,0\r\n0,0,0\r\n",
       {},
       "13,1,1990 is not a date (there is no month 13) and is left out",
       kSettings},
      {"a file larger than 64 KiB", big, {}, "larger than 64 KiB", defaults},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Settings().parent_path());
    fs::create_directories(Settings().parent_path());
    WriteAll(Settings(), c.original);
    ChildOptions options;
    options.fileSizeLimit = c.fileSizeLimit;
    auto program = Start(options);
    ASSERT_TRUE(program->WaitForLine(c.said)) << program->AllText();
    const std::string errors = program->AllText();
    EXPECT_NE(errors.find("is kept as " + Settings().string() + ".bad."), std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("birth dates in the file are kept"), std::string::npos) << errors;
    program->Signal(SIGTERM);
    EXPECT_TRUE(EndedWith(program->Wait(), c.fileSizeLimit ? 1 : 0)) << program->AllText();
    const fs::path kept = Settings().string() + ".bad";
    EXPECT_TRUE(ReadAll(kept) == c.original) << "the whole original is kept";
    EXPECT_TRUE(ReadAll(Settings()) == c.written);
    EXPECT_NE(Inode(kept), Inode(Settings())) << "a file of its own";
    // Repaired in place, as with an editor: the kept copy stays as it was.
    std::ofstream(Settings(), std::ios::binary | std::ios::app) << "repaired";
    EXPECT_TRUE(ReadAll(kept) == c.original);
    EXPECT_FALSE(fs::exists(Lock()));
  }
}

// A bio.ini of gigabytes is no settings file: it is neither read nor copied, only renamed to the
// first free kept name, the same file (its inode), whole, and the message says so. A sparse file
// of 2 GiB costs no disk; the file size limit makes a copy of it fail at once instead of
// filling the disk.
TEST_F(SettingsSafety, AFileOfGigabytesIsMovedAsideUnreadNeverCopied) {
  WriteAll(Settings(), kSettings);
  constexpr std::uintmax_t kHuge = std::uintmax_t{2} << 30;
  fs::resize_file(Settings(), kHuge);
  const auto original = Inode(Settings());
  WriteAll(Settings().string() + ".bad", "an earlier kept file\r\n");
  ChildOptions options;
  options.fileSizeLimit = 1 << 20;
  auto program = Start(options);
  ASSERT_TRUE(program->WaitForLine("larger than 64 KiB")) << program->AllText();
  const fs::path kept = Settings().string() + ".bad.1";
  EXPECT_NE(program->AllText().find("moved aside as it was: it is kept as " + kept.string() + "."),
            std::string::npos)
      << program->AllText();
  program->Signal(SIGTERM);
  EXPECT_TRUE(EndedWith(program->Wait(), 0)) << program->AllText();
  EXPECT_EQ(Inode(kept), original) << "renamed, not copied";
  EXPECT_EQ(fs::file_size(kept), kHuge);
  EXPECT_EQ(ReadAll(Settings().string() + ".bad"), "an earlier kept file\r\n");
  EXPECT_EQ(ReadAll(Settings()).substr(0, 10), "1,1,1990\r\n") << "the defaults were saved";
  EXPECT_EQ(SettingsFolder(),
            (std::vector<std::string>{"bio.ini", "bio.ini.bad", "bio.ini.bad.1"}));
}

// The access ACL of a file as the kernel keeps it; empty when it has none.
std::string AccessAcl(const fs::path& path) {
  std::string acl(1024, '\0');
  const ssize_t got = getxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size());
  acl.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return acl;
}

// An access ACL in the kernel's form (version 2, then tag, permissions and id of each entry):
// the owner reads and writes, the user nobody and the group read, nobody else anything.
std::string AclForNobody(uid_t nobody) {
  std::string acl;
  const auto put = [&acl](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) acl += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  constexpr std::uint32_t kNoId = 0xffffffff;
  put(2, 4);
  const std::uint32_t entries[][3] = {
      {0x01, 6, kNoId}, {0x02, 4, nobody}, {0x04, 4, kNoId}, {0x10, 4, kNoId}, {0x20, 0, kNoId}};
  for (const auto& entry : entries) {
    put(entry[0], 2);
    put(entry[1], 2);
    put(entry[2], 4);
  }
  return acl;
}

// A save replaces the file, and keeps its mode and its access ACL, as cp --preserve would: a
// private file stays private, a read-only one read-only (root saves it all the same), and the
// user an ACL names keeps what it gives.
TEST_F(SettingsSafety, ASaveKeepsTheFilesModeAndAcl) {
  const std::optional<testing::ChildUser> nobody = Nobody();
  struct Case {
    const char* what;
    fs::perms mode;
    bool acl;
  };
  std::vector<Case> cases = {
      {"a private file", fs::perms::owner_read | fs::perms::owner_write, false},
      {"a read-only file", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
       false},
  };
  if (geteuid() == 0 && nobody) {
    cases.push_back({"a file with an ACL entry for nobody",
                     fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, true});
  } else {
    std::printf("skipped the ACL case: it needs root, to give the user nobody an entry\n");
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(Settings());
    WriteAll(Settings(), kSettings);
    fs::permissions(Settings(), c.mode);
    if (c.acl) {
      const std::string acl = AclForNobody(nobody->uid);
      if (setxattr(Settings().c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
        std::printf("skipped the ACL case: %s\n", std::strerror(errno));
        continue;
      }
    }
    struct stat before {};
    ASSERT_EQ(stat(Settings().c_str(), &before), 0);
    const std::string aclBefore = AccessAcl(Settings());
    EXPECT_EQ(aclBefore.empty(), !c.acl);
    auto program = Start();
    ASSERT_TRUE(Eventually([&] { return fs::exists(Lock()); })) << program->AllText();
    program->Signal(SIGTERM);
    EXPECT_TRUE(EndedWith(program->Wait(), 0)) << program->AllText();
    struct stat after {};
    ASSERT_EQ(stat(Settings().c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(AccessAcl(Settings()), aclBefore);
    EXPECT_EQ(ReadAll(Settings()), kSettings);
  }
}

// A lock that names no program (empty, cut off, garbage) is taken over once it is a few seconds
// old, and refused while it is young (a copy may be starting). Anything at the lock's place that
// is no regular file is in the way: said with what to do, status 1, never a hang.
TEST_F(SettingsSafety, LocksThatNameNoProgramAreTakenOverAndOthersAreSaidPromptly) {
  const fs::path elsewhere = root_ / "elsewhere";
  fs::create_directories(elsewhere);
  WriteAll(elsewhere / "regular", "1\n");
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    bool old;
    const char* said;  // empty: taken over
  };
  const auto text = [](std::string content) {
    return [content](const fs::path& lock) { WriteAll(lock, content); };
  };
  const Case cases[] = {
      {"an empty lock", text(""), true, ""},
      {"a cut-off lock", text("12"), true, ""},
      {"a garbage lock", text("\x01garbage\n"), true, ""},
      {"a lock naming process 0", text("0\nvellanor\nhost\n"), true, ""},
      {"a lock naming a number no process has", text("99999999999999999999\nvellanor\nhost\n"),
       true, ""},
      {"a young empty lock", text(""), false, "already running"},
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }, false, "in the way"},
      {"a FIFO", [](const fs::path& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }, false,
       "in the way"},
      {"a link", [&](const fs::path& lock) { fs::create_symlink(elsewhere / "regular", lock); },
       false, "in the way"},
  };
  WriteAll(Settings(), kSettings);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make(Lock());
    if (c.old) fs::last_write_time(Lock(), fs::file_time_type::clock::now() - 1min);
    const fs::file_type type = fs::symlink_status(Lock()).type();
    auto program = Start();
    if (*c.said == '\0') {
      ASSERT_TRUE(Eventually([&] {
        std::ifstream lock(Lock());
        long pid = 0;
        return (lock >> pid) && pid == program->Pid();
      })) << program->AllText();
      program->Signal(SIGTERM);
      EXPECT_TRUE(EndedWith(program->Wait(), 0)) << program->AllText();
      EXPECT_FALSE(fs::exists(Lock()));
    } else {
      ASSERT_TRUE(program->WaitForLine(c.said)) << program->AllText();
      program->Signal(SIGTERM);  // closes the box, as OK would
      EXPECT_TRUE(EndedWith(program->Wait(), 1)) << program->AllText();
      EXPECT_EQ(fs::symlink_status(Lock()).type(), type) << "left as it was";
      if (type != fs::file_type::regular) {
        EXPECT_NE(program->AllText().find("remove " + Lock().string()), std::string::npos)
            << program->AllText();
      }
      fs::remove_all(Lock());
    }
    EXPECT_EQ(ReadAll(Settings()), kSettings);
    EXPECT_EQ(ReadAll(elsewhere / "regular"), "1\n");
  }
}

// A lock nobody else can read (written under umask 077), of another user: its holder may well
// run, so it is never taken over, however old. The program runs as nobody, the lock is root's.
// The message names the lock and whose it is.
TEST_F(SettingsSafety, LocksAnUnreadableLockOfAnotherUserIsNeverTakenOver) {
  const std::optional<testing::ChildUser> nobody = Nobody();
  if (geteuid() != 0 || !nobody) GTEST_SKIP() << "needs root, to run the program as nobody";
  fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
  WriteAll(Settings(), kSettings);
  for (const fs::path& path : {root_ / "config", Settings().parent_path(), Settings()}) {
    ASSERT_EQ(chown(path.c_str(), nobody->uid, nobody->gid), 0);
  }
  const std::string lock = "1\nvellanor\nanother-host\n";
  WriteAll(Lock(), lock);
  fs::permissions(Lock(), fs::perms::owner_read | fs::perms::owner_write);
  fs::last_write_time(Lock(), fs::file_time_type::clock::now() - 1min);
  const fs::path runtime = root_ / "runtime-nobody";
  fs::create_directories(runtime);
  ASSERT_EQ(chown(runtime.c_str(), nobody->uid, nobody->gid), 0);
  fs::permissions(runtime, fs::perms::owner_all);
  env_[2] = "XDG_RUNTIME_DIR=" + runtime.string();
  ChildOptions options;
  options.user = nobody;
  options.folder = root_.string();
  auto program = Start(options);
  ASSERT_TRUE(program->WaitForLine("already running with the settings in " + Settings().string() +
                                   ", as user root: its lock " + Lock().string()))
      << program->AllText();
  program->Signal(SIGTERM);  // closes the box, as OK would
  EXPECT_TRUE(EndedWith(program->Wait(), 1)) << program->AllText();
  EXPECT_NE(program->AllText().find("can remove " + Lock().string()), std::string::npos)
      << program->AllText();
  EXPECT_EQ(ReadAll(Lock()), lock);
  EXPECT_EQ(ReadAll(Settings()), kSettings);
}

// The settings' folder made read-only while the program runs (chmod a-w; the program runs as
// nobody, as root ignores permissions): the exit says that the settings could not be saved and
// that the lock could not be removed, naming it. The next start, the folder still read-only,
// knows the lock for its ended copy's and takes it over where it is (never "already running");
// once the folder is writable again, a start takes it over, saves and leaves no lock.
TEST_F(SettingsSafety, LocksALockLeftInAFolderMadeReadOnlyIsSaidAndTakenOverNextTime) {
  const std::optional<testing::ChildUser> nobody = Nobody();
  if (geteuid() != 0 || !nobody) GTEST_SKIP() << "needs root, to run the program as nobody";
  fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
  WriteAll(Settings(), kSettings);
  for (const fs::path& path : {root_ / "config", Settings().parent_path(), Settings()}) {
    ASSERT_EQ(chown(path.c_str(), nobody->uid, nobody->gid), 0);
  }
  const fs::path runtime = root_ / "runtime-nobody";
  fs::create_directories(runtime);
  ASSERT_EQ(chown(runtime.c_str(), nobody->uid, nobody->gid), 0);
  fs::permissions(runtime, fs::perms::owner_all);
  env_[2] = "XDG_RUNTIME_DIR=" + runtime.string();
  ChildOptions options;
  options.user = nobody;
  options.folder = root_.string();
  const fs::path folder = Settings().parent_path();
  const auto readOnly = [&](bool on) {
    fs::permissions(folder,
                    on ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
  };
  // The lock names the running copy once it has it.
  const auto lockOf = [&](const ChildProcess& program) {
    return Eventually(
        [&] { return ReadAll(Lock()).rfind(std::to_string(program.Pid()) + "\n", 0) == 0; });
  };
  const std::string notRemoved = "vellanor: the settings' lock " + Lock().string() +
                                 " could not be removed (Permission denied); the next start of "
                                 "Vellanor takes it over, as the lock of a copy that has ended";
  {
    auto program = Start(options);
    ASSERT_TRUE(lockOf(*program)) << program->AllText();
    readOnly(true);
    program->Signal(SIGTERM);
    EXPECT_TRUE(EndedWith(program->Wait(), 1)) << program->AllText();
    EXPECT_NE(program->AllText().find("could not be saved to " + Settings().string()),
              std::string::npos)
        << program->AllText();
    EXPECT_NE(program->AllText().find(notRemoved), std::string::npos) << program->AllText();
    ASSERT_TRUE(fs::exists(Lock()));
  }
  {
    auto program = Start(options);  // the folder still read-only
    ASSERT_TRUE(lockOf(*program)) << program->AllText();
    ASSERT_TRUE(
        program->WaitForLine("cannot be saved to " + Settings().string() + " as things stand"))
        << program->AllText();
    EXPECT_EQ(program->AllText().find("already running"), std::string::npos) << program->AllText();
    program->Signal(SIGTERM);
    EXPECT_TRUE(EndedWith(program->Wait(), 1)) << program->AllText();
    EXPECT_NE(program->AllText().find(notRemoved), std::string::npos) << program->AllText();
  }
  readOnly(false);
  {
    auto program = Start(options);
    ASSERT_TRUE(lockOf(*program)) << program->AllText();
    program->Signal(SIGTERM);
    EXPECT_TRUE(EndedWith(program->Wait(), 0)) << program->AllText();
    EXPECT_EQ(program->AllText().find("already running"), std::string::npos) << program->AllText();
  }
  EXPECT_FALSE(fs::exists(Lock()));
  EXPECT_EQ(ReadAll(Settings()), kSettings);
}

// A lock that cannot be written (here: a file size limit smaller than the lock, though not than
// the settings) is said at start-up, and that copy never saves: a second copy, started beside
// it, holds the lock and is the one that saves.
TEST_F(SettingsSafety, LocksACopyWhoseLockCannotBeWrittenNeverSaves) {
  WriteAll(Settings(), kSettings);
  struct stat original {};
  ASSERT_EQ(stat(Settings().c_str(), &original), 0);
  ChildOptions limited;
  limited.fileSizeLimit = 45;  // a lock's five lines are longer; the settings are 42 bytes
  auto first = Start(limited);
  ASSERT_TRUE(first->WaitForLine(Lock().string() +
                                 " could not be written (the file would be larger than "
                                 "the file size limit allows (ulimit -f))"))
      << first->AllText();
  auto second = Start();
  ASSERT_TRUE(Eventually([&] {
    std::ifstream lock(Lock());
    pid_t pid = 0;
    return (lock >> pid) && pid == second->Pid();
  })) << second->AllText();
  first->Signal(SIGTERM);
  EXPECT_TRUE(EndedWith(first->Wait(), 1)) << first->AllText();
  EXPECT_TRUE(first->SaidAlready("The settings were not saved")) << first->AllText();
  struct stat after {};
  ASSERT_EQ(stat(Settings().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, original.st_ino) << "the first copy replaced the settings file";
  EXPECT_TRUE(fs::exists(Lock())) << "the second copy's lock stays while it runs";
  second->Signal(SIGTERM);
  EXPECT_TRUE(EndedWith(second->Wait(), 0)) << second->AllText();
  EXPECT_FALSE(fs::exists(Lock()));
  EXPECT_EQ(ReadAll(Settings()), kSettings);
}

// A lock written on another machine (this host name with another machine identity: a home
// folder restored after a reinstall; or another host) is named with its host and age, and the
// way to take it over without a window. A signal answers the question with Quit: nothing
// changes.
TEST_F(SettingsSafety, LocksALockOfAnotherMachineIsNamedAndLeftWhenNobodyAnswers) {
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  const struct {
    const char* what;
    std::string lock;
    std::string host;
  } cases[] = {
      {"this host name, another machine",
       "4242\nvellanor\n" + std::string(host) +
           "\n0123456789abcdef0123456789abcdef\n00000000-0000-0000-0000-000000000000\n",
       host},
      {"another host", "4242\nvellanor\nold-laptop\n", "old-laptop"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteAll(Settings(), kSettings);
    WriteAll(Lock(), c.lock);
    fs::last_write_time(Lock(), fs::file_time_type::clock::now() - 72h);
    auto program = Start();
    ASSERT_TRUE(program->WaitForLine("locked by Vellanor on another machine, " + c.host +
                                     ": its lock " + Lock().string() + " was written 3 days ago"))
        << program->AllText();
    program->Signal(SIGTERM);
    EXPECT_TRUE(EndedWith(program->Wait(), 1)) << program->AllText();
    EXPECT_NE(program->AllText().find("remove " + Lock().string() + " to take them over"),
              std::string::npos)
        << program->AllText();
    EXPECT_EQ(ReadAll(Lock()), c.lock);
    EXPECT_EQ(ReadAll(Settings()), kSettings);
  }
}

// Links: nothing is made through a link that leads nowhere, nor beside a special file it leads
// to; a link another user planted in a folder everyone may write to (sticky, as /tmp) is not
// followed, as the kernel would not follow it, while the user's own link there is.
TEST_F(SettingsSafety, LinksMakeNothingThroughThemAndForeignOnesInSharedFoldersAreRefused) {
  const bool root = geteuid() == 0;
  const std::optional<testing::ChildUser> nobody = Nobody();
  const fs::path victim = root_ / "victim";
  const fs::path made = root_ / "x";
  struct Case {
    const char* what;
    fs::path target;
    bool shared;    // the settings folder is sticky and writable by everyone
    bool foreign;   // the link belongs to nobody
    bool followed;  // the target is read and saved
  };
  std::vector<Case> cases = {
      {"a link into folders that do not exist", made / "made" / "by" / "it" / "target", false,
       false, false},
  };
  if (root && nobody) {
    cases.push_back({"another user's link in a shared folder", victim, true, true, false});
    cases.push_back({"the user's own link in a shared folder", victim, true, false, true});
  } else {
    std::printf("skipped the shared-folder cases: they need root, to give a link to nobody\n");
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Settings().parent_path());
    fs::create_directories(Settings().parent_path());
    WriteAll(victim, kUnusable);
    if (c.shared) {
      fs::permissions(Settings().parent_path(), fs::perms::all | fs::perms::sticky_bit);
    }
    fs::create_symlink(c.target, Settings());
    if (c.foreign) {
      ASSERT_EQ(lchown(Settings().c_str(), nobody->uid, nobody->gid), 0);
    }
    auto program = Start();
    ASSERT_TRUE(program->WaitForLine(c.followed ? "could not be used" : "cannot be used"))
        << program->AllText();
    program->Signal(SIGTERM);
    EXPECT_TRUE(EndedWith(program->Wait(), c.followed ? 0 : 1)) << program->AllText();
    EXPECT_TRUE(fs::is_symlink(Settings()));
    EXPECT_FALSE(fs::exists(made)) << "no folder made through the link";
    EXPECT_FALSE(fs::exists(c.target.string() + ".lock"));
    EXPECT_EQ(SettingsFolder(), std::vector<std::string>{"bio.ini"});
    if (c.followed) {
      EXPECT_EQ(ReadAll(victim.string() + ".bad"), kUnusable);
      EXPECT_EQ(ReadAll(victim).substr(0, 10), "1,1,1990\r\n");
    } else {
      EXPECT_EQ(ReadAll(victim), kUnusable) << "the file the link leads to is untouched";
      EXPECT_FALSE(fs::exists(victim.string() + ".bad"));
    }
    if (c.foreign) {
      EXPECT_NE(program->AllText().find("another user"), std::string::npos) << program->AllText();
    }
    fs::remove(victim.string() + ".bad");
  }
}

// A file size limit (ulimit -f) never kills the program: the window says that its lock could not
// be written and that it did not save, and leaves no lock; the chart says it in one line. Both
// end with status 1.
TEST_F(SettingsSafety, LimitsAFileSizeLimitIsAReportedErrorNeverAKill) {
  struct Case {
    const char* what;
    rlim_t limit;
    const char* said;  // at exit
  };
  const Case cases[] = {
      {"a limit the kept copy fits under", 20,
       "could not be written when Vellanor started (the file would be larger than the file size "
       "limit allows (ulimit -f))"},
      {"no file may grow at all", 0, "could not be kept as it was (File too large)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Settings().parent_path());
    fs::create_directories(Settings().parent_path());
    WriteAll(Settings(), kSmallUnusable);
    ChildOptions options;
    options.fileSizeLimit = c.limit;
    auto program = Start(options);
    ASSERT_TRUE(program->WaitForLine("could not be used")) << program->AllText();
    program->Signal(SIGTERM);
    EXPECT_TRUE(EndedWith(program->Wait(), 1)) << program->AllText();
    EXPECT_NE(program->AllText().find(c.said), std::string::npos) << program->AllText();
    EXPECT_EQ(ReadAll(Settings()), kSmallUnusable);
    EXPECT_FALSE(fs::exists(Lock())) << "no lock, and no empty one";
  }

  WriteAll(Settings(), kSettings);
  const fs::path output = root_ / "chart.txt";
  const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ChildOptions chart;
  chart.args = {"--chart"};
  chart.stdoutFd = file;
  chart.fileSizeLimit = 100;
  auto program = Start(chart);
  close(file);
  EXPECT_TRUE(EndedWith(program->Wait(), 1));
  const std::string said = program->AllText();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("File too large"), std::string::npos) << said;
}

// One signal ends the program promptly, whatever box is open or would open: the exit it starts
// says a failed save on standard error only, once, and the status says that nothing was saved.
// A second signal right behind it ends the program too, and leaves no lock and no temporary file.
TEST_F(SettingsSafety, SignalsOneSignalAlwaysEndsTheProgram) {
  struct Case {
    const char* what;
    std::function<void()> make;
    std::optional<rlim_t> fileSizeLimit;
    const char* sign;  // a start-up line; empty: the lock
    int signalCount;
    const char* saved;  // the failed save's line; empty: saved
  };
  const Case cases[] = {
      {"bio.ini is a folder, its box open",
       [this] { fs::create_directory(Settings()); },
       {},
       "cannot be used",
       1,
       "could not be saved: "},
      {"the lock cannot be written, the start-up box open",
       [this] { WriteAll(Settings(), kSmallUnusable); }, 20, "could not be used", 1,
       "The settings were not saved"},
      {"two signals at once", [this] { WriteAll(Settings(), kSettings); }, {}, "", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Settings().parent_path());
    fs::create_directories(Settings().parent_path());
    c.make();
    ChildOptions options;
    options.fileSizeLimit = c.fileSizeLimit;
    auto program = Start(options);
    if (*c.sign != '\0') {
      ASSERT_TRUE(program->WaitForLine(c.sign)) << program->AllText();
    } else {
      ASSERT_TRUE(Eventually([&] { return fs::exists(Lock()); })) << program->AllText();
    }
    for (int i = 0; i < c.signalCount; ++i) program->Signal(SIGTERM);
    const std::optional<int> status = program->Wait();
    const std::string errors = program->AllText();
    if (c.signalCount == 1) {
      EXPECT_TRUE(EndedWith(status, 1)) << errors;
      std::size_t lines = 0;
      for (std::size_t at = 0; (at = errors.find(c.saved, at)) != std::string::npos; ++at) {
        ++lines;
      }
      EXPECT_EQ(lines, 1u) << errors;
    } else {
      EXPECT_TRUE(EndedWith(status, 0)) << errors;
      EXPECT_EQ(ReadAll(Settings()), kSettings);
    }
    EXPECT_FALSE(fs::exists(Lock()));
    for (const std::string& name : SettingsFolder()) {
      EXPECT_TRUE(name == "bio.ini" || name == "bio.ini.bad") << name << " was left behind";
    }
  }
}

// Closing a terminal sends SIGHUP from the kernel and again from the shell; a session that stops
// sends SIGTERM and SIGHUP. Signals sent back to back are one request to end: the settings are
// saved (the file was unusable, and the defaults used instead are written) and the status says so.
TEST_F(SettingsSafety, SignalsABurstOfSignalsSavesAsOneDoes) {
  const struct {
    const char* what;
    std::vector<int> burst;
  } cases[] = {
      {"a closed terminal", {SIGHUP, SIGHUP}},
      {"a session that stops", {SIGTERM, SIGHUP}},
      {"three kinds at once", {SIGINT, SIGTERM, SIGHUP}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Settings().parent_path());
    fs::create_directories(Settings().parent_path());
    WriteAll(Settings(), kUnusable);
    auto program = Start();
    // The start-up report on standard error is the sign that the program is ready.
    ASSERT_TRUE(program->WaitForLine("could not be used")) << program->AllText();
    for (int signal : c.burst) program->Signal(signal);
    EXPECT_TRUE(EndedWith(program->Wait(), 0)) << program->AllText();
    EXPECT_EQ(ReadAll(Settings()), "1,1,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
    EXPECT_FALSE(fs::exists(Lock()));
  }
}

// The smaller ones: a save by root keeps the file's owner and group, so the user's own later
// saves work; --chart creates nothing, not even for a moment; Qt's -platform option works
// without DISPLAY.
TEST_F(SettingsSafety, SmallerOnesOwnerKeptChartMakesNothingPlatformOptionWithoutDisplay) {
  const std::optional<testing::ChildUser> nobody = Nobody();
  if (geteuid() == 0 && nobody) {
    WriteAll(Settings(), kSettings);
    ASSERT_EQ(chown(Settings().c_str(), nobody->uid, nobody->gid), 0);
    auto program = Start();
    ASSERT_TRUE(Eventually([&] { return fs::exists(Lock()); }));
    program->Signal(SIGTERM);
    EXPECT_TRUE(EndedWith(program->Wait(), 0)) << program->AllText();
    struct stat status {};
    ASSERT_EQ(stat(Settings().c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, nobody->uid);
    EXPECT_EQ(status.st_gid, nobody->gid);
  } else {
    std::printf("skipped the owner case: it needs root, to save a file of nobody's\n");
  }

  // A portable copy (its folder writable): the chart only reads, and makes no file there, not
  // even an unnamed one (which opens the folder itself).
  fs::remove(root_ / "app" / "installed");
  fs::remove_all(Settings().parent_path());
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, (root_ / "app").c_str(), IN_CREATE | IN_MOVED_TO | IN_OPEN),
            0);
  ChildOptions chart;
  chart.args = {"--chart"};
  chart.stdoutFd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  auto reader = Start(chart);
  close(chart.stdoutFd);
  EXPECT_TRUE(EndedWith(reader->Wait(), 0)) << reader->AllText();
  char events[4096];
  // Starting the program and reading bio.ini open those files: any other event here is a file
  // made (an unnamed one shows as #number) or the folder opened.
  std::string made;
  const ssize_t got = read(watch, events, sizeof events);
  for (ssize_t at = 0; at < got;) {
    const auto* event = reinterpret_cast<const inotify_event*>(events + at);
    if ((event->mask & IN_OPEN) == 0 || (event->mask & IN_ISDIR) != 0 ||
        (event->len > 0 && std::string(event->name) != "bio.ini" &&
         std::string(event->name) != "vellanor")) {
      made += (event->len > 0 ? std::string(event->name) : std::string("(the folder)")) + " ";
    }
    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
  }
  EXPECT_EQ(made, "") << "made or opened in the program's folder";
  close(watch);
  EXPECT_FALSE(fs::exists(Settings().parent_path()));

  ChildOptions window;
  window.display = false;
  window.args = {"-platform", "offscreen"};
  auto program = Start(window);
  ASSERT_TRUE(Eventually([&] { return fs::exists(root_ / "app" / "bio.ini.lock"); }))
      << program->AllText();
  program->Signal(SIGTERM);
  EXPECT_TRUE(EndedWith(program->Wait(), 0)) << program->AllText();
}

// Counts the message boxes shown.
class BoxCounter : public QObject {
 public:
  BoxCounter() { qApp->installEventFilter(this); }
  int shown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr) ++shown;
    return false;
  }
};

// Standard error of this process goes to a file while one lives.
class CapturedErrors {
 public:
  explicit CapturedErrors(fs::path file) : file_(std::move(file)) {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int into = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    dup2(into, STDERR_FILENO);
    close(into);
  }
  ~CapturedErrors() { Restore(); }
  std::string Text() {
    Restore();
    return ReadAll(file_);
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  fs::path file_;
  int saved_ = -1;
};

// Standard error of this process goes into a pipe while one lives: unlike a file, a pipe takes
// the lines also under a file size limit of nothing. (A pipe holds far more than they fill.)
class PipedErrors {
 public:
  PipedErrors() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    if (pipe2(pipe_, O_CLOEXEC) != 0) return;
    dup2(pipe_[1], STDERR_FILENO);
    close(pipe_[1]);
  }
  ~PipedErrors() {
    Restore();
    if (pipe_[0] >= 0) close(pipe_[0]);
  }
  std::string Text() {
    Restore();
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while (pipe_[0] >= 0 && (got = read(pipe_[0], buffer, sizeof buffer)) > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);  // the pipe's last writer goes: reading ends at its end
    close(saved_);
    saved_ = -1;
  }
  int pipe_[2] = {-1, -1};
  int saved_ = -1;
};

// No file may grow while one lives (the file size limit at nothing), as on a full disk; a write
// past it fails with EFBIG instead of ending the process.
class NoFileMayGrow {
 public:
  NoFileMayGrow() : previous_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &unlimited_);
    rlimit none = unlimited_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~NoFileMayGrow() {
    Lift();
    std::signal(SIGXFSZ, previous_);
  }
  void Lift() { setrlimit(RLIMIT_FSIZE, &unlimited_); }
  NoFileMayGrow(const NoFileMayGrow&) = delete;
  NoFileMayGrow& operator=(const NoFileMayGrow&) = delete;

 private:
  rlimit unlimited_{};
  void (*previous_)(int);
};

// The lines standard error holds after a save that failed at exit say what happened: while the
// Retry box is up, that a box asks; when a signal closes that box, that it was closed and what
// the last try came to; when the signal came first, that no box asks (never "choose Retry").
TEST(SettingsSafetyInProcess, ASignalWhileTheRetryBoxIsUpIsSaidAndSoIsTheLastTry) {
  testing::QtAppFixture fixture;
  QtForms& forms = fixture.CreateForms();
  CloseOnTerminationSignals(forms.MainWindowWidget());
  fixture.Start();
  fixture.app->state.BirthYear = 1961;
  PipedErrors errors;
  std::optional<NoFileMayGrow> noGrowth;
  noGrowth.emplace();
  testing::OnModalShown signal([&](QWidget*) {
    noGrowth.reset();  // space is freed while the box is up, then the session ends
    raise(SIGTERM);
  });
  fixture.window().activateWindow();
  QTest::keyClick(&fixture.window(), Qt::Key_V, Qt::AltModifier);
  testing::Settle();
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr) << "Alt+V opens the View menu";
  QTest::keyClick(popup, Qt::Key_X);
  ASSERT_TRUE(testing::WaitFor([&] { return fixture.app->Ended(); }));
  testing::Settle();
  const std::string said = errors.Text();
  EXPECT_TRUE(signal.Acted()) << "the Retry box was shown";
  const std::size_t asked = said.find("the file size limit");
  const std::size_t box = said.find("A box asks what to do: ", asked);
  const std::size_t closed =
      said.find("The box that asked whether to try again was closed: Vellanor is ending.", box);
  const std::size_t saved = said.find("The settings were saved to " + fixture.AppFile("bio.ini") +
                                          " after all, on a last try as Vellanor ended.",
                                      closed);
  EXPECT_NE(asked, std::string::npos) << said;
  EXPECT_NE(box, std::string::npos) << said;
  EXPECT_NE(closed, std::string::npos) << said;
  EXPECT_NE(saved, std::string::npos) << said;
  EXPECT_TRUE(fixture.app->Settings().saved);
  EXPECT_EQ(ReadAll(fixture.AppFile("bio.ini")).substr(0, 10), "1,1,1961\r\n");
}

TEST(SettingsSafetyInProcess, ASaveThatFailsAfterASignalNeverAdvisesRetry) {
  testing::QtAppFixture fixture;
  QtForms& forms = fixture.CreateForms();
  CloseOnTerminationSignals(forms.MainWindowWidget());
  fixture.Start();
  const std::string before = ReadAll(fixture.AppFile("bio.ini"));
  fixture.app->state.BirthYear = 1961;
  PipedErrors errors;
  BoxCounter boxes;
  {
    NoFileMayGrow noGrowth;
    raise(SIGTERM);
    ASSERT_TRUE(testing::WaitFor([&] { return fixture.app->Ended(); }));
  }
  testing::Settle();
  const std::string said = errors.Text();
  EXPECT_EQ(boxes.shown, 0);
  EXPECT_NE(said.find("the file size limit"), std::string::npos) << said;
  EXPECT_NE(said.find("Vellanor is ending, so no box asks whether to try again."),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("A last try as Vellanor ended failed too."), std::string::npos) << said;
  EXPECT_EQ(said.find("Retry"), std::string::npos) << said;
  EXPECT_FALSE(fixture.app->Settings().saved);
  EXPECT_EQ(ReadAll(fixture.AppFile("bio.ini")), before);
}

// A save that fails at exit (here the file size limit: no file may grow) offers Retry and Cancel
// in the window. Retry, once the limit is lifted (as the user frees space), saves and ends the
// program; Cancel ends it without saving. Either way one box, and the old file stays whole until
// a save succeeds.
TEST(SettingsSafetyInProcess, AFailedSaveAtExitOffersRetryAndCancel) {
  struct Case {
    QMessageBox::StandardButton answer;
    bool saved;
  };
  for (const Case& c : {Case{QMessageBox::Retry, true}, Case{QMessageBox::Cancel, false}}) {
    SCOPED_TRACE(c.saved ? "Retry" : "Cancel");
    testing::QtAppFixture fixture;
    fixture.CreateForms();
    fixture.Start();
    const std::string settings = fixture.AppFile("bio.ini");
    const std::string before = ReadAll(settings);
    fixture.app->state.BirthYear = 1961;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit unlimited = limit;
    limit.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    BoxCounter boxes;
    std::string said;
    bool offered = false;
    testing::OnModalShown answer([&](QWidget* widget) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box == nullptr) return;
      said = box->text().toStdString();
      offered = box->button(QMessageBox::Retry) != nullptr &&
                box->button(QMessageBox::Cancel) != nullptr &&
                box->button(QMessageBox::Ok) == nullptr;
      setrlimit(RLIMIT_FSIZE, &unlimited);
      if (QAbstractButton* button = box->button(c.answer)) {
        QTest::mouseClick(button, Qt::LeftButton);
      } else {
        box->close();
      }
    });
    fixture.window().activateWindow();
    QTest::keyClick(&fixture.window(), Qt::Key_V, Qt::AltModifier);
    testing::Settle();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "Alt+V opens the View menu";
    QTest::keyClick(popup, Qt::Key_X);
    testing::Settle();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(answer.Acted()) << "the failed save was said in a box";
    EXPECT_TRUE(offered) << "Retry and Cancel, no OK";
    EXPECT_NE(said.find("the file size limit"), std::string::npos) << said;
    EXPECT_EQ(boxes.shown, 1);
    EXPECT_TRUE(fixture.app->Ended());
    EXPECT_EQ(fixture.app->Settings().saved, c.saved);
    EXPECT_EQ(ReadAll(settings).substr(0, 10), c.saved ? "1,1,1961\r\n" : before.substr(0, 10));
  }
}

// View > Exit with a save that cannot be done opens the box saying so; one SIGTERM then closes
// that box and ends the program: the close the signal asks for finds the exit under way, and no
// second box and no second save follow.
TEST(SettingsSafetyInProcess, ASignalWhileTheExitBoxIsOpenEndsTheProgramWithNoSecondBox) {
  testing::QtAppFixture fixture;
  QtForms& forms = fixture.CreateForms();
  const std::string settings = fixture.AppFile("bio.ini");
  fs::remove(settings);
  fs::create_directory(settings);  // a portable copy whose bio.ini is a folder
  CloseOnTerminationSignals(forms.MainWindowWidget());
  BoxCounter boxes;
  {
    testing::OnModalShown closeReport([](QWidget* box) { box->close(); });
    fixture.Start();
    ASSERT_TRUE(closeReport.Acted()) << "the start-up report about the folder";
  }
  ASSERT_EQ(boxes.shown, 1);
  CapturedErrors errors(fixture.configHome.filePath("errors").toStdString());
  testing::OnModalShown signal([](QWidget*) { raise(SIGTERM); });
  fixture.window().activateWindow();
  QTest::keyClick(&fixture.window(), Qt::Key_V, Qt::AltModifier);
  testing::Settle();
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr) << "Alt+V opens the View menu";
  QTest::keyClick(popup, Qt::Key_X);
  testing::Settle();
  EXPECT_TRUE(signal.Acted()) << "the exit's box was shown";
  EXPECT_EQ(boxes.shown, 2) << "one box at exit, and no second one";
  const std::string said = errors.Text();
  std::size_t saves = 0;
  for (std::size_t at = 0;
       (at = said.find("vellanor: The settings could not be saved", at)) != std::string::npos;
       ++at) {
    ++saves;
  }
  EXPECT_EQ(saves, 1u) << "the exit ran once: " << said;
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(fixture.app->Ended());
  EXPECT_FALSE(fixture.window().isVisible());
  EXPECT_FALSE(fixture.app->Settings().saved);
  EXPECT_TRUE(fs::is_directory(settings));
}

// A portable copy whose own bio.ini is passed over for the one in the configuration folder says,
// on standard error and without a box, which file it uses.
TEST_F(SettingsSafety, APortableCopySaysWhichSettingsFileItUses) {
  fs::remove(root_ / "app" / "installed");
  WriteAll(Settings(), kSettings);
  auto program = Start();
  ASSERT_TRUE(program->WaitForLine("vellanor: The settings are read from and saved to " +
                                   Settings().string() + "; " +
                                   (root_ / "app" / "bio.ini").string() +
                                   ", beside the program, is not used while that file exists."))
      << program->AllText();
  ASSERT_TRUE(Eventually([&] { return fs::exists(Lock()); })) << program->AllText();
  program->Signal(SIGTERM);
  EXPECT_TRUE(EndedWith(program->Wait(), 0)) << program->AllText();
  EXPECT_EQ(ReadAll(Settings()), kSettings);
}

// A save that cannot succeed is said at start-up, while it can still be put right, not only at
// exit: here the configuration folder is a file.
TEST_F(SettingsSafety, AStartUpThatCannotSaveSaysSoAtOnce) {
  fs::remove_all(Settings().parent_path());
  WriteAll(Settings().parent_path(), "not a folder\n");
  auto program = Start();
  ASSERT_TRUE(program->WaitForLine(Lock().string() + " could not be written (its folder " +
                                   Settings().parent_path().string() + " could not be made)"))
      << program->AllText();
  program->Signal(SIGTERM);
  EXPECT_TRUE(EndedWith(program->Wait(), 1)) << program->AllText();
  EXPECT_EQ(ReadAll(Settings().parent_path()), "not a folder\n");
}

// A SIGTERM while the Change Dates warning is up (OK refused a birth date after the start date)
// ends the program with the settings saved, and the birth date saved is the one the program
// had, not the edit that OK refused.
TEST(SettingsSafetyInProcess, ASignalDuringTheStartDateWarningSavesTheAcceptedBirthDate) {
  testing::QtAppFixture fixture;
  QtForms& forms = fixture.CreateForms();
  const std::string settings = fixture.AppFile("bio.ini");
  WriteAll(settings, kSettings);
  CloseOnTerminationSignals(forms.MainWindowWidget());
  fixture.Start();
  fixture.window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fixture.window()));
  const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* modal = QApplication::activePopupWidget();
    QWindow* target = modal != nullptr ? modal->windowHandle() : fixture.window().windowHandle();
    QTest::keyClick(target, key, modifiers);
    testing::Settle();
  };
  press(Qt::Key_V, Qt::AltModifier);
  press(Qt::Key_C);  // Change Dates, the start month selected
  ASSERT_EQ(fixture.app->state.ScreenMode, Screen::ChangeDates);
  press(Qt::Key_Backtab, Qt::ShiftModifier);  // the birth year
  press(Qt::Key_End);                         // 2200: after the start date
  press(Qt::Key_O, Qt::AltModifier);
  ASSERT_EQ(fixture.app->state.BirthYear, 2200);
  ASSERT_TRUE(testing::WaitFor([&] { return fixture.app->state.StartWarning; }))
      << "OK refused the dates";
  raise(SIGTERM);
  ASSERT_TRUE(testing::WaitFor([&] { return fixture.app->Ended(); }));
  EXPECT_TRUE(fixture.app->Settings().saved);
  EXPECT_EQ(ReadAll(settings), kSettings) << "the birth date the program had, 5,12,1990";
}

}  // namespace
}  // namespace vel
