// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include "platform/qt/qt_convert.h"

namespace vel {

bool QtFolderWritable(const std::string& folder) {
  // Permissions alone do not tell (read-only mounts, quotas): try to create a file there.
  QTemporaryFile probe(QDir(ToQString(folder)).filePath("vellanor_probe_XXXXXX"));
  return probe.open();
}

bool QtFileExists(const std::string& path) {
  return QFileInfo(ToQString(path)).isFile();
}

std::optional<std::string> QtReadFile(const std::string& path) {
  QFile file(ToQString(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string QtWriteFileAtomically(const std::string& path, const std::string& text) {
  const QString target = ToQString(path);
  const QString folder = QFileInfo(target).absolutePath();
  if (!QDir().mkpath(folder)) return "The folder " + ToStdString(folder) + " could not be created.";
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly)) return ToStdString(file.errorString());
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size) {
    const std::string error = ToStdString(file.errorString());
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return ToStdString(file.errorString());
  return {};
}

bool QtRenameFile(const std::string& from, const std::string& to) {
  // POSIX rename replaces the target in one step.
  std::error_code error;
  std::filesystem::rename(std::filesystem::path(from), std::filesystem::path(to), error);
  return !error;
}

}  // namespace vel
