// SPDX-License-Identifier: GPL-3.0-or-later
// The documents in the user's language: the instructions (info.txt, info.prt) and the help page
// (help.html) of a language lie in a folder of its own in the data folder, named for it
// ("de/info.txt"); the English ones lie in the data folder itself.
#pragma once

#include <string>

#include "platform/forms.h"

namespace vel {

// dataFolder (with its trailing separator) + the language's folder + name when that regular file
// exists, else dataFolder + name.
std::string DocumentPath(Forms& forms, const std::string& dataFolder, const std::string& name);

}  // namespace vel
