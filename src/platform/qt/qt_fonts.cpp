// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_fonts.h"

#include <QFont>

namespace vel {

const std::vector<std::pair<QString, QString>>& FaceSubstitutions() {
  static const std::vector<std::pair<QString, QString>> table = {
      {"Arial", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},
      {"Comic Sans MS", "Comic Neue"},
      {"MS Sans Serif", "Liberation Sans"},
  };
  return table;
}

void InstallFontSubstitutions() {
  for (const auto& [requested, installed] : FaceSubstitutions()) {
    // Replace, not add: a face listed first wins over fontconfig's own choice of fallback.
    QFont::removeSubstitutions(requested);
    QFont::insertSubstitution(requested, installed);
  }
}

}  // namespace vel
