// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_file_access.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_files.h"

namespace vel {
namespace {

std::string WithSeparator(const QString& folder) {
  return ToStdString(folder.endsWith('/') ? folder : folder + '/');
}

}  // namespace

void QtFileAccess::SetApplicationFolder(const std::string& folder) {
  applicationFolder_ = folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

std::string QtFileAccess::ApplicationFolder() {
  if (!applicationFolder_.empty()) return applicationFolder_;
  return WithSeparator(QCoreApplication::applicationDirPath());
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

std::optional<std::string> QtFileAccess::ReadFile(const std::string& path) {
  return QtReadFile(path);
}

std::string QtFileAccess::WriteFileAtomically(const std::string& path, const std::string& text) {
  return QtWriteFileAtomically(path, text);
}

bool QtFileAccess::RenameFile(const std::string& from, const std::string& to) {
  return QtRenameFile(from, to);
}

}  // namespace vel
