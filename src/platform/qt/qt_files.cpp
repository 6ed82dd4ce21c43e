// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/qt/qt_convert.h"

namespace vel {
namespace {

std::string SystemError(int error) {
  return std::strerror(error);
}

// Closes a file descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// Copies the bytes into a new file to. Gives "" or what went wrong.
std::string CopyInto(const std::string& from, const std::string& to) {
  const std::optional<std::string> bytes = QtReadFile(from);
  if (!bytes) return "the file " + from + " could not be read";
  struct stat status {};
  const mode_t mode = ::stat(from.c_str(), &status) == 0 ? (status.st_mode & 07777) : 0600;
  Descriptor out{::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode)};
  if (out.fd < 0) return SystemError(errno);
  if (!WriteAll(out.fd, *bytes) || ::fsync(out.fd) != 0) {
    std::string error = SystemError(errno);
    ::unlink(to.c_str());
    return error;
  }
  return {};
}

// After the rename, the folder's entry is made durable too; a failure here loses nothing that
// was there before, so it is not reported.
void SyncFolder(const QString& folder) {
  Descriptor dir{::open(ToStdString(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
}

}  // namespace

bool QtFolderWritable(const std::string& folder) {
  // Permissions alone do not tell (read-only mounts, quotas): try to create a file there.
  QTemporaryFile probe(QDir(ToQString(folder)).filePath("vellanor_probe_XXXXXX"));
  return probe.open();
}

bool QtFileExists(const std::string& path) {
  return QtKindOf(path) == FileKind::Regular;
}

FileKind QtKindOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    // A link whose target is missing is there all the same, and it must not be written through.
    struct stat link {};
    return ::lstat(path.c_str(), &link) == 0 ? FileKind::Other : FileKind::Missing;
  }
  if (S_ISREG(status.st_mode)) return FileKind::Regular;
  if (S_ISDIR(status.st_mode)) return FileKind::Folder;
  return FileKind::Other;
}

std::string QtFinalPath(const std::string& path) {
  QString current = ToQString(path);
  // A loop of links ends here as it would end in the system: after 40 steps.
  for (int step = 0; step < 40; ++step) {
    const QFileInfo info(current);
    if (!info.isSymLink()) break;
    current = info.symLinkTarget();
  }
  return ToStdString(current);
}

std::optional<std::string> QtReadFile(const std::string& path) {
  // Opened without waiting (a FIFO would block until a writer came), then checked for what it
  // really is.
  Descriptor in{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (in.fd < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(in.fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

std::string QtWriteFileAtomically(const std::string& path, const std::string& text) {
  const QString target = ToQString(QtFinalPath(path));
  switch (QtKindOf(ToStdString(target))) {
    case FileKind::Missing:
    case FileKind::Regular:
      break;
    case FileKind::Folder:
      return ToStdString(target) + " is a folder";
    case FileKind::Other:
      return ToStdString(target) +
             " is not a regular file (a device, a pipe, a socket or a link that leads nowhere)";
  }
  const QString folder = QFileInfo(target).absolutePath();
  if (!QDir().mkpath(folder)) return "The folder " + ToStdString(folder) + " could not be created.";
  QSaveFile file(target);
  // Unbuffered: a buffered write only fills memory, and a full disk would then be seen only
  // inside commit(), which still renames the short file over the old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return ToStdString(file.errorString());
  }
  const auto size = static_cast<qint64>(text.size());
  std::string error;
  if (const qint64 written = file.write(text.data(), size); written != size) {
    // Qt reports a short write without its reason; writing the rest once more gives it (a full
    // disk, the file size limit).
    const auto done = static_cast<std::size_t>(std::max<qint64>(written, 0));
    errno = 0;
    const ssize_t again = ::write(file.handle(), text.data() + done, text.size() - done);
    error = again < 0 && errno != 0 ? SystemError(errno) : ToStdString(file.errorString());
  } else if (!file.flush()) {
    error = ToStdString(file.errorString());
  } else if (::fsync(file.handle()) != 0) {
    error = SystemError(errno);
  }
  if (!error.empty()) {
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return ToStdString(file.errorString());
  SyncFolder(folder);
  return {};
}

std::string QtKeepCopy(const std::string& from, const std::string& to) {
  // A hard link keeps the very bytes without copying them, and like an exclusive create it
  // fails when the name is taken.
  if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0) return {};
  if (errno == EEXIST) return to + " already exists";
  return CopyInto(from, to);
}

}  // namespace vel
