// SPDX-License-Identifier: GPL-3.0-or-later
// The faces the program asks for by their classic names, mapped to free faces of like metrics
// that a Debian desktop has, so that every text keeps the size its box was made for. The
// mapping is the program's own (Qt's font substitution, for this process only); the user's
// font configuration is left as it is.
//
// Arial -> Liberation Sans and Courier New -> Liberation Mono (fonts-liberation2), metric
// twins; Comic Sans MS -> Comic Neue (fonts-comic-neue), no wider than the original;
// MS Sans Serif, a narrow bitmap face, -> Liberation Sans, whose 8.25-point bold captions fit
// the buttons made for it.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace vel {

// Each requested face with the installed face it maps to.
const std::vector<std::pair<QString, QString>>& FaceSubstitutions();

// Puts the mapping in force; once, at application start (PrepareQtProcess), before the first
// text is laid out.
void InstallFontSubstitutions();

}  // namespace vel
