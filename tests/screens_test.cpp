// SPDX-License-Identifier: GPL-3.0-or-later
// Changing screens through the menus and the toolbar, and the repaint handler's dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <tuple>

#include "app/app.h"
#include "support/screen_driver.h"

namespace vel {
namespace {

using namespace vel::testing;

class Screens : public ::testing::Test, public AppFixture {
 protected:
  void SetUp() override {
    Start();
    app->SetHelpContents([this] { ++helpCalls; });
    app->SetAbout([this] { ++aboutCalls; });
  }
  void ExpectWorkingScreen(Screen mode) {
    EXPECT_EQ(state().ScreenMode, mode);
    EXPECT_FALSE(window().toolbar.Shown());
    EXPECT_FALSE(window().Menu("viewMenu").Shown());
    EXPECT_FALSE(window().Menu("helpMenu").Shown());
    EXPECT_FALSE(window().MenuBarVisible());
    EXPECT_FALSE(window().FindTimer("toolTipTimer").Enabled());
    EXPECT_FALSE(window().Find("toolTipLabel").Shown());
    EXPECT_FALSE(surface().PersistentImage());
  }
  int helpCalls = 0, aboutCalls = 0;
};

// Every way into a working screen, by menu and by toolbar button, ends in one redraw.
struct EntryCase {
  const char* menu;
  int button;
  Screen mode;
  std::vector<std::string> shown;
  std::string drawn;  // a line the redraw logs, which only that screen draws
};
void PrintTo(const EntryCase& c, std::ostream* out) {
  *out << c.menu;
}

const EntryCase kEntries[] = {
    {"changeDatesItem",
     0,
     Screen::ChangeDates,
     {"dateFieldScrollBar", "changeDatesOkButton", "dateFieldLabel_0"},
     "FillRect 248 98 400 252 c8"},
    {"plotItem",
     1,
     Screen::Plot,
     {"searchButton", "dayScrollBar", "plotOkButton", "readoutLabel_4"},
     "FillRect 36 7 468 35 c0"},  // the legend bar
    {"informationItem",
     2,
     Screen::Information,
     {"instructionText", "instructionOkButton", "instructionPrintButton"},
     "FillRect 80 42 576 336 c8"},  // the text box's shadow
};

class ScreenEntry : public ::testing::TestWithParam<std::tuple<EntryCase, bool>>,
                    public AppFixture {};

TEST_P(ScreenEntry, EntersItsScreenWithOneRedraw) {
  const auto& [c, byButton] = GetParam();
  Start();
  const int repaints = surface().RepaintsRun();
  surface().log.clear();
  if (byButton) {
    ASSERT_TRUE(window().ClickToolButton(c.button));
  } else {
    ASSERT_TRUE(window().ClickMenu(c.menu));
  }
  forms.ProcessEvents();
  EXPECT_EQ(surface().RepaintsRun(), repaints + 1);
  EXPECT_FALSE(surface().RepaintPending());
  EXPECT_EQ(state().ScreenMode, c.mode);
  EXPECT_FALSE(window().toolbar.Shown());
  EXPECT_FALSE(window().MenuBarVisible());
  for (const std::string& name : c.shown) EXPECT_TRUE(window().Any(name).Shown()) << name;
  const auto& log = surface().log;
  EXPECT_NE(std::find(log.begin(), log.end(), c.drawn), log.end());
}

INSTANTIATE_TEST_SUITE_P(ByMenuAndButton, ScreenEntry,
                         ::testing::Combine(::testing::ValuesIn(kEntries), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).menu) +
                                  (std::get<1>(info.param) ? "ByButton" : "ByMenu");
                         });

TEST_F(Screens, EnteringAScreenHidesTheTipAndStopsItsTimer) {
  window().ToolButtonAt(0).onPointerMove();
  window().FindTimer("toolTipTimer").Tick();
  ASSERT_TRUE(window().Find("toolTipLabel").Shown());
  window().ToolButtonAt(0).onClick();
  ExpectWorkingScreen(Screen::ChangeDates);
}

TEST_F(Screens, EnteringThePlotScreenStartsTheWindowAtTheStartDate) {
  // A window left from an earlier plot, marked away from its start.
  state().Chart.Open(JulianDay(1, 1, 1950), JulianDay(1, 1, 1960));
  state().Chart.MarkDay(JulianDay(1, 20, 1960));
  ASSERT_TRUE(window().ClickMenu("plotItem"));
  ExpectWorkingScreen(Screen::Plot);
  EXPECT_EQ(surface().BackColor(), (Rgb{255, 255, 224}));  // light yellow
  EXPECT_EQ(state().Chart.WindowStart(), JulianDay(3, 15, 2024));
  EXPECT_EQ(state().Chart.MarkedDay(), state().Chart.WindowStart());
  EXPECT_EQ(state().Chart.BirthJulian(), JulianDay(5, 12, 1990));
  EXPECT_EQ(state().TripleSearchPhase, SearchPhase::Idle);
}

TEST_F(Screens, HelpAndAboutRunFromTheMainScreenOnly) {
  ASSERT_TRUE(window().ClickMenu("helpContentsItem"));
  ASSERT_TRUE(window().PressShortcut("F1"));
  window().ToolButtonAt(3).onClick();
  EXPECT_EQ(helpCalls, 3);
  ASSERT_TRUE(window().ClickMenu("aboutItem"));
  EXPECT_EQ(aboutCalls, 1);
  EXPECT_EQ(state().ScreenMode, Screen::Main);
  // F1 on a working screen does nothing.
  for (const char* menu : {"changeDatesItem", "plotItem", "informationItem"}) {
    AppFixture f;
    f.Start();
    int calls = 0;
    f.app->SetHelpContents([&calls] { ++calls; });
    ASSERT_TRUE(f.window().ClickMenu(menu));
    f.forms.ProcessEvents();
    EXPECT_FALSE(f.window().PressShortcut("F1")) << menu;
    EXPECT_EQ(calls, 0) << menu;
  }
}

// The shell alone, without the screens' modules installed: Help and About are there to click
// but have nothing behind them, and clicking them changes nothing.
TEST(ShellAlone, WithoutTheirModulesHelpAndAboutDoNothing) {
  AppFixture f;
  f.app = std::make_unique<App>(f.forms);
  f.app->Load();
  f.forms.ProcessEvents();
  ASSERT_FALSE(f.app->Hooks().helpContents);
  ASSERT_FALSE(f.app->Hooks().about);
  EXPECT_TRUE(f.window().ClickMenu("helpContentsItem"));
  EXPECT_TRUE(f.window().ClickMenu("aboutItem"));
  EXPECT_TRUE(f.window().PressShortcut("F1"));
  f.forms.ProcessEvents();
  EXPECT_EQ(f.state().ScreenMode, Screen::Main);
  EXPECT_TRUE(f.forms.helpShown.empty());
  EXPECT_TRUE(f.forms.dialogs.empty());
  EXPECT_TRUE(f.forms.messages.empty());
  EXPECT_TRUE(f.window().toolbar.Shown());
}

TEST_F(Screens, ExitFromTheMenuWritesTheSettingsAndEnds) {
  // A birth date other than the one the file holds, so that only a real write passes.
  OpenChangeDates(*this);
  SetBirthDate(*this, 2, 29, 1996);
  ASSERT_TRUE(window().Find("changeDatesOkButton").Click());
  ASSERT_EQ(state().ScreenMode, Screen::Main);
  ASSERT_EQ(file("bio.ini"), kDefaultSettings) << "nothing written before the exit";
  ASSERT_TRUE(window().ClickMenu("exitItem"));
  EXPECT_TRUE(forms.quit);
  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(file("bio.ini").substr(0, 11), "2,29,1996\r\n");
  EXPECT_EQ(file("bio.ini"), SettingsText({2, 29, 1996}, {CalendarDate{2, 29, 1996}}));
}

TEST_F(Screens, ClosingTheWindowOnTheChangeDatesScreenSavesTheEditedBirthDate) {
  OpenChangeDates(*this);
  SetBirthDate(*this, 2, 29, 1996);
  window().onClose();
  EXPECT_TRUE(forms.quit);
  EXPECT_EQ(file("bio.ini"), SettingsText({2, 29, 1996}));
}

// The main screen draws nothing of its own; its repaint erases the text grid's box of 25 rows
// by 70 columns at row 1, column 5, with its shadow and margin: x 8 (5 - 1) - 2 = 30 to
// 8 (5 + 70 + 1) + 2 = 610, y 14 (1 - 1) - 2 = -2 to 14 (1 + 25 + 1) + 2 = 380. The strips left
// and right of it were cleared whole when the main screen came back, and nothing draws there
// since.
TEST_F(Screens, MainScreenRepaintErasesTheTextGridBoxInTheBackgroundColour) {
  const std::vector<std::string> erase = {"FillRect 30 -2 610 380 c15"};
  surface().SetPersistentImage(false);
  surface().log.clear();
  surface().RequestRepaint();
  forms.ProcessEvents();
  EXPECT_EQ(surface().log, erase);
  // Back from the plot screen, whose background is light yellow: the surface is cleared whole
  // in white, and a repaint erases the box in white again.
  ASSERT_TRUE(window().ClickMenu("plotItem"));
  forms.ProcessEvents();
  surface().log.clear();
  ASSERT_TRUE(window().Find("plotOkButton", -1).Click());
  ASSERT_EQ(state().ScreenMode, Screen::Main);
  ASSERT_FALSE(surface().log.empty());
  EXPECT_EQ(surface().log.back(), "ClearSurface c15");
  surface().SetPersistentImage(false);
  surface().log.clear();
  surface().RequestRepaint();
  forms.ProcessEvents();
  EXPECT_EQ(surface().log, erase);
}

// The first repaint after a search has ended is swallowed and turns painting back on.
TEST_F(Screens, RepaintAfterASearchDrawsNothingOnceThenTheScreen) {
  ASSERT_TRUE(window().ClickMenu("plotItem"));
  forms.ProcessEvents();
  // What one repaint of the plot screen draws.
  surface().log.clear();
  surface().RequestRepaint();
  forms.ProcessEvents();
  const std::vector<std::string> oneDrawing = surface().log;
  ASSERT_FALSE(oneDrawing.empty());
  surface().log.clear();
  state().TripleSearchPhase = SearchPhase::JustEnded;
  state().PaintEnabled = false;
  surface().RequestRepaint();
  forms.ProcessEvents();
  EXPECT_TRUE(surface().log.empty());
  EXPECT_EQ(state().TripleSearchPhase, SearchPhase::Idle);
  EXPECT_TRUE(state().PaintEnabled);
  surface().RequestRepaint();
  forms.ProcessEvents();
  EXPECT_EQ(surface().log, oneDrawing);
}

TEST_F(Screens, NothingIsDrawnWhilePaintingIsOff) {
  ASSERT_TRUE(window().ClickMenu("informationItem"));
  forms.ProcessEvents();
  // What one repaint of the Information screen draws.
  surface().log.clear();
  surface().RequestRepaint();
  forms.ProcessEvents();
  const std::vector<std::string> oneDrawing = surface().log;
  ASSERT_FALSE(oneDrawing.empty());
  surface().log.clear();
  state().PaintEnabled = false;
  const int repaints = surface().RepaintsRun();
  surface().RequestRepaint();
  forms.ProcessEvents();
  ASSERT_EQ(surface().RepaintsRun(), repaints + 1) << "the repaint ran";
  EXPECT_TRUE(surface().log.empty()) << "and drew nothing";
  // With painting on, the same request draws the screen.
  state().PaintEnabled = true;
  surface().RequestRepaint();
  forms.ProcessEvents();
  EXPECT_EQ(surface().log, oneDrawing);
}

TEST_F(Screens, ReturningToMainKeepsTheLastTipAndLeavesTheTimerOff) {
  window().ToolButtonAt(2).onPointerMove();
  window().FindTimer("toolTipTimer").Tick();
  OpenChangeDates(*this);
  ASSERT_TRUE(window().Find("changeDatesOkButton").Click());
  EXPECT_EQ(state().ScreenMode, Screen::Main);
  EXPECT_EQ(app->Tips().Shown(), 2);
  EXPECT_FALSE(window().FindTimer("toolTipTimer").Enabled());
  EXPECT_FALSE(window().Find("toolTipLabel").Shown());
}

}  // namespace
}  // namespace vel
