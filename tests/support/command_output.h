// SPDX-License-Identifier: GPL-3.0-or-later
// Running a program and reading its output, and splitting text into lines: for tests that read
// a printed PDF back or run the built program. The program is started from an argument vector
// (posix_spawnp, found on the PATH), never through a shell, so no name in it is ever parsed.
#pragma once

#include <string>
#include <vector>

namespace vel::testing {

struct CommandOptions {
  std::vector<std::string> env;    // NAME=value entries set for the program
  std::vector<std::string> unset;  // environment variables taken away
  bool withErrors = false;         // standard error goes with standard output
};

struct CommandResult {
  std::string output;
  // The exit status; -1 when the program could not be started or did not exit (a signal).
  int status = -1;
};

// Runs args[0] with the arguments after it; its standard input is empty.
CommandResult RunCommand(const std::vector<std::string>& args, const CommandOptions& options = {});

// The program's standard output; empty when it could not be started.
std::string CommandOutput(const std::vector<std::string>& args);

// Whether a program of that name is on the PATH, to be run (a test that reads its output back
// skips, saying which package brings it, where it is not installed).
bool OnPath(const std::string& program);

// The number of pages of a PDF file, as poppler's pdfinfo reads it; -1 when it cannot.
int PdfPages(const std::string& pdf);

// The lines of a text, without their line ends; a last line without one still counts.
std::vector<std::string> Lines(const std::string& text);

}  // namespace vel::testing
