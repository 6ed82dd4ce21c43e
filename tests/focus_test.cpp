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
  EXPECT_EQ(Focused(), "nscroll");
  EXPECT_EQ(surface().AccessibleText(), "");
  ASSERT_TRUE(control("new_done").Click());  // start before birth: the warning
  EXPECT_EQ(Focused(), "cdate_ok");
  EXPECT_EQ(surface().AccessibleText(), "Start date is before birth date. Please adjust.");
  ASSERT_TRUE(control("cdate_ok").Click());
  EXPECT_EQ(Focused(), "nscroll");
  EXPECT_EQ(surface().AccessibleText(), "");
}

TEST_F(Focus, ThePlotScreenGivesTheSmallChangeBarTheKeysAndReadsTheMarkedDay) {
  Plot(kBirth, kBirth);
  EXPECT_EQ(Focused(), "day_scroll");
  EXPECT_EQ(surface().AccessibleText(),
            "Saturday, May 12, 1990. Physical Cycle: Critical. Emotional Cycle: Critical. "
            "Intellectual Cycle: Critical.");
  ASSERT_TRUE(day().ClickArrow(+1));
  EXPECT_EQ(surface().AccessibleText().rfind("Sunday, May 13, 1990. Physical Cycle: ", 0), 0u);
  ASSERT_TRUE(control("plot_done", 1).Click());
  EXPECT_EQ(surface().AccessibleText(), "");
}

// From the birth day the search ends five steps on; the focus goes back where it was, and
// while it runs the stop button stands in for the search button.
TEST_F(Focus, ASearchHandsTheFocusBack) {
  struct Case {
    const char* focusedBefore;
    const char* focusedDuring;
  };
  const Case cases[] = {
      {"search", "search_stop"}, {"day_scroll", "day_scroll"}, {"year_scroll", "year_scroll"}};
  for (const Case& c : cases) {
    Plot(kBirth, kBirth);
    window().Any(c.focusedBefore).TakeFocus();
    std::vector<std::string> during;
    forms.onPump = [this, &during] { during.push_back(Focused()); };
    ASSERT_TRUE(control("search").Click()) << c.focusedBefore;
    forms.onPump = nullptr;
    EXPECT_EQ(state().MarkedDay - state().BirthJulian, 5) << c.focusedBefore;
    ASSERT_FALSE(during.empty());
    EXPECT_EQ(during.front(), c.focusedDuring) << c.focusedBefore;
    EXPECT_EQ(Focused(), c.focusedBefore);
    ASSERT_TRUE(control("plot_done", 1).Click());
  }
}

TEST_F(Focus, EveryControlAndToolButtonIsNamedForAScreenReader) {
  Start();
  struct Case {
    const char* control;
    int index;
    const char* name;
  };
  const Case cases[] = {
      {"day_scroll", -1, "Small Change"},
      {"year_scroll", -1, "Large Change"},
      {"nscroll", -1, "Change"},
      {"nlabel", 0, "Birth month"},
      {"nlabel", 1, "Birth day"},
      {"nlabel", 2, "Birth year"},
      {"nlabel", 3, "Start month"},
      {"nlabel", 4, "Start day"},
      {"nlabel", 5, "Start year"},
      {"search", -1, "Triple Search"},
      {"search_stop", -1, "Stop Search"},
      {"plot_done", 0, "Print"},
      {"plot_done", 1, "OK"},
      {"new_done", -1, "OK"},
      {"instruct", -1, "Bio-Rhythms Information"},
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
