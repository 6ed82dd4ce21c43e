// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside the program (a file or folder name, an argument) as the command line shows
// it inside its one-line messages: what would act on the terminal or break the line is shown
// as an escape instead of being written raw.
#pragma once

#include <string>
#include <string_view>

namespace vel {

// text with each control character shown as an escape (\n, \r, \t, \x1b; the C1 controls as
// \u0085 and the like) and each byte that is not part of valid UTF-8 as \xNN; all else as it is.
std::string TerminalText(std::string_view text);

}  // namespace vel
