// SPDX-License-Identifier: GPL-3.0-or-later
// Running a shell command and reading its output, and splitting text into lines: for tests
// that read a printed PDF back or run the built program.
#pragma once

#include <string>
#include <vector>

namespace vel::testing {

// The command's standard output (run by /bin/sh); empty when it could not be started.
std::string CommandOutput(const std::string& command);

// The lines of a text, without their line ends; a last line without one still counts.
std::vector<std::string> Lines(const std::string& text);

}  // namespace vel::testing
