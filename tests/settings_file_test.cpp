// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vel {
namespace {

// Tests how ParseSettings turns a settings text of fifteen numbers (a birth date, then four recent
// dates, each as month,day,year) into data, a list of problems and a kept level, and how
// FormatSettings writes the data back. D is shorthand for an expected date. Each test parses a
// text, then checks the dates read. It checks the problems by finding an expected piece of text in
// each one, in order. It also checks the kept level, which says how much of a faulty file is still
// used. Where whole data is compared, FormatSettings output is compared, so a case is judged by
// what would be written back.
CalendarDate D(int m, int d, int y) {
  return CalendarDate{m, d, y};
}

// Blanks around numbers and a bare \n line end are read without a problem. Writing then drops the
// blanks and ends every line with \r\n, so the text written differs from the text read.
TEST(SettingsFile, ReadsFifteenNumbersWithBlanksAndWritesThemPlain) {
  const ParsedSettings parsed =
      ParseSettings("5, 12, 1990\r\n 5,12,1990\n7,4,1985\r\n0,0,0\r\n0,0,0\r\n");
  EXPECT_TRUE(parsed.problems.empty());
  EXPECT_EQ(parsed.data.birth, D(5, 12, 1990));
  EXPECT_EQ(parsed.data.recent[0], D(5, 12, 1990));
  EXPECT_EQ(parsed.data.recent[1], D(7, 4, 1985));
  EXPECT_EQ(FormatSettings(parsed.data),
            "5,12,1990\r\n5,12,1990\r\n7,4,1985\r\n0,0,0\r\n0,0,0\r\n");
}

// An entry with month 0, such as 0,5,7, counts as empty: it is not checked as a date, raises no
// problem, and is written back exactly as read.
TEST(SettingsFile, EmptyEntriesAreKeptAsRead) {
  const ParsedSettings parsed =
      ParseSettings("1,2,2000\r\n3,4,2001\r\n0,5,7\r\n0,0,0\r\n0,0,0\r\n");
  EXPECT_TRUE(parsed.problems.empty());
  EXPECT_EQ(FormatSettings(parsed.data), "1,2,2000\r\n3,4,2001\r\n0,5,7\r\n0,0,0\r\n0,0,0\r\n");
}

// Every unusable text falls back to the full defaults. The raw-byte case reports two problems, a
// non-number and too few numbers.
TEST(SettingsFile, UnusableFilesGiveTheDefaultsAndSayWhy) {
  struct Case {
    const char* text;
    std::vector<const char*> problems;  // a part of each problem said, in order
  };
  const Case cases[] = {
      {"", {"fewer than fifteen numbers"}},
      {"5,12,99999\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n",
       {"line 1 holds a number out of range"}},
      {"5,12,-40000\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", {"out of range"}},
      {"May,12,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", {"not a whole number"}},
      {"5 12,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", {"not a whole number"}},
      {"\x01\x02\xff", {"not a whole number", "fewer than fifteen numbers"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedSettings parsed = ParseSettings(c.text);
    // The count is asserted first so that the indexed loop below never reads past the end of
    // problems.
    ASSERT_EQ(parsed.problems.size(), c.problems.size());
    for (std::size_t i = 0; i < c.problems.size(); ++i) {
      EXPECT_NE(parsed.problems[i].find(c.problems[i]), std::string::npos) << parsed.problems[i];
    }
    EXPECT_EQ(parsed.data, DefaultSettings());
  }
}

// What an editor or a hand adds (Notepad's byte order mark, a note, an INI section heading) is
// left out and said; one bad number costs only the entry it is in, a short file only the dates
// it lacks, and every good date that can be read is kept.
TEST(SettingsFile, EachEntryStandsAloneAndWhatIsLeftOutIsSaid) {
  // Each case joins birth and recent with something added or broken. all is what every harmless
  // addition must still give.
  const std::string birth = "5,12,1990\r\n";
  const std::string recent = "7,4,1985\r\n3,3,1970\r\n1,2,2000\r\n6,6,1966\r\n";
  const SettingsData all{D(5, 12, 1990),
                         {D(7, 4, 1985), D(3, 3, 1970), D(1, 2, 2000), D(6, 6, 1966)}};
  struct Case {
    const char* what;
    std::string text;
    SettingsData data;
    std::vector<const char*> problems;  // a part of each problem said, in order
  };
  const Case cases[] = {
      {"a byte order mark", "\xEF\xBB\xBF" + birth + recent, all, {"byte order mark"}},
      {"a ; comment",
       "; my birthdays\r\n" + birth + recent,
       all,
       {"line 1 is a comment or a section heading and is left out"}},
      {"a section heading", "[Settings]\r\n" + birth + recent, all, {"line 1 is a comment"}},
      {"Notepad with notes between the entries",
       "\xEF\xBB\xBF[Settings]\r\n" + birth + "# the children\r\n" + recent,
       all,
       {"byte order mark",
        "2 lines are comments or section headings and are left out (the first "
        "is line 1)"}},
      {"a bad number in a recent date",
       birth + "7,4,1985\r\n3,x,1970\r\n1,2,2000\r\n6,6,1966\r\n",
       {D(5, 12, 1990), {D(7, 4, 1985), D(1, 2, 2000), D(6, 6, 1966), D(0, 0, 0)}},
       {"the recent date on line 3 holds something that is not a whole number and is left out"}},
      {"a number out of range in the birth date",
       "5,12,99999\r\n" + recent,
       {DefaultSettings().birth, all.recent},
       {"the birth date on line 1 holds a number out of range, so the default one is used"}},
      {"a recent date with two numbers",
       birth + "7,4\r\n3,3,1970\r\n1,2,2000\r\n6,6,1966\r\n",
       {D(5, 12, 1990), {D(3, 3, 1970), D(1, 2, 2000), D(6, 6, 1966), D(0, 0, 0)}},
       {"the recent date on line 2 holds fewer than three numbers and is left out"}},
      {"a file cut short in its last entry",
       "5,12,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0",
       {D(5, 12, 1990), {}},
       {"the recent date on line 5 holds fewer than three numbers"}},
      {"a file of two entries",
       "5,12,1990\r\n7,4,1985\r\n",
       {D(5, 12, 1990), {D(7, 4, 1985), D(0, 0, 0), D(0, 0, 0), D(0, 0, 0)}},
       {"fewer than fifteen numbers"}},
      {"a fourth number on a line",
       birth + "7,4,1985,9\r\n3,3,1970\r\n1,2,2000\r\n6,6,1966\r\n",
       all,
       {"line 2 holds more than three numbers; what follows the third is not used"}},
      {"old Mac line ends", "5,12,1990\r7,4,1985\r3,3,1970\r1,2,2000\r6,6,1966\r", all, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ParsedSettings parsed = ParseSettings(c.text);
    // The formatted texts are compared rather than the structs, so the empty list expected for the
    // cut-short file passes if it writes the same as four empty dates.
    EXPECT_EQ(FormatSettings(parsed.data), FormatSettings(c.data));
    ASSERT_EQ(parsed.problems.size(), c.problems.size());
    for (std::size_t i = 0; i < c.problems.size(); ++i) {
      EXPECT_NE(parsed.problems[i].find(c.problems[i]), std::string::npos) << parsed.problems[i];
    }
  }
}

TEST(SettingsFile, BadDatesAreReplacedOrDroppedAndNamed) {
  const ParsedSettings parsed =
      ParseSettings("13,1,1990\r\n2,30,1500\r\n7,4,1985\r\n4,0,2000\r\n1,1,2000\r\n");
  ASSERT_EQ(parsed.problems.size(), 3u);
  EXPECT_NE(parsed.problems[0].find("13,1,1990"), std::string::npos);
  EXPECT_NE(parsed.problems[1].find("2,30,1500"), std::string::npos);
  EXPECT_NE(parsed.problems[2].find("4,0,2000"), std::string::npos);
  EXPECT_EQ(parsed.data.birth, DefaultSettings().birth);
  // The good entries close up at the front, in their order.
  EXPECT_EQ(parsed.data.recent[0], D(7, 4, 1985));
  EXPECT_EQ(parsed.data.recent[1], D(1, 1, 2000));
  EXPECT_EQ(parsed.data.recent[2].month, 0);
  EXPECT_EQ(parsed.data.recent[3].month, 0);
}

// What is wrong with a date that cannot be used is said for what it is: a month or a day that
// no month has, or a year outside the calendar.
TEST(SettingsFile, ABadDateIsSaidByWhatIsWrongWithIt) {
  // The messages come in file order, the birth date first, and each names the rule it broke. Day
  // 40 is past the 31 days of March, 13 is not a month, 1500 is outside 1600 to 2200, and 0 is not
  // a day.
  const ParsedSettings parsed =
      ParseSettings("3,40,1985\r\n13,1,1990\r\n2,30,1500\r\n4,0,2000\r\n1,1,2000\r\n");
  const std::vector<std::string> expected = {
      "the birth date 3,40,1985 is not a date (March has 31 days), so the default one is used",
      "the recent date 13,1,1990 is not a date (there is no month 13) and is left out",
      "the recent date 2,30,1500 is not a date from 1600 to 2200 and is left out",
      "the recent date 4,0,2000 is not a date (there is no day 0) and is left out",
  };
  EXPECT_EQ(parsed.problems, expected);
}

// The day is lowered, not rejected, but the file is then not what will be written back: that
// is said, with the date used.
TEST(SettingsFile, ADayPastTheMonthsEndIsLoweredAndSaid) {
  // 1997 is not a leap year, so 2,29 is lowered to 2,28. April has 30 days, so 4,31 becomes 4,30.
  // 1996 is a leap year, so 2,29,1996 stands and raises nothing. The kept level is
  // AllButBadEntries even though no entry was dropped.
  const ParsedSettings parsed =
      ParseSettings("2,29,1997\r\n4,31,2001\r\n2,29,1996\r\n0,0,0\r\n0,0,0\r\n");
  ASSERT_EQ(parsed.problems.size(), 2u);
  EXPECT_NE(parsed.problems[0].find("2,29,1997 lies past the end of its month, so 2,28,1997"),
            std::string::npos)
      << parsed.problems[0];
  EXPECT_NE(parsed.problems[1].find("4,31,2001 lies past the end of its month, so 4,30,2001"),
            std::string::npos)
      << parsed.problems[1];
  EXPECT_EQ(parsed.kept, SettingsKept::AllButBadEntries);
  EXPECT_EQ(parsed.data.birth, D(2, 28, 1997));
  EXPECT_EQ(parsed.data.recent[0], D(4, 30, 2001));
  EXPECT_EQ(parsed.data.recent[1], D(2, 29, 1996));
}

// Whatever follows the fifteen numbers is not used, and that is said with the line it starts
// on; blanks and line ends after them are nothing.
TEST(SettingsFile, ContentAfterTheFifteenNumbersIsSaidNotDropped) {
  const std::string five = "5,12,1990\r\n7,4,1985\r\n0,0,0\r\n0,0,0\r\n0,0,0";
  struct Case {
    std::string text;
    const char* problem;  // empty: none
  };
  const Case cases[] = {
      {five + "\r\n", ""},
      {five + "\r\n\r\n  \n\t", ""},
      {five + "\r\nmy notes: keep me\r\n", "from line 6 on"},
      {five + ",5\r\n", "from line 5 on"},
      {five + "\r\n" + five + "\r\n", "from line 6 on"},
      {five + "\r\n" + std::string(1000, 'x'), "from line 6 on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    const ParsedSettings parsed = ParseSettings(c.text);
    EXPECT_EQ(parsed.data.birth, D(5, 12, 1990));
    EXPECT_EQ(parsed.data.recent[0], D(7, 4, 1985));
    // An empty problem text marks a case that must report nothing. Trailing blanks and line ends
    // belong to these cases.
    if (*c.problem == '\0') {
      EXPECT_TRUE(parsed.problems.empty());
      continue;
    }
    ASSERT_EQ(parsed.problems.size(), 1u);
    EXPECT_NE(parsed.problems[0].find("more than the fifteen numbers"), std::string::npos);
    EXPECT_NE(parsed.problems[0].find(c.problem), std::string::npos) << parsed.problems[0];
    EXPECT_EQ(parsed.kept, SettingsKept::AllButBadEntries);
  }
}

// The 0,0,0 gap and the repeated 7,4,1985 are removed without any problem. What is left is
// 7,4,1985, then 3,3,1970, then two empty entries.
TEST(SettingsFile, GapsAndRepeatsInTheRecentListAreClosedUp) {
  const ParsedSettings parsed =
      ParseSettings("1,1,2000\r\n0,0,0\r\n7,4,1985\r\n7,4,1985\r\n3,3,1970\r\n");
  EXPECT_TRUE(parsed.problems.empty());
  EXPECT_EQ(parsed.data.recent[0], D(7, 4, 1985));
  EXPECT_EQ(parsed.data.recent[1], D(3, 3, 1970));
  EXPECT_EQ(parsed.data.recent[2].month, 0);
  EXPECT_EQ(parsed.data.recent[3].month, 0);
}

// Nothing means that no birth date was read: the text is garbage, empty or only a note.
// RecentDates means the birth line is bad, through a word or a year past 2200, but the recent
// dates are used. AllButBadEntries means the birth date is good, even when the file is short or a
// recent entry is bad or out of range.
TEST(SettingsFile, AFileWithProblemsSaysHowMuchOfItIsStillUsed) {
  const struct {
    const char* text;
    SettingsKept kept;
  } cases[] = {
      {"garbage", SettingsKept::Nothing},
      {"", SettingsKept::Nothing},
      {"; only a note\r\n", SettingsKept::Nothing},
      {"5,12,1990\r\n", SettingsKept::AllButBadEntries},
      {"5,12,1990\r\n7,x,1985\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", SettingsKept::AllButBadEntries},
      {"May,12,1990\r\n7,4,1985\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", SettingsKept::RecentDates},
      {"5,12,2201\r\n7,4,1985\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", SettingsKept::RecentDates},
      {"5,12,1990\r\n5,12,1599\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n", SettingsKept::AllButBadEntries},
  };
  for (const auto& c : cases) {
    const ParsedSettings parsed = ParseSettings(c.text);
    EXPECT_FALSE(parsed.problems.empty()) << c.text;
    EXPECT_EQ(parsed.kept, c.kept) << c.text;
  }
}

}  // namespace
}  // namespace vel
