// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line_chart.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

#include "app/fixed_settings.h"
#include "app/local_dates.h"
#include "app/settings_store.h"
#include "calendar/date_text.h"
#include "calendar/julian.h"
#include "cli/chart_picture.h"
#include "cli/command_line_options.h"
#include "cli/output_options.h"
#include "cli/terminal_text.h"
#include "cycles/cycle_table.h"
#include "outputs/calendar_events.h"
#include "outputs/chart_data_export.h"
#include "platform/file_path.h"
#include "screens/chart_page.h"
#include "screens/plot_window.h"

namespace vel {
namespace {

// The whole help, one text for the translators: its columns are theirs to keep.
constexpr const char* kUsage = VEL_TEXT(
    "CommandLine",
    "Usage: vellanor [--chart | --calendar FILE | --image FILE] [OPTION...]\n"
    "\n"
    "Without options, opens the Vellanor window.\n"
    "\n"
    "  --chart               write the biorhythm chart of 50 days as plain text to standard\n"
    "                        output, as the Print button of the plot screen prints it\n"
    "  --birth YYYY-MM-DD    the birth date (default: the one Vellanor remembers)\n"
    "  --start YYYY-MM-DD    the chart's first day (default: today, or the birth date when\n"
    "                        today is earlier); not before the birth date\n"
    "  --format FORMAT       text (the default, the printed page), csv or json: one record\n"
    "                        per day with each cycle's value, rounded value, trend and\n"
    "                        state word, and whether the day is a triple day\n"
    "  --days N              with csv or json: N days from the start date, up to\n"
    "                        2200-12-31 (default: the 51 days of the chart's window)\n"
    "  --calendar FILE       write the critical days as an iCalendar file (.ics) to import\n"
    "                        into a calendar program; - for standard output\n"
    "  --from YYYY-MM-DD     with --calendar: the first day (default: today)\n"
    "  --days N              with --calendar: N days from --from (default: 365)\n"
    "  --remind HH:MM        with --calendar: an alarm at that time on the day before\n"
    "  --image FILE          write the plot screen as a picture: FILE ending in .png, .svg\n"
    "                        or .pdf; no display is needed\n"
    "  --size WIDTHxHEIGHT   with --image: the picture's size in pixels (default 1280x700)\n"
    "  --marked YYYY-MM-DD   with --image: the marked day, in the window and not before\n"
    "                        the birth date (default: the first such day)\n"
    "  --colours SCHEME      with --image: the chart's colours, standard (the default),\n"
    "                        colour-blind (curves apart for colour-blind eyes, each with a\n"
    "                        line pattern of its own) or dark\n"
    "  --help                show this help and exit\n"
    "  --version             show the version and exit\n"
    "\n"
    "Each option is given once, its value after it or after '=' (--birth=1990-01-05); a\n"
    "value that starts like an option (a file named -x.png) is given after '='.\n"
    "Dates run from 1600-01-01 to 2200-12-31.\n"
    "\n"
    "Exit status:\n"
    "  0  done; for the window: the settings were saved\n"
    "  1  the output could not be written; for the window: the settings were not saved (a\n"
    "     failed save, another copy running with them, their lock in the way, no display)\n"
    "  2  bad arguments\n");

struct Options {
  bool chart = false, help = false, version = false;
  bool unknown = false;  // an argument the program does not know
  std::optional<std::string> birth, start;
  OutputOptions outputs;
};

// The message names arguments and file names as given: they are shown escaped, so that the
// message stays one line and nothing in a name acts on the terminal.
CommandLineResult Fail(const Translator& texts, const std::string& message,
                       bool withUsage = false) {
  const std::string help = texts.TranslateMarked("CommandLine", kUsage);
  const std::string usage = help.substr(0, help.find('\n') + 1);
  return CommandLineResult{kExitUsage,
                           "",
                           "vellanor: " + TerminalText(message) + "\n" + (withUsage ? usage : "") +
                               texts.Translate("CommandLine", "Try 'vellanor --help' for more.") +
                               "\n",
                           {}};
}

// Qt's own window options: with only these the window opens. The ones that take a value are
// followed by it.
bool IsWindowOption(const std::string& arg, bool& takesValue) {
  const std::string name = arg.rfind("--", 0) == 0 ? arg.substr(1) : arg;
  for (const char* option : {"-platform", "-platformpluginpath", "-platformtheme", "-plugin",
                             "-qwindowgeometry", "-qwindowicon", "-qwindowtitle", "-session",
                             "-display", "-geometry", "-style", "-stylesheet", "-name", "-title"}) {
    if (name == option) {
      takesValue = true;
      return true;
    }
  }
  takesValue = false;
  for (const char* option : {"-reverse", "-widgetcount", "-nograb", "-dograb"}) {
    if (name == option) return true;
  }
  return name.rfind("-style=", 0) == 0 || name.rfind("-stylesheet=", 0) == 0 ||
         name.rfind("-qmljsdebugger=", 0) == 0;
}

// Whether the options go together; the error says which do not.
Result<void> OptionsGoTogether(const Options& options, const Translator& texts) {
  const OutputOptions& o = options.outputs;
  const bool image = o.image.has_value(), calendar = o.calendar.has_value();
  if (int{options.chart} + int{image} + int{calendar} > 1) {
    return Failure(texts.Translate(
        "CommandLine", "--chart, --image and --calendar are separate runs: give one of them"));
  }
  if ((options.birth || options.start) && !options.chart && !image && !calendar) {
    return Failure(texts.Translate("CommandLine",
                                   "--birth and --start go with --chart, --image or --calendar"));
  }
  if (options.start && calendar)
    return Failure(texts.Translate("CommandLine", "--calendar takes --from, not --start"));
  if (o.format && !options.chart)
    return Failure(texts.Translate("CommandLine", "--format goes with --chart"));
  if (o.days && !options.chart && !calendar) {
    return Failure(texts.Translate("CommandLine", "--days goes with --chart or --calendar"));
  }
  if ((o.from || o.remind) && !calendar)
    return Failure(texts.Translate("CommandLine", "--from and --remind go with --calendar"));
  if ((o.size || o.marked || o.colours) && !image) {
    return Failure(
        texts.Translate("CommandLine", "--size, --marked and --colours go with --image"));
  }
  return {};
}

// Whether args[i] is one of the options, taken into options; the error says what was wrong.
Result<bool> TakeOption(const std::vector<std::string>& args, std::size_t& i, Options& options,
                        const Translator& texts) {
  const std::string& arg = args[i];
  const std::function<Result<bool>()> takers[] = {
      [&] { return TakeOutputOption(args, i, options.outputs, texts); },
      [&] { return TakeValueOption(args, i, "--birth", options.birth, texts); },
      [&] { return TakeValueOption(args, i, "--start", options.start, texts); },
      [&] { return TakeFlagOption(arg, "--chart", options.chart, texts); },
      [&] { return TakeFlagOption(arg, "--help", options.help, texts, "-h"); },
      [&] { return TakeFlagOption(arg, "--version", options.version, texts); },
  };
  for (const auto& take : takers) {
    Result<bool> taken = take();
    if (!taken.ok() || taken.value()) return taken;
  }
  return false;
}

// Fills options; the error is the message to give.
Result<void> ParseArguments(const std::vector<std::string>& args, Options& options,
                            const Translator& texts) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const Result<bool> taken = TakeOption(args, i, options, texts);
    if (!taken.ok()) return Failure(taken.error());
    if (!taken.value()) {
      options.unknown = true;
      return Failure(Substitute(texts.Translate("CommandLine", "unknown option '%1'"), {arg}));
    }
  }
  return OptionsGoTogether(options, texts);
}

bool IsDigits(const std::string& text, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) return false;
  }
  return true;
}

// Reads a YYYY-MM-DD date from 1600 to 2200; the error names the option.
Result<CalendarDate> ParseDate(const std::string& name, const std::string& text,
                               const Translator& texts) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !IsDigits(text, 0, 4) ||
      !IsDigits(text, 5, 2) || !IsDigits(text, 8, 2)) {
    return Failure(Substitute(
        texts.Translate("CommandLine",
                        "%1 '%2' is not a date of the form YYYY-MM-DD (such as 1990-01-05)"),
        {name, text}));
  }
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  if (!InCalendarYears(year)) {
    //: %1 is the option (--birth), %2 the date given, %3 and %4 the first and last year.
    return Failure(
        Substitute(texts.Translate("CommandLine", "%1 '%2' lies outside the years %3 to %4"),
                   {name, text, std::to_string(kFirstYear), std::to_string(kLastYear)}));
  }
  if (std::string none = NoSuchDayText(texts, month, day, year); !none.empty()) {
    return Failure(Substitute(texts.Translate("CommandLine", "%1 '%2' is not a real date: %3"),
                              {name, text, none}));
  }
  return CalendarDate{month, day, year};
}

// The birth date the program would use: the settings file's, where the program finds it.
CalendarDate RememberedBirth(FileAccess& files, std::string& warning, const Translator& texts) {
  const std::string appPath = files.ApplicationFolder();
  const std::string path = ChooseSettingsPath(files, appPath);
  const LoadedSettings loaded = ReadSettingsFrom(files, path, appPath, texts);
  if (!loaded.parsed.problems.empty()) {
    const std::string message =
        loaded.parsed.kept == SettingsKept::AllButBadEntries
            ? texts.Translate(
                  "CommandLine",
                  "the settings file %1 could not be used (%2); its birth date is used.")
            : texts.Translate(
                  "CommandLine",
                  "the settings file %1 could not be used (%2); the default birth date is used.");
    warning = "vellanor: " +
              TerminalText(Substitute(
                  message, {loaded.source, JoinProblems(loaded.parsed.problems, texts)})) +
              "\n";
  }
  return loaded.parsed.data.birth;
}

// The birth date and the first day the outputs start from, as the chart takes them.
struct ChartDates {
  CalendarDate birth;
  JulianDayNumber birthJulian = 0;
  JulianDayNumber start = 0;  // the start date (not moved back for the window)
};

// The dates from --birth (or the settings file) and --start (or today, not before the birth
// date); a warning about the settings goes into result.err. The error is the run's failed
// result, the whole of what the command line then gives.
Result<ChartDates, CommandLineResult> ResolveDates(const Options& options, FileAccess& files,
                                                   CalendarDate today, CommandLineResult& result,
                                                   const Translator& texts,
                                                   const std::string& startName = "--start") {
  CalendarDate birth{};
  CalendarDate start{};
  if (options.birth) {
    const Result<CalendarDate> given = ParseDate("--birth", *options.birth, texts);
    if (!given.ok()) return Failure(Fail(texts, given.error()));
    birth = given.value();
  }
  if (options.start) {
    const Result<CalendarDate> given = ParseDate(startName, *options.start, texts);
    if (!given.ok()) return Failure(Fail(texts, given.error()));
    start = given.value();
  }
  if (!options.birth) birth = RememberedBirth(files, result.err, texts);
  const JulianDayNumber birthJulian = JulianDay(birth.month, birth.day, birth.year);
  if (options.start) {
    if (JulianDay(start.month, start.day, start.year) < birthJulian) {
      CommandLineResult failed =
          Fail(texts, Substitute(texts.Translate("CommandLine",
                                                 "the start date %1 lies before the birth date %2"),
                                 {IsoDateText(start), IsoDateText(birth)}));
      failed.err.insert(0, result.err);  // a warning about the settings comes first
      return Failure(std::move(failed));
    }
  } else {
    start = DefaultStartDate(today, birth);
  }
  return ChartDates{birth, birthJulian, JulianDay(start.month, start.day, start.year)};
}

// --format csv|json: the window's 51 days, or --days N from the start date.
CommandLineResult ChartData(const Options& options, const ChartDates& dates, ChartDataFormat format,
                            CommandLineResult result, const Translator& texts) {
  JulianDayNumber first = WindowStartBeforeLastDay(dates.start);
  int count = static_cast<int>(kWindowSpan) + 1;
  if (options.outputs.days) {
    const Result<int> days =
        ParseDays(*options.outputs.days, static_cast<int>(kLastJulian - dates.start + 1), texts);
    if (!days.ok()) return Fail(texts, days.error());
    first = dates.start;
    count = days.value();
  }
  const JulianDayNumber birthJulian = dates.birthJulian;
  result.stream = [format, birthJulian, first, count](const TextSink& sink) {
    return WriteChartData(format, birthJulian, first, count, sink);
  };
  return result;
}

CommandLineResult Chart(const Options& options, FileAccess& files, CalendarDate today,
                        const Translator& texts) {
  CommandLineResult result;
  const Result<ChartDates, CommandLineResult> resolved =
      ResolveDates(options, files, today, result, texts);
  if (!resolved.ok()) return resolved.error();
  const ChartDates& dates = resolved.value();
  const std::string format = options.outputs.format.value_or("text");
  if (format == "csv") return ChartData(options, dates, ChartDataFormat::Csv, result, texts);
  if (format == "json") return ChartData(options, dates, ChartDataFormat::Json, result, texts);
  if (format != "text") {
    return Fail(
        texts, Substitute(texts.Translate("CommandLine", "--format '%1' must be text, csv or json"),
                          {format}));
  }
  if (options.outputs.days) {
    return Fail(texts, texts.Translate("CommandLine", "--days goes with --format csv or json"));
  }
  const JulianDayNumber windowStart = WindowStartBeforeLastDay(dates.start);
  CycleTable table;
  SampleCycles(table, windowStart, dates.birthJulian, kPiValue);
  result.out = PlainText(ChartPage(texts, table, dates.birth, windowStart, kPrintBanner));
  return result;
}

// The message that the file named for option could not be written, and why.
std::string NotWritten(const Translator& texts, const std::string& option, const std::string& path,
                       const std::string& why) {
  return Substitute(texts.Translate("CommandLine", "%1 '%2' could not be written: %3"),
                    {option, path, why});
}

// What is wrong with a folder that is no folder: the part of its path that is there but is no
// folder (a file in the way: "keep.png is a file, not a folder"), or none of it there at all.
std::string FolderProblem(const std::string& folder, FileAccess& files, const Translator& texts) {
  const auto noFolder = [&texts, &folder] {
    return Substitute(texts.Translate("CommandLine", "there is no folder %1"), {folder});
  };
  for (std::string part = folder;;) {
    switch (files.KindOf(part)) {
      case FileKind::Folder:
        return noFolder();
      case FileKind::Regular:
        return Substitute(texts.Translate("Files", "%1 is a file, not a folder"), {part});
      case FileKind::Other:
      case FileKind::Foreign:
        return Substitute(texts.Translate("Files", "%1 is not a folder"), {part});
      case FileKind::Missing:
        break;
    }
    const std::size_t slash = part.rfind('/');
    if (slash == std::string::npos || slash == 0) return noFolder();
    part.resize(slash);
  }
}

// Whether the file named for option can be tried under that name; the error says why not:
// - the toolkit's file classes take names as UTF-8 text, and a name that is not would come out
//   as another file (its stray bytes turned into replacement characters);
// - a mistyped folder is said, not made: the file goes only into a folder that is there.
Result<void> WritableName(const std::string& option, const std::string& path, FileAccess& files,
                          const Translator& texts) {
  if (!files.NameUsable(path)) {
    return Failure(Substitute(texts.Translate("CommandLine",
                                              "%1 '%2' could not be written: the name is not valid "
                                              "UTF-8 text, and Vellanor writes files only under "
                                              "the name given"),
                              {option, path}));
  }
  if (path.find('/') != std::string::npos) {
    const std::string folder = FolderOf(path);
    if (files.KindOf(folder) != FileKind::Folder) {
      return Failure(NotWritten(texts, option, path, FolderProblem(folder, files, texts)));
    }
  }
  return {};
}

// --calendar FILE|-: the critical days of --days N (default 365) days from --from (default
// today), through the calendar writer, into FILE or onto standard output.
CommandLineResult Calendar(const Options& options, FileAccess& files, CalendarDate today,
                           const CalendarWriter* writer, const Translator& texts) {
  CommandLineResult result;
  Options dated = options;
  dated.start = options.outputs.from;
  const Result<ChartDates, CommandLineResult> resolved =
      ResolveDates(dated, files, today, result, texts, "--from");
  if (!resolved.ok()) return resolved.error();
  const ChartDates& dates = resolved.value();
  const int mostDays = static_cast<int>(kLastJulian - dates.start + 1);
  int count = std::min(kCalendarDays, mostDays);
  if (options.outputs.days) {
    const Result<int> days = ParseDays(*options.outputs.days, mostDays, texts);
    if (!days.ok()) return Fail(texts, days.error());
    count = days.value();
  }
  CalendarRequest request{dates.birth, dates.start, count, std::nullopt};
  if (options.outputs.remind) {
    const Result<int> remind = ParseRemindTime(*options.outputs.remind, texts);
    if (!remind.ok()) return Fail(texts, remind.error());
    request.remindMinutes = remind.value();
  }
  if (writer == nullptr) {
    return Fail(texts,
                texts.Translate("CommandLine", "calendar files cannot be written by this program"));
  }
  const std::string& path = *options.outputs.calendar;
  if (path.empty()) {
    return Fail(texts, texts.Translate("CommandLine",
                                       "--calendar needs a file name, or - for standard output"));
  }
  // A calendar must hold an event: a range without one gives no file, and says so.
  if (!HasCalendarEvents(request)) {
    result.err += "vellanor: " +
                  Substitute(texts.Translate("CommandLine",
                                             "no critical day falls in %1 to %2: no calendar was "
                                             "written"),
                             {IsoDateText(DateFromJulian(dates.start)),
                              IsoDateText(DateFromJulian(dates.start + count - 1))}) +
                  "\n";
    return result;
  }
  if (path == "-") {
    result.stream = [writer, request](const TextSink& sink) {
      return WriteCalendarFile(*writer, request, sink);
    };
    return result;
  }
  if (const Result<void> writable = WritableName("--calendar", path, files, texts);
      !writable.ok()) {
    return Fail(texts, writable.error());
  }
  const Result<void> written =
      files.WriteFileInPieces(path, [writer, &request](const FileAccess::PieceSink& sink) {
        return WriteCalendarFile(*writer, request, sink);
      });
  if (!written.ok()) {
    return Fail(texts, NotWritten(texts, "--calendar", path, written.error()));
  }
  return result;
}

// --image FILE: the plot screen of --birth and --start, with --marked marked, at --size,
// through the picture writer; the format follows the file name's extension.
CommandLineResult Image(const Options& options, FileAccess& files, CalendarDate today,
                        const PictureWriter* writer, const Translator& texts) {
  CommandLineResult result;
  const std::string& path = *options.outputs.image;
  const std::optional<PictureFormat> format = PictureFormatOf(path);
  if (!format) {
    return Fail(texts, Substitute(texts.Translate("CommandLine",
                                                  "--image '%1': the file name must end in %2"),
                                  {path, texts.TranslateMarked("Files", kPictureEndings)}));
  }
  if (const Result<void> writable = WritableName("--image", path, files, texts); !writable.ok()) {
    return Fail(texts, writable.error());
  }
  PictureSize size{kPictureWidth, kPictureHeight};
  if (options.outputs.size) {
    const Result<PictureSize> given = ParsePictureSize(*options.outputs.size, texts);
    if (!given.ok()) return Fail(texts, given.error());
    size = given.value();
  }
  // The colours are the option's alone, never the window's preference: the same command gives
  // the same picture whoever runs it.
  ChartColours colours = ChartColours::Standard;
  if (options.outputs.colours) {
    const Result<ChartColours> given = ParseChartColours(*options.outputs.colours, texts);
    if (!given.ok()) return Fail(texts, given.error());
    colours = given.value();
  }
  const Result<ChartDates, CommandLineResult> resolved =
      ResolveDates(options, files, today, result, texts);
  if (!resolved.ok()) return resolved.error();
  const ChartDates& dates = resolved.value();
  // The days the plot screen may mark.
  const JulianDayNumber windowStart = WindowStartBeforeLastDay(dates.start);
  const JulianDayNumber firstMarkable = FirstMarkableDay(windowStart, dates.birthJulian);
  const JulianDayNumber lastMarkable = windowStart + kWindowSpan;
  JulianDayNumber marked = firstMarkable;
  if (options.outputs.marked) {
    const Result<CalendarDate> given = ParseDate("--marked", *options.outputs.marked, texts);
    if (!given.ok()) return Fail(texts, given.error());
    const CalendarDate markedDate = given.value();
    marked = JulianDay(markedDate.month, markedDate.day, markedDate.year);
    if (marked < firstMarkable || marked > lastMarkable) {
      const std::string outside =
          firstMarkable > windowStart
              ? texts.Translate("CommandLine",
                                "--marked %1 lies outside the chart's window from the birth date "
                                "on, %2 to %3")
              : texts.Translate("CommandLine",
                                "--marked %1 lies outside the chart's window, %2 to %3");
      return Fail(texts, Substitute(outside, {IsoDateText(markedDate),
                                              IsoDateText(DateFromJulian(firstMarkable)),
                                              IsoDateText(DateFromJulian(lastMarkable))}));
    }
  }
  if (writer == nullptr) {
    return Fail(texts,
                texts.Translate("CommandLine", "pictures cannot be written by this program"));
  }
  const PictureRequest request{
      dates.birth, DateFromJulian(dates.start), marked, size.width, size.height, path, *format,
      colours};
  if (const Result<void> written = writer->WritePicture(request); !written.ok()) {
    return Fail(texts, NotWritten(texts, "--image", path, written.error()));
  }
  return result;
}

}  // namespace

bool WantsCommandLine(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    bool takesValue = false;
    if (!IsWindowOption(args[i], takesValue)) return true;
    if (takesValue) ++i;
  }
  return false;
}

bool WantsPicture(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Whether the value is good is for the run to say, in the user's language.
    if (OptionValue(args, i, "--image", EnglishTexts())) return true;
  }
  return false;
}

CommandLineResult RunCommandLine(const std::vector<std::string>& args, FileAccess& files,
                                 CalendarDate today, const Translator& texts,
                                 const CalendarWriter* calendar, const PictureWriter* picture) {
  Options options;
  if (const Result<void> parsed = ParseArguments(args, options, texts); !parsed.ok()) {
    return Fail(texts, parsed.error(), options.unknown);
  }
  if (options.help)
    return CommandLineResult{0, texts.TranslateMarked("CommandLine", kUsage), "", {}};
  if (options.version)
    return CommandLineResult{0, std::string("vellanor ") + kProgramVersion + "\n", "", {}};
  if (options.outputs.calendar) return Calendar(options, files, today, calendar, texts);
  if (options.outputs.image) return Image(options, files, today, picture, texts);
  if (!options.chart) return Fail(texts, texts.Translate("CommandLine", "nothing to do"));
  return Chart(options, files, today, texts);
}

int WriteCommandLineResult(const CommandLineResult& result, std::FILE* out, std::FILE* err,
                           const Translator& texts) {
  errno = 0;
  bool written = std::fputs(result.out.c_str(), out) >= 0;
  if (written && result.stream) {
    written = result.stream([out](std::string_view piece) {
      return std::fwrite(piece.data(), 1, piece.size(), out) == piece.size();
    });
  }
  written = written && std::fflush(out) == 0;
  const int error = errno;
  std::fputs(result.err.c_str(), err);
  // A reader that has all it wanted (head, a pager that was quit) closed the pipe: that ends
  // the output, and is no failure to report.
  if (written || error == EPIPE) return result.status;
  const std::string why =
      error != 0 ? std::strerror(error) : texts.Translate("CommandLine", "unknown error");
  const std::string message =
      Substitute(texts.Translate("CommandLine", "the output could not be written: %1"), {why});
  std::fprintf(err, "vellanor: %s\n", message.c_str());
  std::fflush(err);
  return 1;
}

}  // namespace vel
