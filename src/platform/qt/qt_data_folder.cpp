// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/qt/qt_convert.h"

namespace vel {

std::string QtDataFolder() {
  const QDir binary(QCoreApplication::applicationDirPath());
  // The instruction text is the one data file every copy has.
  const QString marker = QStringLiteral("info.txt");
  QString folder = binary.path();
  if (!QFileInfo::exists(binary.filePath(marker))) {
    const QString installed =
        QDir::cleanPath(binary.filePath(QStringLiteral(VELLANOR_DATA_FROM_BINARY)));
    if (QFileInfo::exists(QDir(installed).filePath(marker))) folder = installed;
  }
  return ToStdString(folder.endsWith('/') ? folder : folder + '/');
}

}  // namespace vel
