// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's data files (info.txt, help page, pictures, first-run bio.ini) lie.
#pragma once

#include <string>

namespace vel {

// Given the executable's own folder (its path's bytes, with a trailing separator): that folder
// when the data files lie beside it (the build tree, a portable copy); otherwise the installed
// data folder, share/vellanor seen from the executable's bin folder, when the data is there.
// With a trailing separator.
std::string DataFolderBeside(const std::string& executableFolder);

// The executable's folder (as above) is a bin folder with the data files in share/vellanor
// beside it: an installed layout, whoever laid it out.
bool IsInstalledLayout(const std::string& executableFolder);

}  // namespace vel
