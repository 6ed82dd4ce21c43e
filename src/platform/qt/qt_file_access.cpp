// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_file_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_data_folder.h"
#include "platform/qt/qt_files.h"

namespace vel {
namespace {

std::string WithSeparator(const QString& folder) {
  return ToStdString(folder.endsWith('/') ? folder : folder + '/');
}

}  // namespace

QtFileAccess::QtFileAccess() = default;

QtFileAccess::~QtFileAccess() = default;

void QtFileAccess::SetApplicationFolder(const std::string& folder) {
  applicationFolder_ = folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

std::string QtFileAccess::ApplicationFolder() {
  if (!applicationFolder_.empty()) return applicationFolder_;
  return QtDataFolder();
}

std::string QtFileAccess::ConfigFolder() {
  return WithSeparator(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

bool QtFileAccess::FolderWritable(const std::string& folder) {
  return QtFolderWritable(folder);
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

std::optional<std::string> QtFileAccess::ReadFile(const std::string& path) {
  return QtReadFile(path);
}

std::string QtFileAccess::WriteFileAtomically(const std::string& path, const std::string& text) {
  return QtWriteFileAtomically(path, text);
}

std::string QtFileAccess::KeepCopy(const std::string& from, const std::string& to) {
  return QtKeepCopy(from, to);
}

LockResult QtFileAccess::Lock(const std::string& path) {
  const QString name = ToQString(path + ".lock");
  if (!QDir().mkpath(QFileInfo(name).absolutePath())) return LockResult::Failed;
  auto lock = std::make_unique<QLockFile>(name);
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    lock_ = std::move(lock);
    return LockResult::Taken;
  }
  return lock->error() == QLockFile::LockFailedError ? LockResult::HeldElsewhere
                                                     : LockResult::Failed;
}

}  // namespace vel
