// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the faces the program maps its fonts to (fonts-liberation2, fonts-comic-neue) are
// installed: tests of the program's text metrics skip, saying why, on a machine without them,
// and still fail where the faces are there but the text does not fit or resolve.
#pragma once

#include <QFontDatabase>
#include <QStringList>
#include <string>

#include "platform/qt/qt_fonts.h"
#include "support/qt_app_fixture.h"

namespace vel::testing {

// What is missing, as a reason to skip; empty when every mapped face is installed.
inline std::string MissingMappedFaces() {
  TestApplication();  // the font database is the application's
  const QStringList installed = QFontDatabase::families();
  QStringList missing;
  for (const auto& [requested, face] : FaceSubstitutions()) {
    if (!installed.contains(face) && !missing.contains(face)) missing << face;
  }
  if (missing.isEmpty()) return {};
  return "the fonts " + missing.join(", ").toStdString() +
         " are not installed (Debian: fonts-liberation2, fonts-comic-neue)";
}

}  // namespace vel::testing
