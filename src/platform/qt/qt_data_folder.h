// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's data files (info.txt, help page, pictures, first-run bio.ini) lie.
#pragma once

#include <string>

namespace vel {

// The executable's own folder when the data files lie beside it (the build tree, a portable
// copy); otherwise the installed data folder, share/vellanor seen from the executable's bin
// folder. With a trailing separator. Needs a QCoreApplication.
std::string QtDataFolder();

}  // namespace vel
