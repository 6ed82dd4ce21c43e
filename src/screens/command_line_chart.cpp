// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/command_line_chart.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "app/fixed_settings.h"
#include "app/settings_store.h"
#include "calendar/julian.h"
#include "cycles/cycle_table.h"
#include "screens/chart_page.h"
#include "screens/plot_window.h"

namespace vel {
namespace {

// Runs the program without its window. WantsCommandLine decides from the arguments whether this
// mode is wanted, RunCommandLine parses them into Options and answers help, version or a chart,
// and Chart parses the dates, falls back on the settings' birth date, samples the cycles and
// renders the printed page as plain text. Each of these only builds a CommandLineResult (status,
// output text, error text); nothing reaches a stream until WriteCommandLineResult writes it.
constexpr const char* kUsage =
    "Usage: vellanor [--chart [--birth YYYY-MM-DD] [--start YYYY-MM-DD]]\n"
    "\n"
    "Without options, opens the Vellanor window.\n"
    "\n"
    "  --chart               write the biorhythm chart of 50 days as plain text to standard\n"
    "                        output, as the Print button of the plot screen prints it\n"
    "  --birth YYYY-MM-DD    the birth date (default: the one Vellanor remembers)\n"
    "  --start YYYY-MM-DD    the chart's first day (default: today, or the birth date when\n"
    "                        today is earlier); not before the birth date\n"
    "  --help                show this help and exit\n"
    "  --version             show the version and exit\n"
    "\n"
    "Dates run from 1600-01-01 to 2200-12-31.\n"
    "\n"
    "Exit status:\n"
    "  0  done; for the window: the settings were saved\n"
    "  1  the output could not be written; for the window: the settings were not saved (a\n"
    "     failed save, another copy running with them, their lock in the way, no display)\n"
    "  2  bad arguments\n";

// Filled by ParseArguments; birth and start keep the raw text, which Chart checks with ParseDate
// only when a chart is made.
struct Options {
  bool chart = false, help = false, version = false;
  bool unknown = false;  // an argument the program does not know
  std::optional<std::string> birth, start;
};

// Always status kExitUsage with no output; with withUsage the message is followed by kUsage's
// first line, cut just after its first newline.
CommandLineResult Fail(const std::string& message, bool withUsage = false) {
  const std::string usage = std::string(kUsage).substr(0, std::string(kUsage).find('\n') + 1);
  return CommandLineResult{kExitUsage, "",
                           "vellanor: " + message + "\n" + (withUsage ? usage : "") +
                               "Try 'vellanor --help' for more.\n"};
}

// Qt's own window options: with only these the window opens. The ones that take a value are
// followed by it.
bool IsWindowOption(const std::string& arg, bool& takesValue) {
  // A leading "--" is cut to "-", so "--platform" and "-platform" both become "-platform" and
  // match alike.
  const std::string name = arg.rfind("--", 0) == 0 ? arg.substr(1) : arg;
  for (const char* option : {"-platform", "-platformpluginpath", "-platformtheme", "-plugin",
                             "-qwindowgeometry", "-qwindowicon", "-qwindowtitle", "-session",
                             "-display", "-geometry", "-style", "-stylesheet", "-name", "-title"}) {
    if (name == option) {
      takesValue = true;
      return true;
    }
  }
  // The options from here on take no separate value; the "=" forms carry theirs in the same
  // argument.
  takesValue = false;
  for (const char* option : {"-reverse", "-widgetcount", "-nograb", "-dograb"}) {
    if (name == option) return true;
  }
  return name.rfind("-style=", 0) == 0 || name.rfind("-stylesheet=", 0) == 0 ||
         name.rfind("-qmljsdebugger=", 0) == 0;
}

// Fills options; gives an error message, empty when the arguments are fine.
std::string ParseArguments(const std::vector<std::string>& args, Options& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--chart") {
      options.chart = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--birth" || arg == "--start" || arg.rfind("--birth=", 0) == 0 ||
               arg.rfind("--start=", 0) == 0) {
      // "--birth" and "--start" are both 7 characters long, so these are the option's name and a
      // longer argument can only be the "=" form; e.g. "--start=2000-01-05" gives the value
      // "2000-01-05" from index 8, past the "=".
      const std::string name = arg.substr(0, 7);
      std::string value;
      if (arg.size() > 7) {
        value = arg.substr(8);
      } else if (i + 1 < args.size()) {
        // The next argument is taken as the date whatever it looks like, and the loop skips it.
        value = args[++i];
      } else {
        return name + " needs a date of the form YYYY-MM-DD";
      }
      auto& slot = name == "--birth" ? options.birth : options.start;
      if (slot) return name + " is given twice";
      slot = value;
    } else {
      // Parsing stops at the first unknown argument; the flag makes Fail add the usage line.
      options.unknown = true;
      return "unknown option '" + arg + "'";
    }
  }
  // Checked after the loop, so "--chart" may come before or after the dates.
  if ((options.birth || options.start) && !options.chart) {
    return "--birth and --start go with --chart";
  }
  return {};
}

// No bounds check: ParseDate tests that the text is 10 characters long before calling this.
bool IsDigits(const std::string& text, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) return false;
  }
  return true;
}

// Reads a YYYY-MM-DD date from 1600 to 2200; gives an error message, empty when fine.
std::string ParseDate(const std::string& name, const std::string& text, CalendarDate& date) {
  const std::string quoted = name + " '" + text + "'";
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !IsDigits(text, 0, 4) ||
      !IsDigits(text, 5, 2) || !IsDigits(text, 8, 2)) {
    return quoted + " is not a date of the form YYYY-MM-DD";
  }
  // std::stoi cannot fail here: each part was checked to be digits only.
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  if (year < kFirstYear || year > kLastYear) {
    return quoted + " lies outside the years " + CalendarYearsText();
  }
  if (month < 1 || month > 12 || day < 1 || day > MonthLength(month, year)) {
    return quoted + " is not a real date";
  }
  date = CalendarDate{static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                      static_cast<std::int16_t>(year)};
  return {};
}

std::string IsoText(const CalendarDate& date) {
  char text[32];
  // Zero-padded, e.g. year 2000, month 1, day 5 gives "2000-01-05".
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// The birth date the program would use: the settings file's, where the program finds it.
CalendarDate RememberedBirth(FileAccess& files, std::string& warning) {
  const std::string appPath = files.ApplicationFolder();
  const std::string path = ChooseSettingsPath(files, appPath);
  const LoadedSettings loaded = ReadSettingsFrom(files, path, appPath);
  // The settings' birth date is returned even when problems were found; the warning says whether
  // it is the file's or the default one, and is left untouched when there are none.
  if (!loaded.parsed.problems.empty()) {
    warning = "vellanor: the settings file " + loaded.source + " could not be used (" +
              JoinProblems(loaded.parsed.problems) + "); " +
              (loaded.parsed.kept == SettingsKept::AllButBadEntries ? "its birth date"
                                                                    : "the default birth date") +
              " is used.\n";
  }
  return loaded.parsed.data.birth;
}

CommandLineResult Chart(const Options& options, FileAccess& files, CalendarDate today) {
  CommandLineResult result;
  CalendarDate birth{};
  CalendarDate start{};
  // Both dates are checked before the settings are read, so a malformed date fails at once.
  if (options.birth) {
    if (std::string error = ParseDate("--birth", *options.birth, birth); !error.empty()) {
      return Fail(error);
    }
  }
  if (options.start) {
    if (std::string error = ParseDate("--start", *options.start, start); !error.empty()) {
      return Fail(error);
    }
  }
  // With --birth the settings file is not read at all, so no settings warning can appear.
  if (!options.birth) birth = RememberedBirth(files, result.err);
  const JulianDayNumber birthJulian = JulianDay(birth.month, birth.day, birth.year);
  if (options.start) {
    if (JulianDay(start.month, start.day, start.year) < birthJulian) {
      CommandLineResult failed = Fail("the start date " + IsoText(start) +
                                      " lies before the birth date " + IsoText(birth));
      failed.err.insert(0, result.err);  // a warning about the settings comes first
      return failed;
    }
  } else {
    start = DefaultStartDate(today, birth);
  }
  // SampleCycles fills the table from windowStart, the day the printed chart begins.
  const JulianDayNumber windowStart =
      WindowStartBeforeLastDay(JulianDay(start.month, start.day, start.year));
  CycleTable table;
  SampleCycles(table, windowStart, birthJulian, kPiValue);
  result.out = PlainText(ChartPage(table, birth, windowStart, kPrintBanner));
  return result;
}

}  // namespace

// True as soon as one argument is not a window option; a value-taking option skips the next
// argument, so "-style" "--chart" gives false, "--chart" being taken as the style's value. No
// arguments give false.
bool WantsCommandLine(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    bool takesValue = false;
    if (!IsWindowOption(args[i], takesValue)) return true;
    if (takesValue) ++i;
  }
  return false;
}

CommandLineResult RunCommandLine(const std::vector<std::string>& args, FileAccess& files,
                                 CalendarDate today) {
  Options options;
  // Argument errors come first, so "--help --bogus" fails; after that --help wins over --version
  // and --chart, and --version over --chart.
  if (std::string error = ParseArguments(args, options); !error.empty()) {
    return Fail(error, options.unknown);
  }
  if (options.help) return CommandLineResult{0, kUsage, ""};
  if (options.version)
    return CommandLineResult{0, std::string("vellanor ") + kProgramVersion + "\n", ""};
  if (!options.chart) return Fail("nothing to do");
  return Chart(options, files, today);
}

int WriteCommandLineResult(const CommandLineResult& result, std::FILE* out, std::FILE* err) {
  // errno is cleared so that only the two output calls can set it, and saved before writing to err
  // can change it.
  errno = 0;
  const bool written = std::fputs(result.out.c_str(), out) >= 0 && std::fflush(out) == 0;
  const int error = errno;
  // The error text, such as a settings warning, is written whether or not the output succeeded.
  std::fputs(result.err.c_str(), err);
  // A reader that has all it wanted (head, a pager that was quit) closed the pipe: that ends
  // the output, and is no failure to report.
  if (written || error == EPIPE) return result.status;
  // strerror only when the failing call set errno; otherwise "unknown error".
  std::fprintf(err, "vellanor: the output could not be written: %s\n",
               error != 0 ? std::strerror(error) : "unknown error");
  std::fflush(err);
  return 1;
}

}  // namespace vel
