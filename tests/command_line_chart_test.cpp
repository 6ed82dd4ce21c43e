// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/command_line_chart.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "platform/recording/recording_forms.h"
#include "support/command_output.h"

namespace vel {
namespace {

using testing::Lines;

class CommandLineChart : public ::testing::Test {
 protected:
  RecordingForms files;
  CalendarDate today{3, 15, 2024};

  CommandLineChart() {
    files.files[files.appFolder + "bio.ini"] = "1,5,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
  }
  CommandLineResult Run(std::vector<std::string> args) {
    return RunCommandLine(args, files, today);
  }
};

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
  std::string expected = "Jul 8    -8 +12 +12";
  expected.resize(63, ' ');
  expected[34] = 'P';
  expected[42] = '|';
  expected[54] = '*';
  EXPECT_EQ(lines[6], margin + expected);
  EXPECT_EQ(lines[56], std::string(31, ' ') + "P-Physical   E-Emotional   I-Intellectual");
}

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

TEST_F(CommandLineChart, SettingsFromTheConfigurationFolderFirst) {
  files.files[files.configFolder + "bio.ini"] = "6,30,1971\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
  const auto result = Run({"--chart", "--start", "2024-01-01"});
  EXPECT_NE(result.out.find("Birth Date: June 30, 1971"), std::string::npos);
}

TEST_F(CommandLineChart, UnusableSettingsAreNamedOnStandardError) {
  files.files[files.appFolder + "bio.ini"] = "not a number";
  const auto result = Run({"--chart", "--start", "2024-01-01"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.err.find(files.appFolder + "bio.ini"), std::string::npos);
  EXPECT_NE(result.out.find("Birth Date: "), std::string::npos);
}

TEST_F(CommandLineChart, WindowMovedBackToEndOnTheLastDay) {
  const auto result = Run({"--chart", "--birth", "2000-01-01", "--start", "2200-12-30"});
  ASSERT_EQ(result.status, 0);
  const auto lines = Lines(result.out);
  // 51-day window ending on 31 December 2200: it starts on 11 November, and the 50 printed
  // lines end on 30 December.
  EXPECT_EQ(lines.at(2),
            std::string(9, ' ') + "Birth Date: January 1, 2000     Start Date: November 11, 2200");
  EXPECT_EQ(lines.at(6).substr(9, 6), "Nov 11");
  EXPECT_EQ(lines.at(55).substr(9, 6), "Dec 30");
}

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
  };
  for (const auto& c : cases) {
    const auto result = Run(c.args);
    EXPECT_EQ(result.status, 2) << c.args.back();
    EXPECT_EQ(result.out, "") << c.args.back();
    EXPECT_EQ(result.err.rfind("vellanor: ", 0), 0u) << result.err;
    EXPECT_EQ(result.err.find("unknown option") != std::string::npos, c.unknown) << result.err;
    EXPECT_EQ(result.err.find("\nUsage: vellanor ") != std::string::npos, c.unknown) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), c.unknown ? 3 : 2)
        << result.err;
  }
}

TEST_F(CommandLineChart, HelpAndVersion) {
  const auto help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--chart"), std::string::npos);
  const auto version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "vellanor 1.0.0\n");
}

TEST(WantsCommandLine, OnlyQtsWindowOptionsOpenTheWindow) {
  EXPECT_FALSE(WantsCommandLine({}));
  EXPECT_FALSE(WantsCommandLine({"-platform", "offscreen"}));
  EXPECT_FALSE(WantsCommandLine({"--style=fusion", "-reverse"}));
  // Anything else is the command line's, which reports what it does not know.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--chrt"}, {"bio.ini"}, {"-platform", "offscreen", "-x"}, {"-"}}) {
    EXPECT_TRUE(WantsCommandLine(args)) << args.back();
  }
  for (const char* option :
       {"--chart", "--help", "-h", "--version", "--birth=1990-01-01", "--start"}) {
    EXPECT_TRUE(WantsCommandLine({option})) << option;
  }
}

}  // namespace
}  // namespace vel
