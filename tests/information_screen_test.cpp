// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/information_screen.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "support/app_fixture.h"

namespace vel {
namespace {

using testing::AppFixture;

std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "Line " + std::to_string(i) + "\r\n";
  return text;
}

// Kept as a plain struct so that a test can build a fresh one for each case; Enter opens the
// information screen through its menu item and processes events so that the screen is shown before
// the test acts on it.
struct InformationFixture : AppFixture {
  void Enter() {
    Start();
    ASSERT_TRUE(window().ClickMenu("informationItem"));
    forms.ProcessEvents();
  }
  std::vector<std::vector<std::string>> PrintWithOk() {
    // The answer is queued before the click because the print button asks whether the printer is
    // ready and reads the queued answer at that moment.
    forms.answers.push_back(MessageResult::Ok);
    EXPECT_TRUE(window().Find("instructionPrintButton").Click());
    return forms.printer.Pages();
  }
};

class InformationScreen : public ::testing::Test, public InformationFixture {};

// The box covers 21 rows by 62 columns of 8 x 14 cells from cell (3, 10); its shadow lies
// one cell lower and further right, drawn first so that only an L-shaped band shows.
TEST_F(InformationScreen, RepaintDrawsTheFrame) {
  Enter();
  // The log is cleared so that only this repaint's drawing is compared. The width is set to 3
  // first so the test can see that the repaint leaves it at 1 after its width-2 border.
  surface().log.clear();
  surface().SetLineWidth(3);
  surface().RequestRepaint();
  forms.ProcessEvents();
  // Cells count from 1: left = 8 * 9 = 72, top = 14 * 2 = 28, right = 72 + 496 = 568 and bottom =
  // 28 + 294 = 322. The shadow moves one cell to 80, 42, 576 and 336.
  const double left = 8 * (10 - 1), top = 14 * (3 - 1);
  const double right = left + 8 * 62, bottom = top + 14 * 21;
  ASSERT_EQ(right, 568);
  ASSERT_EQ(bottom, 322);
  EXPECT_EQ(surface().log, (std::vector<std::string>{
                               "FillRect 80 42 576 336 c8",      // the shadow, dark grey
                               "FillRect 72 28 568 322 c1",      // the box, dark blue
                               "DrawRect 72 28 568 322 c12 w2",  // its red border
                           }));
  EXPECT_EQ(surface().LineWidth(), 1) << "the border's width is not left behind";
}

TEST_F(InformationScreen, OkHidesTheScreenAndReturnsToTheMainScreen) {
  Enter();
  EXPECT_EQ(state().ScreenMode, Screen::Information);
  ASSERT_TRUE(window().Find("instructionOkButton").Click());
  for (const char* name : {"instructionText", "instructionOkButton", "instructionPrintButton"}) {
    EXPECT_FALSE(window().Find(name).Shown()) << name;
  }
  EXPECT_EQ(state().ScreenMode, Screen::Main);
  EXPECT_TRUE(window().toolbar.Shown());
  EXPECT_TRUE(window().Menu("viewMenu").Shown());
  EXPECT_TRUE(window().Menu("helpMenu").Shown());
  // On the way back to the main screen the persistent image is turned on and the surface is
  // cleared, with the clear as the last drawing call.
  EXPECT_TRUE(surface().PersistentImage());
  EXPECT_EQ(surface().log.back().rfind("ClearSurface", 0), 0u) << surface().log.back();
}

TEST_F(InformationScreen, PrintsInPagesOf46UnderTheHead) {
  const struct {
    int lines;
    std::size_t pages;
  } cases[] = {{0, 1}, {10, 1}, {46, 1}, {47, 2}, {92, 2}, {93, 3}};
  const std::string margin(9, ' ');
  for (const auto& c : cases) {
    InformationFixture f;
    f.file("info.prt") = NumberedLines(c.lines);
    f.Enter();
    const auto pages = f.PrintWithOk();
    ASSERT_EQ(pages.size(), c.pages) << c.lines;
    // Counts body lines across all pages, so they must come in order with none dropped or
    // repeated; it ends at lines + 1.
    int next = 1;
    for (std::size_t n = 0; n < pages.size(); ++n) {
      const auto& page = pages[n];
      const std::vector<std::string> head = {margin,
                                             margin,
                                             margin,
                                             margin,
                                             margin + "Vellanor Bio-Rhythm Chart",
                                             margin + "Page " + std::to_string(n + 1),
                                             margin,
                                             margin};
      ASSERT_GE(page.size(), head.size());
      EXPECT_EQ(std::vector<std::string>(page.begin(), page.begin() + 8), head);
      const std::size_t body = page.size() - 8;
      EXPECT_LE(body, 46u);
      for (std::size_t k = 8; k < page.size(); ++k) {
        EXPECT_EQ(page[k], margin + "Line " + std::to_string(next++));
      }
    }
    EXPECT_EQ(next, c.lines + 1) << c.lines;
    const auto& log = f.forms.printer.log;
    // Only pages after the first begin with a NewPage, so there is one fewer than the page count.
    EXPECT_EQ(std::count(log.begin(), log.end(), "NewPage"), static_cast<long>(c.pages) - 1);
    EXPECT_EQ(log.back(), "EndDocument");
    EXPECT_FALSE(f.window().busy);
  }
}

TEST_F(InformationScreen, EmptyLinesCountAndPrintUnchanged) {
  // LF line ends, an empty line and no final line end: the empty line prints as the margin alone
  // and the last line is still printed.
  file("info.prt") = "First\n\n  indented\nlast without line end";
  Enter();
  const auto pages = PrintWithOk();
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string> body(pages[0].begin() + 8, pages[0].end());
  const std::string margin(9, ' ');
  EXPECT_EQ(body, (std::vector<std::string>{margin + "First", margin, margin + "  indented",
                                            margin + "last without line end"}));
}

TEST_F(InformationScreen, PrintsInfoPrtNotTheTextBox) {
  file("info.prt") = "Printed text\r\n";
  Enter();
  const auto pages = PrintWithOk();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].back(), std::string(9, ' ') + "Printed text");
  // The box's caption differs from the printed words, which shows that printing reads info.prt
  // rather than the box.
  EXPECT_EQ(window().Find("instructionText").Caption(), "Instructions.\r\nSecond line.\r\n");
}

TEST_F(InformationScreen, CancelPrintsNothing) {
  file("info.prt") = NumberedLines(3);
  Enter();
  const auto logBefore = forms.printer.log;
  const int pointerBefore = window().busyPointerChanges;
  forms.answers.push_back(MessageResult::Cancel);
  ASSERT_TRUE(window().Find("instructionPrintButton").Click());
  ASSERT_EQ(forms.messages.size(), 1u);
  EXPECT_EQ(forms.messages[0].text, "Make sure printer is on-line and ready.");
  EXPECT_EQ(forms.printer.log, logBefore);
  // Cancel returns before the pointer is ever switched to busy.
  EXPECT_EQ(window().busyPointerChanges, pointerBefore);
}

TEST_F(InformationScreen, MissingInfoPrtIsReportedAndNothingPrinted) {
  Enter();
  const auto logBefore = forms.printer.log;
  const auto pages = PrintWithOk();
  EXPECT_EQ(forms.printer.log, logBefore);
  // The first message is the printer prompt; the second names the missing file's full path in the
  // app folder.
  ASSERT_EQ(forms.messages.size(), 2u);
  EXPECT_NE(forms.messages[1].text.find(forms.appFolder + "info.prt"), std::string::npos);
  EXPECT_FALSE(window().busy);
}

TEST(ShippedInstructions, FitAPrintedPageAndFollowTheScreenText) {
  const std::string printed = testing::ReadDataFile("info.prt");
  const auto lines = SplitLines(printed);
  // The shipped text must run past one page of 46 lines.
  ASSERT_GT(lines.size(), 46u);  // more than one page
  for (const std::string& line : lines) EXPECT_LE(line.size(), 70u) << line;
  // The same words as the text on the screen, only folded differently.
  auto words = [](const std::string& text) {
    std::string joined;
    bool space = false;
    for (char ch : text) {
      if (ch == ' ' || ch == '\r' || ch == '\n') {
        space = !joined.empty();
      } else {
        if (space) joined += ' ';
        space = false;
        joined += ch;
      }
    }
    return joined;
  };
  EXPECT_EQ(words(printed), words(testing::ReadDataFile("info.txt")));
}

}  // namespace
}  // namespace vel
