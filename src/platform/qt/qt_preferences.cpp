// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_text.h"
#include "platform/translator.h"

namespace vel {

std::optional<std::string> QtPreferences::ReadPreference(const std::string& path,
                                                         const std::string& key) {
  const QString file = ToQString(path);
  // A missing path, or a folder in its place, reads as no preference at all.
  if (!QFileInfo(file).isFile()) return std::nullopt;
  const QSettings settings(file, QSettings::IniFormat);
  // A file QSettings cannot read or parse counts as holding no value either.
  if (settings.status() != QSettings::NoError) return std::nullopt;
  const QVariant value = settings.value(ToQString(key));
  // An absent key gives nullopt, unlike a key set to an empty text.
  if (!value.isValid()) return std::nullopt;
  return value.toString().toStdString();
}

// Returns an empty string on success, else the reason the file could not be written.
std::string QtPreferences::WritePreference(const std::string& path, const std::string& key,
                                           const std::string& value) {
  const QString file = ToQString(path);
  const QString folder = QFileInfo(file).absolutePath();
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(folder)) {
    return Substitute(QtText("Files", "its folder %1 could not be made"), {folder.toStdString()});
  }
  QSettings settings(file, QSettings::IniFormat);
  settings.setValue(ToQString(key), ToQString(value));
  // Writing now makes status() report how this write went.
  settings.sync();
  switch (settings.status()) {
    case QSettings::NoError:
      return {};
    case QSettings::AccessError:
      return QtText("Files", "it could not be written");
    case QSettings::FormatError:
      return QtText("Files", "it is not a preferences file");
  }
  // Reached only for a status value the switch does not name.
  return QtText("Files", "it could not be written");
}

}  // namespace vel
