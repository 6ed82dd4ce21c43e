// SPDX-License-Identifier: GPL-3.0-or-later
// The plot screen's context menu: its items, what each does, a cancelled dialog and failures.
#include "screens/chart_menu.h"

#include <gtest/gtest.h>

#include "cli/command_line_chart.h"
#include "platform/recording/recording_chart_menu.h"
#include "screens/chart_page.h"
#include "screens/triple_search.h"
#include "support/plot_fixture.h"

namespace vel {
namespace {

constexpr CalendarDate kBirth{1, 5, 1990};

class ChartMenu : public ::testing::Test, public testing::PlotFixture {
 protected:
  RecordingChartMenu menu;
  RecordingCalendarWriter calendar;

  void SetUp() override {
    Start();
    InstallChartMenu(*app, menu, calendar);
  }
  void ShowPlot() { Plot(kBirth, CalendarDate{7, 8, 2002}); }
  bool Pick(int item) {
    menu.nextPick = item;
    return menu.onMenuRequested();
  }
};

TEST_F(ChartMenu, BelongsToThePlotScreenAlone) {
  EXPECT_FALSE(menu.onMenuRequested()) << "main screen";
  EXPECT_EQ(menu.menus, 0);
  ShowPlot();
  EXPECT_TRUE(Pick(-1));
  EXPECT_EQ(menu.shown, (std::vector<std::string>{"&Copy Chart", "&Save Chart As…",
                                                  "&Add Critical Days to Calendar…"}));
  // Nothing picked: nothing done.
  EXPECT_EQ(menu.clipboardPictures, 0);
  EXPECT_TRUE(menu.asked.empty());
}

TEST_F(ChartMenu, CopyChartPutsThePictureAndThePrintedChartOnTheClipboard) {
  ShowPlot();
  ASSERT_TRUE(Pick(0));
  EXPECT_EQ(menu.clipboardPictures, 1);
  // The text is the page the printout prints and --chart writes, for the window on the screen.
  const CommandLineResult chart =
      RunCommandLine({"--chart", "--birth", "1990-01-05", "--start", "2002-07-08"}, forms,
                     CalendarDate{1, 1, 2024}, forms.texts);
  EXPECT_EQ(menu.clipboardText, chart.out);
}

TEST_F(ChartMenu, SaveChartAsWritesThePictureOrSaysWhyNot) {
  ShowPlot();
  ASSERT_TRUE(Pick(1));  // cancelled dialog
  EXPECT_EQ(menu.asked, (std::vector<std::string>{"biorhythm-2002-07-08"}));
  EXPECT_TRUE(menu.pictures.empty());
  EXPECT_TRUE(forms.messages.empty());
  menu.nextSaveName = "/home/user/chart.svg";
  ASSERT_TRUE(Pick(1));
  EXPECT_EQ(menu.pictures, (std::vector<std::string>{"/home/user/chart.svg"}));
  EXPECT_TRUE(forms.messages.empty());
  menu.pictureError = "No space left on device";
  ASSERT_TRUE(Pick(1));
  ASSERT_EQ(forms.messages.size(), 1u);
  EXPECT_EQ(forms.messages[0].text, "The chart could not be saved: No space left on device");
  EXPECT_EQ(forms.messages[0].title, "Save Chart As");
  EXPECT_EQ(forms.messages[0].icon, MessageIcon::Critical);
}

TEST_F(ChartMenu, AddCriticalDaysWritesTheNext365DaysOrSaysWhyNot) {
  ShowPlot();
  forms.today = CalendarDate{3, 15, 2024};
  menu.nextSaveName = "/home/user/days.ics";
  ASSERT_TRUE(Pick(2));
  const JulianDayNumber today = JulianDay(3, 15, 2024);
  std::string expected;
  for (const CalendarEvent& event : CalendarEvents(kBirth, today, 365))
    expected += event.uid + " " + event.summary + "\n";
  ASSERT_TRUE(forms.files.count("/home/user/days.ics"));
  EXPECT_EQ(forms.files["/home/user/days.ics"], expected);
  EXPECT_NE(expected.find("2024-03-15"), std::string::npos);
  EXPECT_EQ(expected.find("2025-03-15"), std::string::npos);
  forms.writeFailure = "Permission denied";
  ASSERT_TRUE(Pick(2));
  ASSERT_EQ(forms.messages.size(), 1u);
  EXPECT_EQ(forms.messages[0].text, "The calendar file could not be saved: Permission denied");
}

// On 31 December 2200, the last day, a person born on 6 January 1990 has no critical day: a
// calendar must hold an event, so none is asked for nor written, and the message says why.
TEST_F(ChartMenu, AddCriticalDaysWithNoCriticalDayLeftSaysSoAndWritesNothing) {
  Plot(CalendarDate{1, 6, 1990}, CalendarDate{7, 8, 2002});
  forms.today = CalendarDate{12, 31, 2200};
  menu.nextSaveName = "/home/user/days.ics";
  ASSERT_TRUE(Pick(2));
  EXPECT_TRUE(menu.asked.empty());
  EXPECT_FALSE(forms.files.count("/home/user/days.ics"));
  ASSERT_EQ(forms.messages.size(), 1u);
  EXPECT_EQ(forms.messages[0].text,
            "No critical day falls in the days left up to 31 December 2200: there is nothing to "
            "add to a calendar.");
  EXPECT_EQ(forms.messages[0].icon, MessageIcon::Information);
}

// While a search walks too: Copy Chart copies the chart on the screen then, and the walk waits
// while the menu is up.
TEST_F(ChartMenu, AlsoDuringATripleSearch) {
  ShowPlot();
  bool took = false;
  bool walkWaited = false;
  std::string chartThen;
  menu.whileShown = [&] { walkWaited = !searchTimer().Running(); };
  ASSERT_TRUE(control("searchButton").Click());
  RunSearch([&](int) {
    if (app->state.SearchState != SearchPhase::Running || menu.menus > 0) return;
    chartThen = PlainText(ChartPage(app->state.Cycles, kBirth, app->state.Chart.WindowStart(),
                                    "Vellanor Bio-Rhythm Chart"));
    took = Pick(0);
    EXPECT_TRUE(searchTimer().Running()) << "the walk goes on after the menu";
    EXPECT_TRUE(control("stopSearchButton").Click());
  });
  EXPECT_TRUE(took);
  EXPECT_TRUE(walkWaited);
  EXPECT_EQ(menu.menus, 1);
  EXPECT_EQ(menu.clipboardPictures, 1);
  EXPECT_EQ(menu.clipboardText, chartThen);
}

}  // namespace
}  // namespace vel
