// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "platform/file_path.h"

namespace vel {

std::string FileErrorText(int error) {
  switch (error) {
    case ENOSPC:
      return "the disk is full";
    case EDQUOT:
      return "the disk quota is used up";
    case EFBIG:
      return "the file would be larger than the file size limit allows (ulimit -f)";
    case EACCES:
    case EPERM:
      return "there is no permission to write there";
    case EROFS:
      return "the disk is read-only";
    case ENOENT:
      return "the folder does not exist";
    case ENOTDIR:
      return "a part of the path is not a folder";
    case EISDIR:
      return "it is a folder";
    case ENAMETOOLONG:
      return "the name is too long";
    case EIO:
      return "the disk reported an error while writing";
    case 0:
      return "the file could not be written";
    default:
      return std::strerror(error);
  }
}

namespace {

// What a special file is, for "it is a named pipe (FIFO), not a file".
std::string SpecialKind(mode_t mode) {
  if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

// Whether a new file can be made in the folder of path, for the save's temporary file; the error
// says why not. Said of the folder itself: the folder is there when it is.
Result<void> FolderProblem(const std::string& path) {
  const std::string folder = FolderOf(path);
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) {
    if (errno == ENOTDIR) return Failure("a part of the path " + folder + " is not a folder");
    if (errno == ENOENT) return Failure("the folder " + folder + " does not exist");
    return Failure("the folder " + folder + " cannot be reached (" + std::strerror(errno) + ")");
  }
  if (!S_ISDIR(status.st_mode)) return Failure(folder + " is not a folder");
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return {};
  switch (errno) {
    case EROFS:
      return Failure("the folder " + folder + " is on a read-only file system");
    case EACCES:
    case EPERM:
      return Failure("there is no permission to make files in the folder " + folder);
    default:
      return Failure("no file can be made in the folder " + folder + " (" + std::strerror(errno) +
                     ")");
  }
}

}  // namespace

Result<void> ReplaceProblem(const std::string& path, OtherNames otherNames) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return {};
  if (S_ISDIR(status.st_mode)) return Failure(FileErrorText(EISDIR));
  if (!S_ISREG(status.st_mode)) {
    return Failure("it is " + SpecialKind(status.st_mode) +
                   ", not a file: Vellanor writes only into regular files, and left it as it is");
  }
  if (status.st_nlink > 1 && otherNames == OtherNames::Refuse) {
    return Failure(
        "the file has " + std::to_string(status.st_nlink) +
        " names (hard links), and written anew under this one it would part from the others: "
        "Vellanor left it as it is (choose another name, or remove the other names first)");
  }
  // QSaveFile refuses such a file with a text of its own; it is the same cause.
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != EROFS) {
    return Failure("there is no permission to change the file");
  }
  return {};
}

QtSaveFile::QtSaveFile(const QString& path, OtherNames otherNames)
    : QSaveFile(path), otherNames_(otherNames) {}

// An unfinished file is removed by QSaveFile itself.
QtSaveFile::~QtSaveFile() = default;

Result<void> QtSaveFile::Open() {
  const std::string target = fileName().toStdString();
  if (Result<void> replaceable = ReplaceProblem(target, otherNames_); !replaceable.ok()) {
    return replaceable;
  }
  // The temporary file goes beside the file that links lead to, as QSaveFile puts it.
  const QFileInfo info(fileName());
  std::string resolved = target;
  if (info.exists()) {
    resolved = info.canonicalFilePath().toStdString();
  } else if (info.isSymLink()) {
    resolved = info.symLinkTarget().toStdString();
  }
  if (Result<void> folderOpen = FolderProblem(resolved); !folderOpen.ok()) return folderOpen;
  errno = 0;
  if (open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return {};
  const int error = errno;
  // The folder is there, and the system said it may be written: what refused the temporary file
  // is said of the folder (/proc takes no new files, /sys refuses them even to root).
  const std::string folder = FolderOf(resolved);
  switch (error) {
    case ENOENT:
      return Failure("the folder " + folder + " does not allow new files");
    case EACCES:
    case EPERM:
      return Failure("there is no permission to make files in the folder " + folder);
    case EROFS:
      return Failure("the folder " + folder + " is on a read-only file system");
    default:
      return Failure(FileErrorText(error));
  }
}

qint64 QtSaveFile::writeData(const char* data, qint64 length) {
  errno = 0;
  const qint64 written = QSaveFile::writeData(data, length);
  if (written != length && !WriteFailed()) {
    // QSaveFile gives up on a short write, and writes nothing more after a failed one.
    writeErrno_ = errno;
    failedWithoutCause_ = errno == 0;
  }
  return written;
}

std::string QtSaveFile::Cause() const {
  return FileErrorText(writeErrno_);
}

void QtSaveFile::Discard() {
  cancelWriting();
  commit();  // fails, as cancelled, and so removes the temporary file
}

Result<void> QtSaveFile::Commit() {
  if (WriteFailed()) {
    Discard();
    return Failure(Cause());
  }
  errno = 0;
  if (commit()) return {};
  return Failure(FileErrorText(errno));
}

}  // namespace vel
