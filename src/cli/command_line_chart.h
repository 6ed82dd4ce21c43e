// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line chart, for terminal users and scripts: the plot printout without a window.
//
//   vellanor --chart [--birth YYYY-MM-DD] [--start YYYY-MM-DD]
//
// writes the page the plot printout prints, as plain text, to standard output. The birth date
// defaults to the one in the settings file, the start date to today (the birth date when
// today is earlier); the window is the 51-day window of the start date, moved back to end on
// 31 December 2200 when needed. No window opens and no display is needed.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "calendar/calendar_date.h"
#include "outputs/calendar_events.h"
#include "outputs/chart_data_export.h"
#include "platform/forms.h"
#include "platform/translator.h"

namespace vel {

class PictureWriter;

inline constexpr int kExitUsage = 2;

struct CommandLineResult {
  int status = 0;
  std::string out;  // for standard output
  std::string err;  // for standard error
  // Output too long to hold whole (the chart's data over many days): written after out, a
  // piece at a time, into the sink; false when the sink failed.
  std::function<bool(const TextSink&)> stream;
};

// Whether the arguments (without the program name) ask for the command line rather than the
// window: any argument but Qt's own window options (-platform NAME, -style NAME, ...). So a
// mistyped option or a stray argument is reported on the command line, with or without a
// display, and never opens the window.
bool WantsCommandLine(const std::vector<std::string>& args);

// Whether the arguments ask for a picture (--image), which needs the toolkit's widgets.
bool WantsPicture(const std::vector<std::string>& args);

// Runs the command line. files gives the settings file (found where the program finds it);
// today is the local date; texts gives the messages and the help in the user's language (the
// chart's data and calendar files are the same in every language); calendar writes the text of
// calendar files (--calendar), picture the pictures of the plot screen (--image).
CommandLineResult RunCommandLine(const std::vector<std::string>& args, FileAccess& files,
                                 CalendarDate today, const Translator& texts,
                                 const CalendarWriter* calendar = nullptr,
                                 const PictureWriter* picture = nullptr);

// Writes the result to out and err; gives the exit status. Output that could not be written
// (a full disk, a closed standard output) is said in one line on err and gives status 1; a
// reader that closed the pipe early just ends the output. SIGPIPE must be ignored. The message is
// in texts' language.
int WriteCommandLineResult(const CommandLineResult& result, std::FILE* out, std::FILE* err,
                           const Translator& texts);

}  // namespace vel
