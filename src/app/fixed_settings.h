// SPDX-License-Identifier: GPL-3.0-or-later
// Texts and addresses fixed when the program is built: the line that heads every printout and
// the column its lines start at, the maker's web address, the shipped help page and the
// program's version.
#pragma once

#include "base/text_mark.h"
#include "vellanor_version.h"  // kProgramVersion, from the version in CMakeLists.txt

namespace vel {

// Heads both printouts, the chart and the instruction pages; printed through the translator.
inline constexpr const char* kPrintBanner = VEL_TEXT("Printout", "Vellanor Bio-Rhythm Chart");
// The printed column where the lines of both printouts start (the chart's legend aside).
inline constexpr int kPrintMargin = 10;
// Opened by the About window's web button.
inline constexpr const char* kMakerWebAddress = "https://www.quintaro.example/vellanor";
// The help page, in the application folder.
inline constexpr const char* kHelpFileName = "help.html";
// The printable instructions, in the application folder.
inline constexpr const char* kInstructionPrintFile = "info.prt";
// The maker's logo shown in the About window, in the application folder.
inline constexpr const char* kLogoFileName = "logo.xpm";

}  // namespace vel
