// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_kind_text.h"
#include "platform/file_path.h"
#include "platform/qt/posix_write.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_save_file.h"
#include "platform/qt/qt_termination.h"
#include "platform/qt/qt_text.h"
#include "platform/translator.h"

namespace vel {
namespace {

// A loop of links ends here as it would end in the system.
constexpr int kMostLinksFollowed = 40;

// A file's text given in pieces is written out in parts of about this size.
constexpr std::size_t kWriteSize = std::size_t{64} * 1024;

// What the system says of an error, as a failure.
Failure<std::string> SystemError(int error) {
  return Failure(std::string(std::strerror(error)));
}

// Closes a file descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// The kernel refuses to follow a link in a folder that is sticky and writable by everyone
// (/tmp) unless the link belongs to the one following it or to the folder's owner: anyone may
// plant a link there. The program follows links itself, so it applies the same rule.
bool MayFollow(const std::string& link, const struct stat& linkStatus) {
  struct stat folder {};
  if (::stat(FolderOf(link).c_str(), &folder) != 0) return false;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == folder.st_uid;
}

struct Resolved {
  std::string path;      // where the links lead, or the link that may not be followed
  bool foreign = false;  // a link that may not be followed
};

Resolved Resolve(const std::string& path) {
  Resolved resolved{path};
  for (int step = 0; step < kMostLinksFollowed; ++step) {
    struct stat link {};
    if (::lstat(resolved.path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) break;
    if (!MayFollow(resolved.path, link)) {
      resolved.foreign = true;
      break;
    }
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(resolved.path.c_str(), target.data(), target.size());
    if (length <= 0) break;
    target.resize(static_cast<std::size_t>(length));
    const std::string joined =
        target.front() == '/' ? target : FolderOf(resolved.path) + "/" + target;
    resolved.path = std::filesystem::path(joined).lexically_normal().string();
  }
  return resolved;
}

// After the rename, the folder's entry is made durable too; a failure here loses nothing that
// was there before, so it is not reported.
void SyncFolder(const std::string& folder) {
  Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
}

// Gives a file the owner and group of the one it stands for. Only root may give a file away;
// anyone else keeps what the system gave, which loses nothing.
void KeepOwner(int fd, const struct stat& original) {
  if (::fchown(fd, original.st_uid, original.st_gid) != 0) return;
}

std::chrono::system_clock::time_point ModifiedAt(const struct stat& status) {
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::seconds(status.st_mtim.tv_sec) +
          std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
}

// A settings file as the program writes it is a few hundred bytes at most; the reader reads no
// more than 64 KiB of any.
constexpr std::size_t kMostTemporaryBytes = std::size_t{64} * 1024;

// The name the save's temporary file gets (QSaveFile's): the target's name, a full stop and six
// random letters. Six letters spelled as a word (backup, BACKUP, Backup) may be the user's own
// copy of the file, and are never taken for a leftover: a random name looks so about one time in
// twenty, and such a leftover stays rather than a copy of the user's going.
bool IsSaveTemporaryName(std::string_view found, std::string_view prefix) {
  constexpr std::size_t kRandomLetters = 6;
  if (found.size() != prefix.size() + kRandomLetters || !found.starts_with(prefix)) return false;
  found.remove_prefix(prefix.size());
  const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  if (!std::all_of(found.begin(), found.end(), [&](char c) { return lower(c) || upper(c); })) {
    return false;
  }
  const std::string_view rest = found.substr(1);
  const bool spelledAsAWord =
      std::all_of(found.begin(), found.end(), lower) ||
      std::all_of(found.begin(), found.end(), upper) ||
      (upper(found.front()) && std::all_of(rest.begin(), rest.end(), lower));
  return !spelledAsAWord;
}

// Only what a save writes: numbers, commas and line ends (also none of it, for a save killed
// before its first write).
bool HoldsOnlySavedText(int fd) {
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    const bool saved = std::all_of(buffer, buffer + got, [](char c) {
      return (c >= '0' && c <= '9') || c == '-' || c == ',' || c == '\r' || c == '\n';
    });
    if (!saved) return false;
  }
}

// The access ACL, kept by the file system as an extended attribute of the file.
constexpr const char* kAccessAcl = "system.posix_acl_access";

// Gives a new file the mode and the access ACL of the one it replaces, as cp --preserve does:
// a private file stays private, a read-only one read-only, and the users an ACL names keep what
// it gives them (and nobody gains it). A failure says what went wrong.
Result<void> KeepAccess(int fd, const std::string& original, const struct stat& status) {
  if (::fchmod(fd, status.st_mode & 07777) != 0) return SystemError(errno);
  const ssize_t size = ::getxattr(original.c_str(), kAccessAcl, nullptr, 0);
  if (size < 0) {
    if (errno != ENODATA && errno != ENOTSUP) return SystemError(errno);
    // None there: none here either, whatever the folder's default ACL gave the new file.
    if (::fremovexattr(fd, kAccessAcl) != 0 && errno != ENODATA && errno != ENOTSUP) {
      return SystemError(errno);
    }
    return {};
  }
  std::string acl(static_cast<std::size_t>(size), '\0');
  const ssize_t got = ::getxattr(original.c_str(), kAccessAcl, acl.data(), acl.size());
  if (got < 0) return SystemError(errno);
  if (::fsetxattr(fd, kAccessAcl, acl.data(), static_cast<std::size_t>(got), 0) != 0) {
    return SystemError(errno);
  }
  return {};
}

}  // namespace

bool QtFolderWritable(const std::string& folder) {
  // The system answers for the effective user, a read-only mount included.
  struct stat status {};
  return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool QtNameUsable(const std::string& path) {
  return ToStdString(ToQString(path)) == path;
}

bool QtFileExists(const std::string& path) {
  return QtKindOf(path) == FileKind::Regular;
}

FileKind QtKindOf(const std::string& path) {
  const Resolved resolved = Resolve(path);
  if (resolved.foreign) return FileKind::Foreign;
  struct stat status {};
  if (::stat(resolved.path.c_str(), &status) != 0) {
    // A link whose target is missing is there all the same, and it must not be written through.
    struct stat link {};
    return ::lstat(path.c_str(), &link) == 0 ? FileKind::Other : FileKind::Missing;
  }
  if (S_ISREG(status.st_mode)) return FileKind::Regular;
  if (S_ISDIR(status.st_mode)) return FileKind::Folder;
  return FileKind::Other;
}

std::string QtFinalPath(const std::string& path) {
  return Resolve(path).path;
}

Result<std::string> QtReadFile(const std::string& path, std::size_t limit) {
  // Opened without waiting (a FIFO would block until a writer came), then checked for what it
  // really is.
  Descriptor in{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (in.fd < 0) return SystemError(errno);
  struct stat status {};
  if (::fstat(in.fd, &status) != 0) return SystemError(errno);
  if (!S_ISREG(status.st_mode)) return Failure(path + " is not a regular file");
  std::string bytes;
  char buffer[65536];
  while (bytes.size() < limit) {
    const ssize_t got = ::read(in.fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return SystemError(errno);
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

namespace {

Result<void> WriteInPieces(const std::string& path, const FileAccess::Pieces& pieces,
                           OtherNames otherNames) {
  const FileKind kind = QtKindOf(path);
  const std::string target = QtFinalPath(path);
  // A FIFO, a device or a socket is said for what it is (and never opened); what is left of
  // the others is a link that leads nowhere.
  if (kind == FileKind::Other) {
    if (Result<void> replaceable = ReplaceProblem(target, otherNames); !replaceable.ok()) {
      return replaceable;
    }
  }
  if (std::string notAFile = NotAFileText(kind, target, QtInstalledTexts()); !notAFile.empty()) {
    return Failure(std::move(notAFile));
  }
  if (!QtNameUsable(target))
    return Failure(Substitute(QtText("Files", "the name %1 is not valid UTF-8 text"), {target}));
  const TerminationDeferred deferred;
  const std::string folder = FolderOf(target);
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  if (!existed && !QDir().mkpath(ToQString(folder))) {
    return Failure(Substitute(QtText("Files", "the folder %1 could not be created"), {folder}));
  }
  // Unbuffered (see QtSaveFile): every failed write is seen, with its cause.
  QtSaveFile file(ToQString(target), otherNames);
  if (Result<void> opened = file.Open(); !opened.ok()) return opened;
  // Small pieces are gathered into writes of a good size.
  std::string pending;
  const auto writeOut = [&file, &pending] {
    const bool whole = file.write(pending.data(), static_cast<qint64>(pending.size())) ==
                       static_cast<qint64>(pending.size());
    pending.clear();
    return whole;
  };
  const bool made = pieces([&](std::string_view piece) {
    pending.append(piece);
    return pending.size() < kWriteSize || writeOut();
  });
  const bool written = made && writeOut();
  if (file.WriteFailed()) return file.Commit();  // says the write's cause, keeps the old file
  if (!written) {
    file.Discard();
    return Failure(QtText("Files", "the file's text could not be made"));
  }
  if (existed) {
    KeepOwner(file.handle(), old);
    if (Result<void> kept = KeepAccess(file.handle(), target, old); !kept.ok()) {
      file.Discard();
      return kept;
    }
  }
  if (::fsync(file.handle()) != 0) {
    const int error = errno;
    file.Discard();
    return Failure(FileErrorText(error));
  }
  if (Result<void> committed = file.Commit(); !committed.ok()) return committed;
  SyncFolder(folder);
  return {};
}

}  // namespace

Result<void> QtWriteFileAtomically(const std::string& path, const std::string& text) {
  return WriteInPieces(
      path, [&text](const FileAccess::PieceSink& sink) { return sink(text); }, OtherNames::Part);
}

Result<void> QtWriteFileInPieces(const std::string& path, const FileAccess::Pieces& pieces) {
  return WriteInPieces(path, pieces, OtherNames::Refuse);
}

Result<void> QtKeepCopy(const std::string& from, const std::string& to) {
  const TerminationDeferred deferred;
  Descriptor in{::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  struct stat status {};
  if (in.fd < 0 || ::fstat(in.fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    return Failure(Substitute(QtText("Files", "the file %1 could not be read"), {from}));
  }
  const std::string folder = FolderOf(to);
  const mode_t mode = status.st_mode & 0777;
  // An unnamed file cannot be seen, and vanishes if the program is killed, until it is linked.
  Descriptor out{::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode)};
  std::string named;  // a file system without unnamed files: a temporary name, removed after
  if (out.fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    named = to + ".XXXXXX";
    out.fd = ::mkostemp(named.data(), O_CLOEXEC);
    if (out.fd < 0) named.clear();
  }
  if (out.fd < 0) return SystemError(errno);
  const auto fail = [&named](int error) -> Result<void> {
    if (!named.empty()) ::unlink(named.c_str());
    return SystemError(error);
  };
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(errno);
    if (got == 0) break;
    if (!WriteAll(out.fd, std::string_view(buffer, static_cast<std::size_t>(got)))) {
      return fail(errno);
    }
  }
  KeepOwner(out.fd, status);
  if (::fchmod(out.fd, mode) != 0 || ::fsync(out.fd) != 0) return fail(errno);
  // Linking fails when the name is taken: an existing file is never replaced.
  const int linked = named.empty()
                         ? ::linkat(AT_FDCWD, ("/proc/self/fd/" + std::to_string(out.fd)).c_str(),
                                    AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW)
                         : ::link(named.c_str(), to.c_str());
  if (linked != 0) {
    if (errno == EEXIST) {
      static_cast<void>(fail(errno));
      return Failure(to + " already exists");
    }
    return fail(errno);
  }
  if (!named.empty()) ::unlink(named.c_str());
  SyncFolder(folder);
  return {};
}

Result<void> QtSaveProblem(const std::string& path) {
  std::string folder = FolderOf(QtFinalPath(path));
  struct stat status {};
  // The folders a save would make are made in the nearest one that exists.
  while (::stat(folder.c_str(), &status) != 0 && errno == ENOENT && folder != "/") {
    folder = FolderOf(folder);
  }
  if (::stat(folder.c_str(), &status) != 0) {
    return Failure(
        Substitute(QtText("Files", "%1 cannot be reached (%2)"), {folder, std::strerror(errno)}));
  }
  if (!S_ISDIR(status.st_mode)) {
    return Failure(Substitute(QtText("Files", "%1 is not a folder"), {folder}));
  }
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return Failure(Substitute(QtText("Files", "the folder %1 cannot be written (%2)"),
                              {folder, std::strerror(errno)}));
  }
  struct statvfs space {};
  if (::statvfs(folder.c_str(), &space) == 0 && space.f_bavail == 0) {
    return Failure(Substitute(QtText("Files", "the disk holding %1 is full"), {folder}));
  }
  return {};
}

void QtRemoveLeftoverTemporaries(const std::string& path,
                                 std::chrono::system_clock::time_point before) {
  const std::string target = QtFinalPath(path);
  const std::string folder = FolderOf(target);
  const std::string name = target.substr(target.rfind('/') + 1) + ".";
  Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd < 0) return;
  DIR* listing = ::fdopendir(::dup(dir.fd));
  if (listing == nullptr) return;
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view found = entry->d_name;
    if (IsSaveTemporaryName(found, name)) leftovers.emplace_back(found);
  }
  ::closedir(listing);
  for (const std::string& leftover : leftovers) {
    // Looked at through a descriptor that follows no link, so that what is judged is removed.
    Descriptor file{
        ::openat(dir.fd, leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    struct stat status {};
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid() || ModifiedAt(status) >= before ||
        static_cast<std::size_t>(status.st_size) > kMostTemporaryBytes ||
        !HoldsOnlySavedText(file.fd)) {
      continue;
    }
    ::unlinkat(dir.fd, leftover.c_str(), 0);
  }
}

Result<void> QtMoveAside(const std::string& from, const std::string& to) {
  const TerminationDeferred deferred;
  struct stat status {};
  if (::lstat(from.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return Failure(from + " is not a regular file");
  }
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
    const int error = errno;
    if (error == EEXIST) return Failure(to + " already exists");
    if (error != EINVAL && error != ENOSYS) return SystemError(error);
    // Linking fails when the name is taken, as the rename above would.
    if (::link(from.c_str(), to.c_str()) != 0) {
      if (errno == EEXIST) return Failure(to + " already exists");
      return SystemError(errno);
    }
    if (::unlink(from.c_str()) != 0) return SystemError(errno);
  }
  SyncFolder(FolderOf(to));
  return {};
}

}  // namespace vel
