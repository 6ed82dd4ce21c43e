// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_save_file.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>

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

QtSaveFile::QtSaveFile(const QString& path) : QSaveFile(path) {}

// An unfinished file is removed by QSaveFile itself.
QtSaveFile::~QtSaveFile() = default;

std::string QtSaveFile::Open() {
  const QFileInfo target(fileName());
  if (target.isDir()) return FileErrorText(EISDIR);
  // QSaveFile refuses such a file with a text of its own; it is the same cause.
  if (target.exists() && !target.isWritable()) return "there is no permission to change the file";
  errno = 0;
  if (open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return {};
  return FileErrorText(errno);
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

std::string QtSaveFile::Commit() {
  if (WriteFailed()) {
    Discard();
    return Cause();
  }
  errno = 0;
  if (commit()) return {};
  return FileErrorText(errno);
}

}  // namespace vel
