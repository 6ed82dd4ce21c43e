// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QSysInfo>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/qt/posix_write.h"
#include "platform/qt/qt_log.h"

namespace vel {
namespace {

// The name a process runs under, as QLockFile records and compares it: the last part of the
// path of its executable, without the " (deleted)" of one replaced since it started. Empty
// when it cannot be read (gone, or another user's).
std::string ProcessName(long long pid) {
  const std::string link = "/proc/" + std::to_string(pid) + "/exe";
  std::string target(PATH_MAX, '\0');
  const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return {};
  target.resize(static_cast<std::size_t>(length));
  constexpr std::string_view kDeleted = " (deleted)";
  if (target.size() > kDeleted.size() && target.ends_with(kDeleted)) {
    target.resize(target.size() - kDeleted.size());
  }
  return target.substr(target.rfind('/') + 1);
}

std::string Text(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

std::string Contents() {
  const long long pid = ::getpid();
  return std::to_string(pid) + '\n' + ProcessName(pid) + '\n' +
         QSysInfo::machineHostName().toStdString() + '\n' + Text(QSysInfo::machineUniqueId()) +
         '\n' + Text(QSysInfo::bootUniqueId()) + '\n';
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) break;  // a line cut off is no line
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Whether the program that wrote these lines has certainly ended: it ran on this machine, and
// either the machine has started again since, or no process of that number and name runs.
bool OwnerEnded(const std::string& content) {
  const std::optional<long> pid = RunLock::NamedProcess(content);
  if (!pid) return false;
  std::vector<std::string> lines = Lines(content);
  lines.resize(5);
  const std::string& program = lines[1];
  const std::string& boot = lines[4];
  if (RunLock::AnotherMachine(content)) return false;
  if (!boot.empty() && boot != Text(QSysInfo::bootUniqueId())) return true;
  if (::kill(static_cast<pid_t>(*pid), 0) != 0 && errno == ESRCH) return true;
  // A number now used by another program, or by one whose name cannot be read (another
  // user's): the lock's own has ended. A holder that still runs keeps its flock, which guards
  // against a wrong judgement here.
  const std::string running = ProcessName(*pid);
  return running.empty() || running != program.substr(program.rfind('/') + 1);
}

// Stays: stale, but its folder lets nobody remove it (made read-only since its program took
// it); it may be taken over where it is.
enum class Judged { Removed, Held, OnAnotherMachine, Stays };

bool FolderRefusedRemoval(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

// Removes the lock file at path if its program has ended (or, with anotherMachineEnded, if it
// is another machine's) and nobody holds it. Removed: path is free to be made again.
Judged RemoveIfOwnerEnded(const std::string& path, bool anotherMachineEnded) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return errno == ENOENT ? Judged::Removed : Judged::Held;
  struct stat opened {};
  std::string content(4096, '\0');
  const ssize_t got = ::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode)
                          ? ::read(descriptor, content.data(), content.size())
                          : -1;
  Judged judged = Judged::Held;
  if (got > 0) {
    content.resize(static_cast<std::size_t>(got));
    const bool another = RunLock::AnotherMachine(content).has_value();
    // The flock is what a running holder keeps: it guards against a wrong judgement (a number
    // of another user's process, a file system shared between machines).
    struct stat now {};
    if ((another ? anotherMachineEnded : OwnerEnded(content)) &&
        ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &now) == 0 &&
        now.st_ino == opened.st_ino && now.st_dev == opened.st_dev) {
      if (::unlink(path.c_str()) == 0) {
        judged = Judged::Removed;
      } else if (!another && FolderRefusedRemoval(errno)) {
        judged = Judged::Stays;
      }
    } else if (another) {
      judged = Judged::OnAnotherMachine;
    }
  }
  ::close(descriptor);
  return judged;
}

// Takes over, where it is, a stale lock of this machine that its folder lets nobody remove: it
// is written anew in place under this run's flock, judged again once the flock is held (another
// copy starting just now may have taken it first). Gives the open lock, or -1 with errno set
// (EWOULDBLOCK: held).
int TakeOverInPlace(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return -1;
  struct stat opened {};
  struct stat now {};
  std::string content(4096, '\0');
  ssize_t got = -1;
  int error = EWOULDBLOCK;
  if (::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) &&
      ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
      (got = ::pread(descriptor, content.data(), content.size(), 0)) > 0) {
    content.resize(static_cast<std::size_t>(got));
    if (OwnerEnded(content) && ::lstat(path.c_str(), &now) == 0 && now.st_ino == opened.st_ino &&
        now.st_dev == opened.st_dev) {
      const std::string ours = Contents();
      if (::ftruncate(descriptor, 0) == 0 &&
          ::pwrite(descriptor, ours.data(), ours.size(), 0) == static_cast<ssize_t>(ours.size())) {
        return descriptor;
      }
      error = errno;
    }
  }
  ::close(descriptor);
  errno = error;
  return -1;
}

}  // namespace

std::optional<long> RunLock::NamedProcess(std::string_view content) {
  // The highest process number Linux gives: one below PID_MAX_LIMIT on 64-bit systems.
  constexpr long kHighestProcessNumber = 4194303;
  const std::size_t end = content.find('\n');
  if (end == 0 || end == std::string_view::npos) return std::nullopt;
  long number = 0;
  for (const char digit : content.substr(0, end)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + (digit - '0');
    if (number > kHighestProcessNumber) return std::nullopt;
  }
  if (number == 0) return std::nullopt;
  return number;
}

std::optional<std::string> RunLock::AnotherMachine(std::string_view content) {
  if (!NamedProcess(content)) return std::nullopt;
  std::vector<std::string> lines = Lines(std::string(content));
  lines.resize(4);
  const std::string& host = lines[2];
  const std::string& machine = lines[3];
  bool sameMachine = host.empty() || host == QSysInfo::machineHostName().toStdString();
  const std::string ourMachine = Text(QSysInfo::machineUniqueId());
  if (!machine.empty() && !ourMachine.empty()) sameMachine = machine == ourMachine;
  if (sameMachine) return std::nullopt;
  return host;
}

bool RunLock::RemoveAnotherMachines(const std::string& path) {
  return RemoveIfOwnerEnded(path, true) == Judged::Removed;
}

RunLock::Outcome RunLock::Take(const std::string& path, std::unique_ptr<RunLock>& taken) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int descriptor =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      // Held for as long as the lock lives, so that nobody judges it stale and removes it.
      ::flock(descriptor, LOCK_EX | LOCK_NB);
      if (!WriteAll(descriptor, Contents())) {  // a full disk, a file size limit
        const int error = errno;
        ::unlink(path.c_str());
        ::close(descriptor);
        errno = error;
        return Outcome::Failed;
      }
      taken.reset(new RunLock(path, descriptor));
      return Outcome::Taken;
    }
    if (errno != EEXIST) return Outcome::Failed;
    if (attempt > 0) break;
    const Judged judged = RemoveIfOwnerEnded(path, false);
    if (judged == Judged::OnAnotherMachine) return Outcome::OnAnotherMachine;
    if (judged == Judged::Held) break;
    if (judged == Judged::Stays) {
      const int descriptor = TakeOverInPlace(path);
      if (descriptor >= 0) {
        taken.reset(new RunLock(path, descriptor));
        return Outcome::Taken;
      }
      // Held by a copy that took it just now; else it cannot be written here (a read-only file
      // system), and errno says why.
      return errno == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Failed;
    }
  }
  return Outcome::HeldElsewhere;
}

RunLock::~RunLock() {
  struct stat held {};
  struct stat there {};
  if (::fstat(descriptor_, &held) == 0 && ::lstat(path_.c_str(), &there) == 0 &&
      held.st_ino == there.st_ino && held.st_dev == there.st_dev && ::unlink(path_.c_str()) != 0) {
    // Its folder was made read-only during the run. The lock names this run, which is ending:
    // the next start takes it over as any lock of a copy that has ended.
    qCWarning(lcSettings,
              "the settings' lock %s could not be removed (%s); the next start of Vellanor "
              "takes it over, as the lock of a copy that has ended",
              path_.c_str(), std::strerror(errno));
  }
  ::close(descriptor_);
}

}  // namespace vel
