// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/file_path.h"
#include "platform/qt/qt_text.h"
#include "platform/translator.h"

namespace vel {

std::string FileErrorText(int error) {
  switch (error) {
    case ENOSPC:
      return QtText("Files", "the disk is full");
    case EDQUOT:
      return QtText("Files", "the disk quota is used up");
    case EFBIG:
      return QtText("Files",
                    "the file would be larger than the file size limit allows (ulimit -f)");
    case EACCES:
    case EPERM:
      return QtText("Files", "there is no permission to write there");
    case EROFS:
      return QtText("Files", "the disk is read-only");
    case ENOENT:
      return QtText("Files", "the folder does not exist");
    case ENOTDIR:
      return QtText("Files", "a part of the path is not a folder");
    case EISDIR:
      return QtText("Files", "it is a folder");
    case ENAMETOOLONG:
      return QtText("Files", "the name is too long");
    case EIO:
      return QtText("Files", "the disk reported an error while writing");
    case 0:
      return QtText("Files", "the file could not be written");
    default:
      return std::strerror(error);
  }
}

namespace {

// What a special file is not being a file, whole sentences for the translators.
std::string NotARegularFile(mode_t mode) {
  if (S_ISFIFO(mode)) {
    return QtText("Files",
                  "it is a named pipe (FIFO), not a file: Vellanor writes only into regular files, "
                  "and left it as it is");
  }
  if (S_ISCHR(mode) || S_ISBLK(mode)) {
    return QtText("Files",
                  "it is a device, not a file: Vellanor writes only into regular files, and left "
                  "it as it is");
  }
  if (S_ISSOCK(mode)) {
    return QtText("Files",
                  "it is a socket, not a file: Vellanor writes only into regular files, and left "
                  "it as it is");
  }
  return QtText("Files",
                "it is no regular file, not a file: Vellanor writes only into regular files, and "
                "left it as it is");
}

// The error of a text about the folder, with the folder's name (and the system's cause) put in.
Failure<std::string> AboutFolder(const char* source, const std::string& folder,
                                 const std::string& cause = {}) {
  return Failure(Substitute(QtText("Files", source), {folder, cause}));
}

// Why the folder takes no new file, for the errors that are the folder's rather than the file's:
// no permission there, or a read-only file system. Nothing for the others.
std::optional<Failure<std::string>> FolderRefusal(int error, const std::string& folder) {
  switch (error) {
    case EACCES:
    case EPERM:
      return AboutFolder(
          QT_TRANSLATE_NOOP("Files", "there is no permission to make files in the folder %1"),
          folder);
    case EROFS:
      return AboutFolder(QT_TRANSLATE_NOOP("Files", "the folder %1 is on a read-only file system"),
                         folder);
    default:
      return std::nullopt;
  }
}

// Whether a new file can be made in the folder of path, for the save's temporary file; the error
// says why not. Said of the folder itself: the folder is there when it is.
Result<void> FolderProblem(const std::string& path) {
  const std::string folder = FolderOf(path);
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) {
    if (errno == ENOTDIR) {
      return AboutFolder(QT_TRANSLATE_NOOP("Files", "a part of the path %1 is not a folder"),
                         folder);
    }
    if (errno == ENOENT) {
      return AboutFolder(QT_TRANSLATE_NOOP("Files", "the folder %1 does not exist"), folder);
    }
    return AboutFolder(QT_TRANSLATE_NOOP("Files", "the folder %1 cannot be reached (%2)"), folder,
                       std::strerror(errno));
  }
  if (!S_ISDIR(status.st_mode)) {
    return AboutFolder(QT_TRANSLATE_NOOP("Files", "%1 is not a folder"), folder);
  }
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return {};
  const int error = errno;
  if (std::optional<Failure<std::string>> refusal = FolderRefusal(error, folder)) return *refusal;
  return AboutFolder(QT_TRANSLATE_NOOP("Files", "no file can be made in the folder %1 (%2)"),
                     folder, std::strerror(error));
}

}  // namespace

Result<void> ReplaceProblem(const std::string& path, OtherNames otherNames) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return {};
  if (S_ISDIR(status.st_mode)) return Failure(FileErrorText(EISDIR));
  if (!S_ISREG(status.st_mode)) {
    return Failure(NotARegularFile(status.st_mode));
  }
  if (status.st_nlink > 1 && otherNames == OtherNames::Refuse) {
    return Failure(Substitute(
        QtText("Files",
               "the file has %1 names (hard links), and written anew under this one it would part "
               "from the others: Vellanor left it as it is (choose another name, or remove the "
               "other names first)"),
        {std::to_string(status.st_nlink)}));
  }
  // QSaveFile refuses such a file with a text of its own; it is the same cause.
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != EROFS) {
    return Failure(QtText("Files", "there is no permission to change the file"));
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
  if (error == ENOENT) {
    return AboutFolder(QT_TRANSLATE_NOOP("Files", "the folder %1 does not allow new files"),
                       folder);
  }
  if (std::optional<Failure<std::string>> refusal = FolderRefusal(error, folder)) return *refusal;
  return Failure(FileErrorText(error));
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
