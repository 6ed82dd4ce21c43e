// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program puts the keyboard focus, and what it tells a screen reader, on the
// recording platform: the logic behind the keys that qt_keyboard_test presses on Qt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/plot_fixture.h"
#include "support/screen_driver.h"

namespace vel {
namespace {

using testing::PlotFixture;

constexpr CalendarDate kBirth{5, 12, 1990};

class Focus : public ::testing::Test, public PlotFixture {
 protected:
  // The one control that holds the focus, by its recorded name; empty when none.
  std::string Focused() {
    for (const auto& [name, control] : window().AllControls()) {
      if (control->HoldsFocus()) return name;
    }
    return "";
  }
};

TEST_F(Focus, ChangeDatesGivesTheBarTheKeysAndTheWarningItsOk) {
  Start();
  testing::SetDates(state(), kBirth, CalendarDate{3, 15, 1980});
  testing::OpenChangeDates(*this);
  EXPECT_EQ(Focused(), "dateFieldScrollBar");
  EXPECT_EQ(surface().AccessibleText(), "");
  ASSERT_TRUE(control("changeDatesOkButton").Click());  // start before birth: the warning
  EXPECT_EQ(Focused(), "startWarningOkButton");
  EXPECT_EQ(surface().AccessibleText(), "Start date is before birth date. Please adjust.");
  ASSERT_TRUE(control("startWarningOkButton").Click());
  EXPECT_EQ(Focused(), "dateFieldScrollBar");
  EXPECT_EQ(surface().AccessibleText(), "");
}

TEST_F(Focus, ThePlotScreenGivesTheSmallChangeBarTheKeysAndReadsTheMarkedDay) {
  Plot(kBirth, kBirth);
  EXPECT_EQ(Focused(), "dayScrollBar");
  EXPECT_EQ(surface().AccessibleText(),
            "Saturday, May 12, 1990. Physical Cycle: Critical. Emotional Cycle: Critical. "
            "Intellectual Cycle: Critical.");
  ASSERT_TRUE(day().ClickArrow(+1));
  EXPECT_EQ(surface().AccessibleText().rfind("Sunday, May 13, 1990. Physical Cycle: ", 0), 0u);
  ASSERT_TRUE(control("plotOkButton", -1).Click());
  EXPECT_EQ(surface().AccessibleText(), "");
}

// From the birth day the search ends five steps on; the focus goes back where it was, and
// while it runs the stop button stands in for the search button.
TEST_F(Focus, ASearchHandsTheFocusBack) {
  struct Case {
    const char* focusedBefore;
    const char* focusedDuring;
  };
  const Case cases[] = {{"searchButton", "stopSearchButton"},
                        {"dayScrollBar", "dayScrollBar"},
                        {"windowScrollBar", "windowScrollBar"}};
  for (const Case& c : cases) {
    Plot(kBirth, kBirth);
    window().Any(c.focusedBefore).TakeFocus();
    std::vector<std::string> during;
    ASSERT_TRUE(control("searchButton").Click()) << c.focusedBefore;
    RunSearch([this, &during](int) { during.push_back(Focused()); });
    EXPECT_EQ(state().Chart.MarkedDay() - state().Chart.BirthJulian(), 5) << c.focusedBefore;
    ASSERT_FALSE(during.empty());
    EXPECT_EQ(during.front(), c.focusedDuring) << c.focusedBefore;
    EXPECT_EQ(Focused(), c.focusedBefore);
    ASSERT_TRUE(control("plotOkButton", -1).Click());
  }
}

// Every way back to the main screen leaves the keys with the window itself: no control of the
// screen that was left holds them, shown or hidden. Each case starts from the control that
// held the keys last on its screen.
TEST_F(Focus, LeavingAScreenLeavesTheKeysWithTheWindow) {
  struct Case {
    const char* what;
    Screen screen;
    const char* focusedBefore;
    const char* okName;
    int okIndex;
  };
  const Case cases[] = {
      {"plot, Small Change", Screen::Plot, "dayScrollBar", "plotOkButton", -1},
      {"plot, Large Change", Screen::Plot, "windowScrollBar", "plotOkButton", -1},
      {"plot, Print", Screen::Plot, "printButton", "plotOkButton", -1},
      {"information, text", Screen::Information, "instructionText", "instructionOkButton", -1},
      {"information, Print", Screen::Information, "instructionPrintButton", "instructionOkButton",
       -1},
      {"change dates, bar", Screen::ChangeDates, "dateFieldScrollBar", "changeDatesOkButton", -1},
  };
  Start();
  for (const Case& c : cases) {
    testing::SetDates(state(), kBirth, CalendarDate{3, 15, 2024});
    app->SwitchScreen(c.screen);
    forms.ProcessEvents();
    for (const auto& [name, control] : window().AllControls()) {
      if (name == c.focusedBefore) control->TakeFocus();
    }
    ASSERT_EQ(window().FocusHolderName(), c.focusedBefore) << c.what;
    ASSERT_TRUE(control(c.okName, c.okIndex).Click()) << c.what;
    EXPECT_EQ(state().ScreenMode, Screen::Main) << c.what;
    EXPECT_EQ(window().FocusHolderName(), "") << c.what;
  }
}

TEST_F(Focus, TheInformationScreenGivesItsTextTheKeys) {
  Start();
  app->SwitchScreen(Screen::Information);
  forms.ProcessEvents();
  EXPECT_EQ(Focused(), "instructionText");
}

// A recent date picked from the menu keeps the keys with the window.
TEST_F(Focus, APickedRecentDateLeavesTheKeysWithTheWindow) {
  Start();
  testing::SetDates(state(), kBirth, CalendarDate{3, 15, 2024});
  testing::OpenChangeDates(*this);
  ASSERT_TRUE(control("changeDatesOkButton").Click());
  ASSERT_TRUE(window().ClickMenu("recentDateItem", 0));
  EXPECT_EQ(state().ScreenMode, Screen::Main);
  EXPECT_EQ(window().FocusHolderName(), "");
}

TEST_F(Focus, EveryControlAndToolButtonIsNamedForAScreenReader) {
  Start();
  testing::SetDates(state(), kBirth, CalendarDate{3, 15, 2024});
  testing::OpenChangeDates(*this);
  struct Case {
    const char* control;
    int index;
    const char* name;
  };
  const Case cases[] = {
      {"dayScrollBar", -1, "Small Change"},
      {"windowScrollBar", -1, "Large Change"},
      {"dateFieldScrollBar", -1, "Start month, March"},
      {"dateFieldLabel", 0, "Birth month"},
      {"dateFieldLabel", 1, "Birth day"},
      {"dateFieldLabel", 2, "Birth year"},
      {"dateFieldLabel", 3, "Start month"},
      {"dateFieldLabel", 4, "Start day"},
      {"dateFieldLabel", 5, "Start year"},
      {"searchButton", -1, "Triple Search"},
      {"stopSearchButton", -1, "Stop Search"},
      {"printButton", -1, "Print"},
      {"plotOkButton", -1, "OK"},
      {"changeDatesOkButton", -1, "OK"},
      {"instructionText", -1, "Bio-Rhythms Information"},
      {"readoutLabel", 2, "Physical Cycle"},
      {"readoutLabel", 3, "Emotional Cycle"},
      {"readoutLabel", 4, "Intellectual Cycle"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(window().Any(c.control, c.index).SpokenName(), c.name) << c.control;
  }
  const char* tools[] = {"Change Dates", "Plot Bio-Rhythms", "Bio-Rhythm Information", "Help!"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(window().ToolButtonAt(i).SpokenName(), tools[i]) << i;
  }
}

}  // namespace
}  // namespace vel
