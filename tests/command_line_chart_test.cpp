// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line_chart.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "calendar/date_text.h"
#include "cli/chart_picture.h"
#include "cli/command_line_options.h"
#include "cli/terminal_text.h"
#include "platform/recording/recording_chart_menu.h"
#include "platform/recording/recording_forms.h"
#include "support/command_output.h"

namespace vel {
namespace {

using testing::Lines;

// The fixture gives every test the same settings file and the same today, so a run's defaults
// depend only on what a test changes before calling Run.
class CommandLineChart : public ::testing::Test {
 protected:
  // Holds the files the command line reads and writes, keyed by full path, and the texts it
  // translates; tests add or replace entries here before a run and inspect them after.
  RecordingForms files;
  // Month, day, year: the date a run takes as today when no --start is given;
  // DefaultsFromSettingsAndToday resets it for each case.
  CalendarDate today{3, 15, 2024};

  CommandLineChart() {
    // The settings file's first line, 1,5,1990 in month, day, year order, is the birth date 5
    // January 1990 that runs without --birth fall back to; the other four lines are zeros.
    files.files[files.appFolder + "bio.ini"] = "1,5,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
  }
  // Runs with the fixture's files, today and translations but no calendar or picture writer; tests
  // that need those call RunCommandLine directly.
  CommandLineResult Run(const std::vector<std::string>& args) {
    return RunCommandLine(args, files, today, files.texts);
  }
};

// The window on the screen printed as text: six heading lines, fifty day lines and a legend.
TEST_F(CommandLineChart, WorkedExample) {
  const auto result = Run({"--chart", "--birth", "1990-01-05", "--start", "2002-07-08"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  const auto lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 57u);
  const std::string margin(9, ' ');
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], margin + "Vellanor Bio-Rhythm Chart");
  EXPECT_EQ(lines[2], margin + "Birth Date: January 5, 1990     Start Date: July 8, 2002");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], margin + " Date    P   E   I    Low                 0                High");
  EXPECT_EQ(lines[5], margin + "------  --- --- ---   -----------------------------------------");
  // After the margin the plot's zero axis is column 42 and each point is one column: P at -8 falls
  // at 42 - 8 = 34, while E and I, both +12, share column 42 + 12 = 54 and are drawn as one '*'.
  std::string expected = "Jul 8    -8 +12 +12";
  expected.resize(63, ' ');
  expected[34] = 'P';
  expected[42] = '|';
  expected[54] = '*';
  EXPECT_EQ(lines[6], margin + expected);
  EXPECT_EQ(lines[56], std::string(31, ' ') + "P-Physical   E-Emotional   I-Intellectual");
}

// With --chart alone the birth date comes from the settings file and the start date from today; a
// today before the birth date, 4 January against 5 January 1990, starts the chart on the birth
// date.
TEST_F(CommandLineChart, DefaultsFromSettingsAndToday) {
  const struct {
    CalendarDate today;
    const char* datesLine;
  } cases[] = {
      {{3, 15, 2024}, "Birth Date: January 5, 1990     Start Date: March 15, 2024"},
      {{1, 4, 1990}, "Birth Date: January 5, 1990     Start Date: January 5, 1990"},
  };
  for (const auto& c : cases) {
    today = c.today;
    const auto result = Run({"--chart"});
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(Lines(result.out).at(2), std::string(9, ' ') + c.datesLine);
  }
  // Given a start date, the birth date still comes from the settings.
  const auto given = Run({"--chart", "--start=2000-02-29"});
  EXPECT_EQ(Lines(given.out).at(2),
            std::string(9, ' ') + "Birth Date: January 5, 1990     Start Date: February 29, 2000");
}

// A settings file in the configuration folder wins over the one in the application folder, whose
// birth date is 1990.
TEST_F(CommandLineChart, SettingsFromTheConfigurationFolderFirst) {
  files.files[files.configFolder + "bio.ini"] = "6,30,1971\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
  const auto result = Run({"--chart", "--start", "2024-01-01"});
  EXPECT_NE(result.out.find("Birth Date: June 30, 1971"), std::string::npos);
}

// A settings file that cannot be read is not fatal: the status stays 0, standard error names the
// file, and a chart is still printed.
TEST_F(CommandLineChart, UnusableSettingsAreNamedOnStandardError) {
  files.files[files.appFolder + "bio.ini"] = "not a number";
  const auto result = Run({"--chart", "--start", "2024-01-01"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.err.find(files.appFolder + "bio.ini"), std::string::npos);
  EXPECT_NE(result.out.find("Birth Date: "), std::string::npos);
}

TEST_F(CommandLineChart, ASettingsFileInAStrangelyNamedFolderIsNamedOnOneLine) {
  // A folder name holding a newline and an escape sequence must not break the message into lines
  // or drive the terminal; it comes out with \n and \x1b written as text.
  files.configFolder = "/home/user/.config/odd\nname\x1b[2J/";
  files.files[files.configFolder + "bio.ini"] = "not a number";
  const auto result = Run({"--chart", "--start", "2024-01-01"});
  EXPECT_EQ(result.status, 0);
  ASSERT_EQ(Lines(result.err).size(), 1u) << result.err;
  EXPECT_NE(result.err.find("/home/user/.config/odd\\nname\\x1b[2J/bio.ini"), std::string::npos)
      << result.err;
}

TEST_F(CommandLineChart, WindowMovedBackToEndOnTheLastDay) {
  const auto result = Run({"--chart", "--birth", "2000-01-01", "--start", "2200-12-30"});
  ASSERT_EQ(result.status, 0);
  const auto lines = Lines(result.out);
  // 51-day window ending on 31 December 2200: it starts on 11 November, and the 50 printed
  // lines end on 30 December.
  EXPECT_EQ(lines.at(2),
            std::string(9, ' ') + "Birth Date: January 1, 2000     Start Date: November 11, 2200");
  // Past the nine-space margin, the first six characters of a day line are its date.
  EXPECT_EQ(lines.at(6).substr(9, 6), "Nov 11");
  EXPECT_EQ(lines.at(55).substr(9, 6), "Dec 30");
}

// Each bad command line gives status 2 and no standard output; the message starts with the
// program's name and ends with a hint line, and an unknown option puts the usage line between
// them, hence two or three newlines.
TEST_F(CommandLineChart, BadInputGivesOneMessageAndStatusTwo) {
  const struct {
    std::vector<std::string> args;
    bool unknown;  // an unknown option or stray argument also shows the usage line
  } cases[] = {
      {{"--chart", "--birth", "1990-1-5"}, false},                             // malformed
      {{"--chart", "--birth", "19900105"}, false},                             // malformed
      {{"--chart", "--start", "2024-02-30"}, false},                           // not a real date
      {{"--chart", "--start", "2023-02-29"}, false},                           // not a leap year
      {{"--chart", "--birth", "1599-12-31"}, false},                           // before 1600
      {{"--chart", "--start", "2201-01-01"}, false},                           // after 2200
      {{"--chart", "--birth", "1990-01-05", "--start", "1990-01-04"}, false},  // start first
      {{"--chart", "--birth"}, false},                                         // no value
      {{"--birth", "1990-01-05"}, false},                                      // no --chart
      {{"--chart", "--start", "2024-01-01", "--start", "2024-01-02"}, false},  // given twice
      {{"--chart", "--colour"}, true},
      {{"--chrt"}, true},
      {{"settings.ini"}, true},
      {{"-platform", "offscreen", "--chrt"}, true},
      // An option's name is never the value of the option before it.
      {{"--chart", "--birth", "--start", "2027-03-01"}, false},
      {{"--calendar", "--birth"}, false},
      {{"--chart", "--format", "--days", "3"}, false},
      // Every option is given once.
      {{"--chart", "--chart"}, false},
      {{"--chart", "--version", "--version"}, false},
      {{"-h", "--help"}, false},
      {{"--chart", "--format=csv", "--format", "json"}, false},
  };
  for (const auto& c : cases) {
    const auto result = Run(c.args);
    EXPECT_EQ(result.status, 2) << c.args.back();
    EXPECT_EQ(result.out, "") << c.args.back();
    // rfind from position 0 matches only at the start, so this checks that the text begins with
    // "vellanor: ".
    EXPECT_EQ(result.err.rfind("vellanor: ", 0), 0u) << result.err;
    EXPECT_EQ(result.err.find("unknown option") != std::string::npos, c.unknown) << result.err;
    EXPECT_EQ(result.err.find("\nUsage: vellanor ") != std::string::npos, c.unknown) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), c.unknown ? 3 : 2)
        << result.err;
  }
}

// A bad date is said by what is wrong with it: a text that is not of the YYYY-MM-DD form, a month
// or a day that does not exist (February's length said with its year), or a year outside the
// calendar. The forms that are dates stay accepted.
TEST_F(CommandLineChart, ABadDateIsSaidByWhatIsWrongWithIt) {
  // Dates around the edges of validity: each wrong one gives its own reason, and the last two
  // cases, a leap-year birth with the calendar's last day as start and the first day of 1600, must
  // be accepted.
  const struct {
    std::vector<std::string> args;
    const char* line;  // the first line of standard error; empty: accepted
  } cases[] = {
      {{"--chart", "--birth", "3,40,1985"},
       "vellanor: --birth '3,40,1985' is not a date of the form YYYY-MM-DD (such as 1990-01-05)"},
      {{"--chart", "--birth", "1980-01-01", "--start", "1985-02-30"},
       "vellanor: --start '1985-02-30' is not a real date: February 1985 has 28 days"},
      {{"--chart", "--birth", "1984-02-30"},
       "vellanor: --birth '1984-02-30' is not a real date: February 1984 has 29 days"},
      {{"--chart", "--birth", "1985-04-31"},
       "vellanor: --birth '1985-04-31' is not a real date: April has 30 days"},
      {{"--chart", "--birth", "1985-13-01"},
       "vellanor: --birth '1985-13-01' is not a real date: there is no month 13"},
      {{"--chart", "--birth", "1985-00-10"},
       "vellanor: --birth '1985-00-10' is not a real date: there is no month 0"},
      {{"--chart", "--birth", "1985-01-00"},
       "vellanor: --birth '1985-01-00' is not a real date: there is no day 0"},
      {{"--image", "chart.png", "--birth", "1990-01-05", "--marked", "1990-02-31"},
       "vellanor: --marked '1990-02-31' is not a real date: February 1990 has 28 days"},
      {{"--chart", "--birth", "2300-01-01"},
       "vellanor: --birth '2300-01-01' lies outside the years 1600 to 2200"},
      {{"--chart", "--birth", "1984-02-29", "--start=2200-12-31"}, ""},
      {{"--chart", "--birth=1600-01-01"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    const auto result = Run(c.args);
    // An empty expected line marks a case that must succeed; only its status is checked.
    if (std::string(c.line).empty()) {
      EXPECT_EQ(result.status, 0) << result.err;
      continue;
    }
    EXPECT_EQ(result.status, 2);
    ASSERT_FALSE(Lines(result.err).empty());
    EXPECT_EQ(Lines(result.err)[0], c.line);
  }
}

// An option's name starts with a dash followed by something other than a digit; a lone '-', a
// negative number such as -5, an empty text and ordinary words are values.
TEST(CommandLineOptions, AValueNeverLooksLikeAnOptionsName) {
  for (const char* name : {"--birth", "--chart", "--x", "--", "-h", "-platform"}) {
    EXPECT_TRUE(IsOptionName(name)) << name;
  }
  for (const char* value : {"-", "-5", "chart.png", "1990-01-05", ""}) {
    EXPECT_FALSE(IsOptionName(value)) << value;
  }
  // After "=" anything is the value.
  const std::vector<std::string> args = {"--image=--chart.png", "--image", "-"};
  std::size_t i = 0;
  std::optional<std::string> image;
  EXPECT_EQ(TakeValueOption(args, i, "--image", image, EnglishTexts()), true);
  EXPECT_EQ(image, "--chart.png");
  i = 1;
  image.reset();
  // When the value is the next argument, i is left on that argument, index 2 here, so the caller's
  // loop goes on past it.
  EXPECT_EQ(TakeValueOption(args, i, "--image", image, EnglishTexts()), true);
  EXPECT_EQ(image, "-");
  EXPECT_EQ(i, 2u);
}

TEST(TerminalText, ControlsAndStrayBytesAreShownEscaped) {
  const struct {
    std::string given, shown;
  } cases[] = {
      {"chart.png", "chart.png"},
      {"Grüße/€ 𝄞.ics", "Grüße/€ 𝄞.ics"},
      {"two\nlines", "two\\nlines"},
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"\x1b[31mred\x7f", "\\x1b[31mred\\x7f"},
      {"c1\xc2\x9b"
       "2J",
       "c1\\u009b2J"},  // U+009B, the terminal's control sequence start
      {"latin1 \xe9t\xe9", "latin1 \\xe9t\\xe9"},
      {"cut \xe2\x82", "cut \\xe2\\x82"},    // a sequence that ends too soon
      {"long \xc0\xaf", "long \\xc0\\xaf"},  // an overlong "/"
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},   // a surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(TerminalText(c.given), c.shown) << c.shown;
}

// Records what it was asked to draw.
class RecordingPictureWriter : public PictureWriter {
 public:
  // Keeps a copy of each request and reports success without drawing anything, so tests can check
  // what would have been drawn.
  Result<void> WritePicture(const PictureRequest& request) const override {
    requests.push_back(request);
    return {};
  }
  // Mutable because WritePicture is const yet must record into it.
  mutable std::vector<PictureRequest> requests;
};

// The window runs 51 days, 2027-03-01 to 2027-04-20; without --marked the start day is marked, and
// a marked day outside the window is refused with the range that may be marked.
TEST_F(CommandLineChart, MarkedDayLiesWhereThePlotScreenCanMarkIt) {
  RecordingPictureWriter picture;
  // Builds an --image run, clears earlier requests so each case sees only its own, and passes the
  // recording picture writer with no calendar writer.
  auto image = [&](const std::string& birth, const std::string& start,
                   std::optional<std::string> marked) {
    std::vector<std::string> args = {"--image", "chart.png", "--birth", birth, "--start", start};
    if (marked) args.insert(args.end(), {"--marked", *marked});
    picture.requests.clear();
    return RunCommandLine(args, files, today, files.texts, nullptr, &picture);
  };
  const struct {
    const char *birth, *start;
    std::optional<std::string> marked;
    const char* drawn;  // the marked day drawn; nullptr: refused, with the days that may be
    const char* markable;
  } cases[] = {
      {"1990-01-05", "2027-03-01", std::nullopt, "2027-03-01", ""},
      {"1990-01-05", "2027-03-01", "2027-04-20", "2027-04-20", ""},
      {"1990-01-05", "2027-03-01", "2027-04-21", nullptr,
       "the chart's window, 2027-03-01 to 2027-04-20"},
      {"1990-01-05", "2027-03-01", "2027-02-28", nullptr,
       "the chart's window, 2027-03-01 to 2027-04-20"},
      // The window moved back to end on the last day starts before the birth date: the days
      // before it are not marked, as on the screen.
      {"2200-12-20", "2200-12-25", std::nullopt, "2200-12-20", ""},
      {"2200-12-20", "2200-12-25", "2200-12-20", "2200-12-20", ""},
      {"2200-12-20", "2200-12-25", "2200-12-19", nullptr,
       "the chart's window from the birth date on, 2200-12-20 to 2200-12-31"},
      {"2200-12-20", "2200-12-25", "2200-11-11", nullptr,
       "the chart's window from the birth date on, 2200-12-20 to 2200-12-31"},
  };
  for (const auto& c : cases) {
    const auto result = image(c.birth, c.start, c.marked);
    const std::string trace = std::string(c.birth) + " " + c.start + " " + c.marked.value_or("-");
    // An accepted case draws exactly one picture, whose marked Julian day converts back to the
    // expected ISO date.
    if (c.drawn != nullptr) {
      EXPECT_EQ(result.status, 0) << trace << result.err;
      ASSERT_EQ(picture.requests.size(), 1u) << trace;
      const CalendarDate drawn = DateFromJulian(picture.requests[0].marked);
      EXPECT_EQ(IsoDateText(drawn.month, drawn.day, drawn.year), c.drawn) << trace;
    } else {
      EXPECT_EQ(result.status, 2) << trace;
      EXPECT_TRUE(picture.requests.empty()) << trace;
      // A refused case writes no picture and names both the given day and the days that could be
      // marked.
      EXPECT_EQ(Lines(result.err).at(0),
                "vellanor: --marked " + *c.marked + " lies outside " + c.markable)
          << trace;
    }
  }
}

// Both file-writing options refuse a name that is not UTF-8, showing the bad byte escaped, before
// any picture or calendar is written.
TEST_F(CommandLineChart, NamesThatAreNotUtf8AreRefusedForEveryFile) {
  RecordingPictureWriter picture;
  RecordingCalendarWriter calendar;
  files.unusableNames = {"bad"};
  for (const char* option : {"--image", "--calendar"}) {
    const std::vector<std::string> args = {option, std::string("bad\xff.png"), "--birth",
                                           "1990-01-05"};
    const auto result = RunCommandLine(args, files, today, files.texts, &calendar, &picture);
    EXPECT_EQ(result.status, 2) << option;
    EXPECT_EQ(Lines(result.err).at(0),
              std::string("vellanor: ") + option +
                  " 'bad\\xff.png' could not be written: the name is not valid UTF-8 text, and "
                  "Vellanor writes files only under the name given");
  }
  EXPECT_TRUE(picture.requests.empty());
  // The settings file set up by the fixture is the only entry, so nothing was written.
  EXPECT_EQ(files.files.size(), 1u);  // only the settings file
}

// Help mentions --chart and version prints one exact line, both with status 0.
TEST_F(CommandLineChart, HelpAndVersion) {
  const auto help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--chart"), std::string::npos);
  const auto version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "vellanor 1.0.0\n");
}

// The messages and the help are the user's language's, whole sentences with the arguments put
// where that language puts them; the chart's data are the same in every language.
TEST_F(CommandLineChart, MessagesAndHelpComeInTheUsersLanguage) {
  // Translations are keyed by context and source text joined with '|'; %1 and %2 may move, as in
  // the start-date message whose German text names the birth date first.
  auto& german = files.texts.translations;
  german["CommandLine|unknown option '%1'"] = "unbekannte Option '%1'";
  german["CommandLine|Try 'vellanor --help' for more."] = "Mehr dazu: vellanor --help";
  german["CommandLine|%1 '%2' is not a date of the form YYYY-MM-DD (such as 1990-01-05)"] =
      "%1 '%2' ist kein Datum der Form JJJJ-MM-TT (etwa 1990-01-05)";
  german["CommandLine|--image '%1': the file name must end in %2"] =
      "--image '%1': Der Dateiname muss auf %2 enden";
  german["Files|.png, .svg or .pdf"] = ".png, .svg oder .pdf";
  german["CommandLine|the start date %1 lies before the birth date %2"] =
      "vor dem Geburtstag %2 liegt der Anfang %1";
  const Translator& english = EnglishTexts();
  // The help's English text is used as its own key, so its German translation replaces the whole
  // help, and the usage line printed after an unknown option is that translation's first line.
  const std::string help = english.Translate("CommandLine", Run({"--help"}).out.c_str());
  german["CommandLine|" + help] = "Aufruf: vellanor [--chart] [OPTION...]\n\nDie Hilfe.\n";
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--chrt"},
       "vellanor: unbekannte Option '--chrt'\nAufruf: vellanor [--chart] [OPTION...]\n"
       "Mehr dazu: vellanor --help\n"},
      {{"--chart", "--birth", "1990-1-5"},
       "vellanor: --birth '1990-1-5' ist kein Datum der Form JJJJ-MM-TT (etwa 1990-01-05)\n"
       "Mehr dazu: vellanor --help\n"},
      {{"--image", "chart.gif"},
       "vellanor: --image 'chart.gif': Der Dateiname muss auf .png, .svg oder .pdf enden\n"
       "Mehr dazu: vellanor --help\n"},
      {{"--chart", "--birth", "1990-01-05", "--start", "1990-01-04"},
       "vellanor: vor dem Geburtstag 1990-01-05 liegt der Anfang 1990-01-04\n"
       "Mehr dazu: vellanor --help\n"},
  };
  for (const auto& c : cases) {
    const auto result = Run(c.args);
    EXPECT_EQ(result.status, 2) << c.args.back();
    EXPECT_EQ(result.err, c.err);
  }
  EXPECT_EQ(Run({"--help"}).out, "Aufruf: vellanor [--chart] [OPTION...]\n\nDie Hilfe.\n");
}

TEST_F(CommandLineChart, ChartDataAreTheSameInEveryLanguage) {
  // Gathers the whole output: the text in out, followed by every piece the result's stream hands
  // to a sink that always asks for more.
  const auto written = [](const CommandLineResult& result) {
    std::string text = result.out;
    if (result.stream) {
      result.stream([&text](std::string_view piece) {
        text += piece;
        return true;
      });
    }
    return text;
  };
  for (const char* format : {"csv", "json"}) {
    const std::vector<std::string> args = {"--chart",    "--format",   format,
                                           "--birth",    "1990-01-05", "--start",
                                           "2024-02-27", "--days",     "5"};
    // Each format starts from no translations and an empty record of asked texts, so the English
    // run fixes which texts the data might use.
    files.texts.translations.clear();
    files.texts.asked.clear();
    const std::string english = written(Run(args));
    ASSERT_FALSE(english.empty());
    // Every text the run asks for comes back changed: none of them may reach the data.
    for (const std::string& key : files.texts.asked) {
      // For a key such as "CommandLine|x" the translation becomes "<x>", so any translated text
      // that reached the data would show up as a difference.
      files.texts.translations[key] = "<" + key.substr(key.find('|') + 1) + ">";
    }
    files.texts.language = "de";
    EXPECT_EQ(written(Run(args)), english) << format;
  }
}

// Only no arguments, or Qt's own window options such as -platform offscreen, --style=fusion and
// -reverse, leave the program to open its window; anything else goes to the command line, which
// reports what it does not know, as with -x after -platform offscreen.
TEST(WantsCommandLine, OnlyQtsWindowOptionsOpenTheWindow) {
  EXPECT_FALSE(WantsCommandLine({}));
  EXPECT_FALSE(WantsCommandLine({"-platform", "offscreen"}));
  EXPECT_FALSE(WantsCommandLine({"--style=fusion", "-reverse"}));
  // Anything else is the command line's, which reports what it does not know.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--chrt"}, {"bio.ini"}, {"-platform", "offscreen", "-x"}, {"-"}}) {
    EXPECT_TRUE(WantsCommandLine(args)) << args.back();
  }
  // Each of the command line's own options alone, even --start without its value, selects the
  // command line.
  for (const char* option :
       {"--chart", "--help", "-h", "--version", "--birth=1990-01-01", "--start"}) {
    EXPECT_TRUE(WantsCommandLine({option})) << option;
  }
}

}  // namespace
}  // namespace vel
