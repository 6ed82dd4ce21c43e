// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "app/app.h"
#include "calendar/julian.h"
#include "screens/chart_page.h"
#include "support/app_fixture.h"
#include "support/set_dates.h"

namespace vel {
namespace {

using testing::AppFixture;

// Page lines are printed from column 10: text column k is page column 9 + k.
constexpr std::size_t kOffset = 9;

char TextColumn(const std::string& pageLine, int k) {
  const std::size_t at = kOffset + static_cast<std::size_t>(k) - 1;
  return at < pageLine.size() ? pageLine[at] : ' ';
}

std::string TextColumns(const std::string& pageLine, int first, int last) {
  std::string text;
  for (int k = first; k <= last; ++k) text += TextColumn(pageLine, k);
  return text;
}

class PlotPrintout : public ::testing::Test, public AppFixture {
 protected:
  // The plot screen for a birth date and a start date, with the cycle table filled for the
  // window as the plot screen fills it.
  void EnterPlot(CalendarDate birth, CalendarDate start) {
    Start();
    AppState& s = state();
    testing::SetDates(s, birth, start);
    app->SwitchScreen(Screen::Plot);
    SampleCycles(s.Cycles, s.Chart.WindowStart(), s.Chart.BirthJulian(), kPiValue);
  }

  // Presses Print with OK to the printer question; gives the printed page.
  std::vector<std::string> Print() {
    forms.answers.push_back(MessageResult::Ok);
    EXPECT_TRUE(window().Find("printButton", -1).Click());
    const auto pages = forms.printer.Pages();
    EXPECT_EQ(pages.size(), 1u);
    return pages.empty() ? std::vector<std::string>{} : pages.front();
  }

  // The chart lines of a printed page, 0-based by table column - 1.
  static std::string ChartRow(const std::vector<std::string>& page, int i) {
    return page.at(6 + static_cast<std::size_t>(i) - 1);
  }
};

TEST_F(PlotPrintout, WorkedExampleLine) {
  EnterPlot({1, 5, 1990}, {7, 8, 2002});
  const auto page = Print();
  const std::string line = ChartRow(page, 1);
  EXPECT_EQ(line.substr(0, kOffset), std::string(kOffset, ' '));
  EXPECT_EQ(TextColumns(line, 1, 6), "Jul 8 ");
  EXPECT_EQ(TextColumns(line, 9, 11), " -8");
  EXPECT_EQ(TextColumns(line, 13, 15), "+12");
  EXPECT_EQ(TextColumns(line, 17, 19), "+12");
  EXPECT_EQ(TextColumn(line, 35), 'P');
  EXPECT_EQ(TextColumn(line, 43), '|');
  EXPECT_EQ(TextColumn(line, 55), '*');
  // Everything else is blank.
  std::string rest = line.substr(kOffset);
  for (int k : {1, 2, 3, 5, 10, 11, 13, 14, 15, 17, 18, 19, 35, 43, 55}) {
    rest[static_cast<std::size_t>(k) - 1] = ' ';
  }
  EXPECT_EQ(rest.find_first_not_of(' '), std::string::npos) << line;
  EXPECT_EQ(line.size(), kOffset + 63);
}

TEST_F(PlotPrintout, WholePageInOrder) {
  EnterPlot({1, 5, 1990}, {7, 8, 2002});
  const auto page = Print();
  ASSERT_EQ(page.size(), 57u);
  const std::string margin(kOffset, ' ');
  EXPECT_EQ(page[0], margin);
  EXPECT_EQ(page[1], margin + "Vellanor Bio-Rhythm Chart");
  EXPECT_EQ(page[2], margin + "Birth Date: January 5, 1990     Start Date: July 8, 2002");
  EXPECT_EQ(page[3], margin);
  EXPECT_EQ(page[4], margin + " Date    P   E   I    Low                 0                High");
  EXPECT_EQ(page[5], margin + "------  --- --- ---   -----------------------------------------");
  EXPECT_EQ(TextColumns(ChartRow(page, 50), 1, 6), "Aug 26");  // the 51st day is not printed
  EXPECT_EQ(page[56], std::string(31, ' ') + "P-Physical   E-Emotional   I-Intellectual");
  // The dates line comes in two pieces on one line; the page ends with a break, then the end.
  const auto& log = forms.printer.log;
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "NewPage");
  EXPECT_EQ(log.back(), "EndDocument");
  EXPECT_NE(std::find(log.begin(), log.end(), "Open 10 Birth Date: January 5, 1990"), log.end());
  // Printing changes nothing and puts the arrow back.
  EXPECT_EQ(state().ScreenMode, Screen::Plot);
  EXPECT_FALSE(window().busy);
  EXPECT_EQ(window().busyPointerChanges, 2);
}

TEST_F(PlotPrintout, AsksThePrinterQuestionAndCancelPrintsNothing) {
  EnterPlot({1, 5, 1990}, {7, 8, 2002});
  const auto printerLogBefore = forms.printer.log;
  const int pointerBefore = window().busyPointerChanges;
  forms.answers.push_back(MessageResult::Cancel);
  ASSERT_TRUE(window().Find("printButton", -1).Click());
  ASSERT_EQ(forms.messages.size(), 1u);
  EXPECT_EQ(forms.messages[0].text, "Make sure printer is on-line and ready.");
  EXPECT_EQ(forms.messages[0].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(forms.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(forms.messages[0].title, "Print");
  EXPECT_EQ(forms.printer.log, printerLogBefore);
  EXPECT_EQ(window().busyPointerChanges, pointerBefore);
}

TEST_F(PlotPrintout, WindowStartingOnTheBirthDay) {
  EnterPlot({1, 5, 1990}, {1, 5, 1990});
  const std::string line = ChartRow(Print(), 1);
  EXPECT_EQ(TextColumns(line, 1, 19), "Jan 5     0   0   0");
  EXPECT_EQ(TextColumn(line, 43), '*');
  EXPECT_EQ(TextColumns(line, 23, 63).find_first_not_of(' '), 20u);  // the "*" alone
}

TEST_F(PlotPrintout, ExtremeValuesStandUnderLowAndHigh) {
  // From the birth day, the physical cycle is printed +20 six days on and -20 seventeen on.
  EnterPlot({1, 5, 1990}, {1, 5, 1990});
  const auto page = Print();
  const std::string high = ChartRow(page, 7);
  const std::string low = ChartRow(page, 18);
  EXPECT_EQ(TextColumns(high, 9, 11), "+20");
  EXPECT_EQ(TextColumn(high, 63), 'P');
  EXPECT_EQ(TextColumns(low, 9, 11), "-20");
  EXPECT_EQ(TextColumn(low, 23), 'P');
  // Under the "L" of Low and the last letter of High.
  EXPECT_EQ(TextColumn(page[4], 23), 'L');
  EXPECT_EQ(TextColumn(page[4], 63), 'h');
}

TEST_F(PlotPrintout, DaysOneToNineLeaveTheSixthColumnBlank) {
  EnterPlot({1, 5, 1990}, {7, 1, 2002});
  const auto page = Print();
  const struct {
    int i;
    const char* date;
  } cases[] = {{1, "Jul 1 "}, {9, "Jul 9 "}, {10, "Jul 10"}, {31, "Jul 31"}, {32, "Aug 1 "}};
  for (const auto& c : cases) {
    const std::string expected = c.date;
    EXPECT_EQ(TextColumns(ChartRow(page, c.i), 1, 6), expected) << c.i;
  }
}

TEST_F(PlotPrintout, AfterPagingPrintsTheWindowOnTheScreen) {
  EnterPlot({1, 5, 1990}, {7, 8, 2002});
  AppState& s = state();
  // The window turned forward by 50 days, as the plot screen's paging leaves it.
  const JulianDayNumber next = s.Chart.WindowStart() + 50;
  s.Chart.TurnWindow(next, next);
  SampleCycles(s.Cycles, s.Chart.WindowStart(), s.Chart.BirthJulian(), kPiValue);
  const auto page = Print();
  EXPECT_EQ(page[2].substr(kOffset), "Birth Date: January 5, 1990     Start Date: August 27, 2002");
  EXPECT_EQ(TextColumns(ChartRow(page, 1), 1, 6), "Aug 27");
  EXPECT_EQ(TextColumns(ChartRow(page, 50), 1, 6), "Oct 15");
  // Lines of the moved window, worked out by hand from 20 sin(2 pi d / period) with d the days
  // since birth (4617 on August 27, 2002), halves going up: the date, the three values and
  // the bar, where two letters on one value make a "*" (line 25: -20 and -20).
  const struct {
    int line;
    const char* text;
  } cases[] = {
      {1, "Aug 27  -20 -12 -11   P       EI          |                    "},
      {2, "Aug 28  -20  -9  -7   P          E I      |                    "},
      {25, "Sep 20  -20 -20 -15   *    I              |                    "},
      {50, "Oct 15  -15 -16 +12       EP              |           I        "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChartRow(page, c.line).substr(kOffset), c.text) << "line " << c.line;
  }
}

TEST_F(PlotPrintout, PrinterErrorsAreReportedAndCancelledFilesAreNot) {
  const struct {
    PrintOutcome result;
    bool reported;
  } cases[] = {{PrintEnd::Written, false},
               {PrintEnd::Cancelled, false},
               {Failure("The file could not be written"), true}};
  for (const auto& c : cases) {
    AppFixture f;
    f.Start();
    f.app->SwitchScreen(Screen::Plot);
    f.forms.printer.endResult = c.result;
    f.forms.answers.push_back(MessageResult::Ok);
    ASSERT_TRUE(f.window().Find("printButton", -1).Click());
    ASSERT_EQ(f.forms.messages.size(), c.reported ? 2u : 1u)
        << (c.result.ok() ? "" : c.result.error());
    EXPECT_FALSE(f.window().busy);
    if (c.reported) {
      EXPECT_NE(f.forms.messages[1].text.find(c.result.error()), std::string::npos);
      EXPECT_EQ(f.forms.messages[1].icon, MessageIcon::Critical);
    }
  }
}

TEST(ChartLine, SignedFieldsAndSharedColumns) {
  CycleTable table;
  const struct {
    double p, e, i;
    const char* fields;
    int column;
    char mark;
  } cases[] = {
      {0.4, 5.0, 12.5, "  0  +5 +13", 43, 'P'},     // zero replaces the bar
      {-3.0, -12.0, -2.5, " -3 -12  -2", 41, 'I'},  // -2.5 goes up to -2
      {7.0, 7.0, 7.0, " +7  +7  +7", 50, '*'},      // three on one value: one "*"
      {-0.4, 19.5, -19.6, "  0 +20 -20", 63, 'E'},
  };
  for (const auto& c : cases) {
    table.Values(Cycle::Physical)[1] = c.p;
    table.Values(Cycle::Emotional)[1] = c.e;
    table.Values(Cycle::Intellectual)[1] = c.i;
    const std::string line = ChartLine(table, 1, JulianDay(3, 15, 2024));
    ASSERT_EQ(line.size(), 63u);
    EXPECT_EQ(line.substr(8, 11), c.fields);  // columns 9-19
    EXPECT_EQ(line[static_cast<std::size_t>(c.column) - 1], c.mark) << c.fields;
  }
}

}  // namespace
}  // namespace vel
