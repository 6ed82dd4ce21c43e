// SPDX-License-Identifier: GPL-3.0-or-later
// The settings lock: what it leaves in its file, how it reads the locks of other copies (its
// own and QLockFile's), when it takes one over, that taking it waits for no disk, and the
// window's question about a lock of another machine.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <QPushButton>
#include <QString>
#include <QSysInfo>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qt/run_lock.h"
#include "support/qt_app_fixture.h"

namespace {

// Every sync of a file by anything in this process, counted on its way to the C library's.
std::atomic<int> syncs{0};

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int descriptor) {
  ++syncs;
  return Next<int (*)(int)>("fsync")(descriptor);
}

extern "C" int fdatasync(int descriptor) {
  ++syncs;
  return Next<int (*)(int)>("fdatasync")(descriptor);
}

namespace vel {
namespace {

namespace fs = std::filesystem;

class RunLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vellanor-run-lock-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string LockPath() const { return (folder_ / "bio.ini.lock").string(); }
  std::string LockText() const {
    std::ifstream in(LockPath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void WriteLock(const std::string& text) const { std::ofstream(LockPath()) << text; }

  fs::path folder_;
};

std::string Bytes(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

std::string OurProgramName() {
  return fs::read_symlink("/proc/self/exe").filename().string();
}

// A lock's lines as a copy on this machine in this boot writes them.
std::string LockLines(long long pid, const std::string& program,
                      const std::string& boot = Bytes(QSysInfo::bootUniqueId()),
                      const std::string& machine = Bytes(QSysInfo::machineUniqueId())) {
  return std::to_string(pid) + "\n" + program + "\n" + QSysInfo::machineHostName().toStdString() +
         "\n" + machine + "\n" + boot + "\n";
}

// The number of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(RunLockTest, WritesWhatQLockFileWritesAndGoesWithItsOwner) {
  std::unique_ptr<RunLock> lock;
  ASSERT_EQ(RunLock::Take(LockPath(), lock), RunLock::Outcome::Taken);
  EXPECT_EQ(LockText(), LockLines(getpid(), OurProgramName()));
  // QLockFile reads it as held by this process, and does not take it.
  QLockFile qtLock(QString::fromStdString(LockPath()));
  qint64 pid = 0;
  QString host, program;
  ASSERT_TRUE(qtLock.getLockInfo(&pid, &host, &program));
  EXPECT_EQ(pid, getpid());
  EXPECT_EQ(program.toStdString(), OurProgramName());
  EXPECT_FALSE(qtLock.tryLock(0));
  EXPECT_EQ(qtLock.error(), QLockFile::LockFailedError);
  // Nor does a second lock of ours.
  std::unique_ptr<RunLock> second;
  EXPECT_EQ(RunLock::Take(LockPath(), second), RunLock::Outcome::HeldElsewhere);
  EXPECT_EQ(second, nullptr);
  lock.reset();
  EXPECT_FALSE(fs::exists(LockPath()));
}

TEST_F(RunLockTest, ALockOfQLockFileIsHeldElsewhere) {
  QLockFile qtLock(QString::fromStdString(LockPath()));
  ASSERT_TRUE(qtLock.tryLock(0));
  std::unique_ptr<RunLock> lock;
  EXPECT_EQ(RunLock::Take(LockPath(), lock), RunLock::Outcome::HeldElsewhere);
  qtLock.unlock();
  EXPECT_EQ(RunLock::Take(LockPath(), lock), RunLock::Outcome::Taken);
}

TEST_F(RunLockTest, TakingTheLockSyncsNothing) {
  // The count sees a sync where there is one: QLockFile syncs its lock.
  {
    const int before = syncs;
    QLockFile qtLock(QString::fromStdString(LockPath()));
    ASSERT_TRUE(qtLock.tryLock(0));
    ASSERT_GT(syncs, before) << "the sync count does not see the C library's syncs";
  }
  const int before = syncs;
  std::unique_ptr<RunLock> lock;
  ASSERT_EQ(RunLock::Take(LockPath(), lock), RunLock::Outcome::Taken);
  lock.reset();
  EXPECT_EQ(syncs, before);
}

TEST_F(RunLockTest, ALockIsTakenOverOnlyWhenItsProgramHasCertainlyEnded) {
  const std::string otherBoot = "00000000-0000-0000-0000-000000000000";
  const std::string otherMachine = "0123456789abcdef0123456789abcdef";
  using Outcome = RunLock::Outcome;
  struct Case {
    const char* what;
    std::string lines;
    Outcome outcome;
  };
  const Case cases[] = {
      {"its program has ended", LockLines(EndedProcess(), OurProgramName()), Outcome::Taken},
      {"its number is now another program's", LockLines(getpid(), "another-program"),
       Outcome::Taken},
      {"it is from before the machine started", LockLines(getpid(), OurProgramName(), otherBoot),
       Outcome::Taken},
      {"it is from before Qt 5.10, program ended",
       std::to_string(EndedProcess()) + "\n" + OurProgramName() + "\n" +
           QSysInfo::machineHostName().toStdString() + "\n",
       Outcome::Taken},
      {"its program runs", LockLines(getpid(), OurProgramName()), Outcome::HeldElsewhere},
      {"this host name on another machine, program ended",
       LockLines(EndedProcess(), OurProgramName(), otherBoot, otherMachine),
       Outcome::OnAnotherMachine},
      {"another host's, same machine identity",
       std::to_string(EndedProcess()) + "\n" + OurProgramName() + "\nanother-host\n" +
           Bytes(QSysInfo::machineUniqueId()) + "\n" + otherBoot + "\n",
       Outcome::Taken},
      {"another host's, before Qt 5.10",
       std::to_string(EndedProcess()) + "\n" + OurProgramName() + "\nanother-host\n",
       Outcome::OnAnotherMachine},
      {"no process number", "\n" + OurProgramName() + "\n", Outcome::HeldElsewhere},
      {"no program name, its number this process's", std::to_string(getpid()) + "\n",
       Outcome::Taken},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // Where the first process's executable cannot be read (another user's, or hidden from this
  // one), its name cannot be confirmed: the lock's own program is not the one that runs.
  std::error_code unreadable;
  if (fs::read_symlink("/proc/1/exe", unreadable).empty() && unreadable) {
    all.push_back({"a process whose name cannot be read", "1\nvellanor\n", Outcome::Taken});
    all.push_back({"a process whose name cannot be read, no name", "1\n", Outcome::Taken});
  }
  for (const Case& c : all) {
    SCOPED_TRACE(c.what);
    WriteLock(c.lines);
    std::unique_ptr<RunLock> lock;
    const RunLock::Outcome outcome = RunLock::Take(LockPath(), lock);
    EXPECT_EQ(outcome, c.outcome);
    if (c.outcome == Outcome::Taken) {
      EXPECT_EQ(LockText(), LockLines(getpid(), OurProgramName()));
    } else {
      EXPECT_EQ(LockText(), c.lines) << "left as it was";
    }
    // Only a lock of another machine is removed when the user says its copy has ended.
    if (c.outcome != Outcome::Taken) {
      EXPECT_EQ(RunLock::RemoveAnotherMachines(LockPath()), c.outcome == Outcome::OnAnotherMachine);
      EXPECT_EQ(fs::exists(LockPath()), c.outcome != Outcome::OnAnotherMachine);
    }
    lock.reset();
    fs::remove(LockPath());
  }
}

TEST(RunLockNamedProcess, OnlyAFirstLineOfDigitsThatAProcessCanHaveNamesOne) {
  const struct {
    const char* content;
    std::optional<long> named;
  } cases[] = {
      {"1\n", 1},
      {"0000000001\nvellanor\n", 1},
      {"4194303\n", 4194303},
      {"4194304\n", {}},
      {"99999999999999999999\n", {}},
      {"0\n", {}},
      {"00\n", {}},
      {"\n", {}},
      {"", {}},
      {"5", {}},
      {"+5\n", {}},
      {" 5\n", {}},
      {"5 \n", {}},
      {"5\r\n", {}},
      {"0x10\n", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunLock::NamedProcess(c.content), c.named) << c.content;
  }
}

TEST_F(RunLockTest, ALockWhoseHolderKeepsItsFlockIsNeverTakenOver) {
  // Judged by its lines alone it is stale, but its holder still holds it.
  const std::string lines = LockLines(EndedProcess(), OurProgramName());
  WriteLock(lines);
  const int held = open(LockPath().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  std::unique_ptr<RunLock> lock;
  EXPECT_EQ(RunLock::Take(LockPath(), lock), RunLock::Outcome::HeldElsewhere);
  EXPECT_EQ(LockText(), lines);
  close(held);
  EXPECT_EQ(RunLock::Take(LockPath(), lock), RunLock::Outcome::Taken);
}

// A lock removed by hand while its copy runs, and made again by another copy, is that copy's:
// the first one's end leaves it in place.
TEST_F(RunLockTest, AnEndRemovesTheLockOnlyWhileItIsStillItsOwn) {
  std::unique_ptr<RunLock> lock;
  ASSERT_EQ(RunLock::Take(LockPath(), lock), RunLock::Outcome::Taken);
  fs::remove(LockPath());
  const std::string another = LockLines(getppid(), "vellanor");
  WriteLock(another);
  lock.reset();
  EXPECT_EQ(LockText(), another);
}

TEST_F(RunLockTest, AFolderThatCannotTakeItFails) {
  std::unique_ptr<RunLock> lock;
  EXPECT_EQ(RunLock::Take((folder_ / "missing" / "bio.ini.lock").string(), lock),
            RunLock::Outcome::Failed);
  EXPECT_EQ(lock, nullptr);
}

// The question about another machine's lock is a real box: Take Over takes the lock, and the
// program runs with the settings and saves them at its end.
TEST(RunLockInTheWindow, TakeOverInTheBoxTakesAnotherMachinesLock) {
  testing::QtAppFixture fixture;
  fixture.CreateForms();
  const std::string lock = fixture.AppFile("bio.ini") + ".lock";
  std::ofstream(lock) << "4242\nvellanor\nold-laptop\n";
  testing::OnModalShown takeOver([](QWidget* box) {
    auto* button = box->findChild<QPushButton*>("takeOverButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "&Take Over");
    QTest::mouseClick(button, Qt::LeftButton);
  });
  fixture.Start();
  ASSERT_TRUE(takeOver.Acted());
  EXPECT_FALSE(fixture.app->Ended());
  std::ifstream taken(lock);
  pid_t pid = 0;
  EXPECT_TRUE((taken >> pid) && pid == getpid()) << "the lock is still another's";
}

}  // namespace
}  // namespace vel
