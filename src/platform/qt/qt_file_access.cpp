// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_file_access.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/file_path.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_data_folder.h"
#include "platform/qt/qt_files.h"
#include "platform/qt/qt_save_file.h"
#include "platform/qt/qt_termination.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/run_lock.h"
#include "platform/translator.h"

namespace vel {
namespace {

// A lock that names no program may belong to a copy that is writing it just now; one older
// than this was left by a copy that ended while writing it.
constexpr auto kUnnamedLockAge = std::chrono::seconds(5);

std::string WithSeparator(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder == "/" ? folder : folder + '/';
}

// An absolute path from the environment; empty when unset, empty or relative.
std::string AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? value : "";
}

// The home folder: $HOME, else the user's entry in the system's user list.
std::string HomeFolder() {
  if (std::string home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home;
  const passwd* user = ::getpwuid(::geteuid());
  return user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/' ? user->pw_dir : "";
}

// The executable's folder, with a trailing separator, from its path's own bytes: Qt's text form
// of it loses any byte that is not UTF-8.
std::string ExecutableFolder() {
  std::string executable(PATH_MAX, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", executable.data(), executable.size());
  if (length > 0 && static_cast<std::size_t>(length) < executable.size()) {
    executable.resize(static_cast<std::size_t>(length));
    return WithSeparator(FolderOf(executable));
  }
  return WithSeparator(ToStdString(QCoreApplication::applicationDirPath()));
}

// Whether a regular lock file names the program that holds it (RunLock::NamedProcess).
bool NamesItsProgram(const std::string& lock) {
  const int fd = ::open(lock.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[32];
  const ssize_t got = ::read(fd, buffer, sizeof buffer);
  ::close(fd);
  return got > 0 && RunLock::NamedProcess(std::string_view(buffer, static_cast<std::size_t>(got)));
}

// The host a lock of another machine names.
std::string LockHost(const std::string& lock) {
  const int fd = ::open(lock.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  char buffer[4096];
  const ssize_t got = ::read(fd, buffer, sizeof buffer);
  ::close(fd);
  if (got <= 0) return {};
  return RunLock::AnotherMachine(std::string_view(buffer, static_cast<std::size_t>(got)))
      .value_or("");
}

enum class Found { Nothing, Usable, InTheWay, Young, Unreadable };

// How long ago the file was last written.
std::chrono::system_clock::duration AgeOf(const struct stat& status) {
  const auto modified = std::chrono::system_clock::time_point(
      std::chrono::seconds(status.st_mtim.tv_sec) +
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
  return std::chrono::system_clock::now() - modified;
}

// The name of the file's owner when that is another user; empty when it is this one's.
std::string OtherOwner(const struct stat& status) {
  if (status.st_uid == ::geteuid()) return {};
  const passwd* user = ::getpwuid(status.st_uid);
  return user != nullptr && user->pw_name != nullptr
             ? user->pw_name
             : Substitute(QtText("Files", "user %1"), {std::to_string(status.st_uid)});
}

// Looks at what is at the lock's place before it is read as a lock: reading would block on a
// FIFO. A lock that cannot be read (another user's, private) is never judged stale: its holder
// may well run. One that names no program and is old enough is removed here.
Found LookAtLock(const std::string& lock, LockDetails& details) {
  struct stat status {};
  if (::lstat(lock.c_str(), &status) != 0) return Found::Nothing;
  if (!S_ISREG(status.st_mode)) return Found::InTheWay;
  details.owner = OtherOwner(status);
  details.ageSeconds = std::chrono::duration<double>(AgeOf(status)).count();
  if (::access(lock.c_str(), R_OK) != 0 && errno == EACCES) return Found::Unreadable;
  if (NamesItsProgram(lock)) return Found::Usable;
  const auto age = AgeOf(status);
  if (age >= -kUnnamedLockAge && age < kUnnamedLockAge) return Found::Young;
  // Still the same file that was judged (not one that a copy starting just now made)?
  struct stat again {};
  if (::lstat(lock.c_str(), &again) != 0) return Found::Nothing;
  if (again.st_ino != status.st_ino || again.st_dev != status.st_dev) return Found::Usable;
  return ::unlink(lock.c_str()) == 0 ? Found::Nothing : Found::InTheWay;
}

}  // namespace

QtFileAccess::QtFileAccess() = default;

QtFileAccess::~QtFileAccess() {
  if (lock_) RemoveAtForcedEnd("");
}

LockDetails QtFileAccess::LastLock() {
  return lastLock_;
}

void QtFileAccess::RemoveAnotherMachinesLock(const std::string& path) {
  RunLock::RemoveAnotherMachines(path + ".lock");
}

void QtFileAccess::SetApplicationFolder(const std::string& folder) {
  applicationFolder_ = folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

std::string QtFileAccess::ApplicationFolder() {
  if (!applicationFolder_.empty()) return applicationFolder_;
  return DataFolderBeside(ExecutableFolder());
}

bool QtFileAccess::InstalledLayout() {
  return applicationFolder_.empty() && IsInstalledLayout(ExecutableFolder());
}

std::string QtFileAccess::ConfigFolder() {
  // The XDG base-directory rules: a relative XDG_CONFIG_HOME is ignored (Qt would use it,
  // relative to whatever folder the program was started in).
  std::string base = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
  if (base.empty()) {
    const std::string home = HomeFolder();
    if (home.empty()) return {};
    base = WithSeparator(home) + ".config";
  }
  return WithSeparator(base) + "vellanor/";
}

bool QtFileAccess::FolderWritable(const std::string& folder) {
  return QtFolderWritable(folder);
}

bool QtFileAccess::NameUsable(const std::string& path) {
  return QtNameUsable(path);
}

bool QtFileAccess::FileExists(const std::string& path) {
  return QtFileExists(path);
}

FileKind QtFileAccess::KindOf(const std::string& path) {
  return QtKindOf(path);
}

std::string QtFileAccess::FinalPath(const std::string& path) {
  return QtFinalPath(path);
}

Result<std::string> QtFileAccess::ReadFile(const std::string& path) {
  return QtReadFile(path, std::string().max_size());
}

Result<std::string> QtFileAccess::ReadFileStart(const std::string& path, std::size_t bytes) {
  return QtReadFile(path, bytes);
}

Result<void> QtFileAccess::WriteFileAtomically(const std::string& path, const std::string& text) {
  return QtWriteFileAtomically(path, text);
}

Result<void> QtFileAccess::WriteFileInPieces(const std::string& path, const Pieces& pieces) {
  return QtWriteFileInPieces(path, pieces);
}

Result<void> QtFileAccess::KeepCopy(const std::string& from, const std::string& to) {
  return QtKeepCopy(from, to);
}

Result<void> QtFileAccess::MoveAside(const std::string& from, const std::string& to) {
  return QtMoveAside(from, to);
}

void QtFileAccess::RemoveLeftoverTemporaries(const std::string& path) {
  QtRemoveLeftoverTemporaries(path, started_);
}

Result<void> QtFileAccess::SaveProblem(const std::string& path) {
  return QtSaveProblem(path);
}

LockResult QtFileAccess::Lock(const std::string& path) {
  const std::string name = path + ".lock";
  lastLock_ = LockDetails{name, {}, {}, 0, {}};
  if (!QtNameUsable(name)) {
    lastLock_.problem = QtText("Files", "its name is not valid UTF-8 text");
    return LockResult::Failed;
  }
  switch (LookAtLock(name, lastLock_)) {
    case Found::InTheWay:
      return LockResult::InTheWay;
    case Found::Young:
    case Found::Unreadable:
      return LockResult::HeldElsewhere;
    case Found::Nothing:
    case Found::Usable:
      break;
  }
  if (!QDir().mkpath(ToQString(FolderOf(name)))) {
    lastLock_.problem =
        Substitute(QtText("Files", "its folder %1 could not be made"), {FolderOf(name)});
    return LockResult::Failed;
  }
  switch (RunLock::Take(name, lock_)) {
    case RunLock::Outcome::Taken:
      RemoveAtForcedEnd(name, lock_->Descriptor());
      return LockResult::Taken;
    case RunLock::Outcome::HeldElsewhere:
      return LockResult::HeldElsewhere;
    case RunLock::Outcome::OnAnotherMachine:
      lastLock_.host = LockHost(name);
      return LockResult::HeldOnAnotherMachine;
    case RunLock::Outcome::Failed:
      // In the user's words and language, as a failed save is said.
      lastLock_.problem = FileErrorText(errno);
      break;
  }
  return LockResult::Failed;
}

}  // namespace vel
