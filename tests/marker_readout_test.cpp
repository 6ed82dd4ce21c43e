// SPDX-License-Identifier: GPL-3.0-or-later
// The marked day's line, date box and readout, and where they go across the window.
#include "screens/marker_readout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calendar/month_tables.h"
#include "screens/plot_geometry.h"
#include "support/plot_fixture.h"

namespace vel {
namespace {

using testing::PlotFixture;

class MarkerReadout : public ::testing::Test, public PlotFixture {};

struct MarkerCase {
  int day;  // window day
  int markerX;
  int column;
  bool left;
  int boxLeft;
};

// 24 and 25 share column 34 (33.5 and 34.5 go to even), 26 takes 36 (35.5); on days 12 and 38
// the single-precision days per unit lifts 144.5 and 359.5 just above the half.
const MarkerCase kMarkerTable[] = {
    {0, 45, 9, false, 61},     {12, 145, 21, false, 157}, {24, 244, 34, false, 261},
    {25, 252, 34, false, 261}, {26, 260, 36, false, 277}, {36, 343, 46, false, 357},
    {37, 351, 31, true, 237},  {38, 360, 32, true, 245},  {50, 459, 44, true, 341},
};

TEST_F(MarkerReadout, MarkerAndLabelFollowTheTable) {
  for (const MarkerCase& c : kMarkerTable) {
    PlotFixture f;
    f.Plot(CalendarDate{5, 12, 1990}, CalendarDate{1, 1, 2024});
    if (c.day == 0) f.day().Drag(10);  // a move, inside the window, onto the day
    const std::size_t mark = f.Mark();
    ASSERT_TRUE(f.day().Drag(c.day + 1));
    const auto log = f.LogSince(mark);
    EXPECT_EQ(f.state().Chart.MarkerX(), c.markerX) << "day " << c.day;
    bool left = false;
    EXPECT_EQ(LabelColumnForMarker(c.markerX, left), c.column) << "day " << c.day;
    EXPECT_EQ(left, c.left) << "day " << c.day;

    const CalendarDate date = DateFromJulian(f.state().Chart.MarkedDay());
    const std::string label = std::string(kMonthAbbrev[static_cast<std::size_t>(date.month)]) +
                              " " + std::to_string(date.day) + ", " + std::to_string(date.year);
    const int boxRight = c.boxLeft + 8 * static_cast<int>(label.size()) + 3;
    const std::string box =
        "FillRect " + std::to_string(c.boxLeft) + " 308 " + std::to_string(boxRight) + " 321 c1";
    const std::string text =
        "PrintText " + std::to_string(8 * (c.column - 1)) + " 308 c15 \"" + label + "\" 13.5";
    const std::string leader = "DrawLine " + std::to_string(c.markerX) + " 315 " +
                               std::to_string(c.left ? boxRight : c.boxLeft) + " 315 c0 w1";
    const std::string line = "DrawLine " + std::to_string(c.markerX) + " 51 " +
                             std::to_string(c.markerX) + " 325 c13 w1 dotted";
    const int at = Find(log, box);
    ASSERT_GE(at, 0) << "day " << c.day << ": " << box;
    const std::vector<std::string> expected = {box, text, leader,
                                               "DrawLine 37 188 467 188 c0 w1 dotted", line};
    EXPECT_EQ(std::vector<std::string>(log.begin() + at, log.end()), expected) << "day " << c.day;
  }
}

TEST_F(MarkerReadout, LabelSidesSwitchBetweenDays36And37) {
  for (int d = 0; d <= 50; ++d) {
    bool left = false;
    const int x = MarkerXForColumn(d + 1, kDaysPerUnit);
    LabelColumnForMarker(x, left);
    EXPECT_EQ(left, d >= 37) << "day " << d;
    // Off the two halves the marker is the rounded curve position of the day.
    if (d != 12 && d != 38) {
      EXPECT_EQ(x, static_cast<int>(std::lround(DayToX(d)))) << d;
    }
  }
}

TEST_F(MarkerReadout, ReadsOutWeekdayDateAndStateWords) {
  // Five days after birth all three cycles are high (19.6, 18.0, 16.3); seventeen days after,
  // they read -19.9, -12.5 falling and -1.9.
  struct Case {
    int age;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {0, {"Saturday", "May 12, 1990", "Critical", "Critical", "Critical"}},
      {5, {"Thursday", "May 17, 1990", "High", "High", "High"}},
      {17, {"Tuesday", "May 29, 1990", "Low", "Negative-Dropping", "Critical"}},
  };
  for (const Case& c : cases) {
    PlotFixture f;
    f.Plot(CalendarDate{5, 12, 1990}, CalendarDate{5, 12, 1990});
    f.day().Drag(c.age + 1);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(f.caption(i), c.captions[static_cast<std::size_t>(i)]) << "age " << c.age;
    }
  }
}

// A screen reader hears each newly marked day once, wherever the focus is: a repaint of the same
// day says nothing again.
TEST_F(MarkerReadout, EachNewlyMarkedDayIsAnnouncedOnce) {
  PlotFixture f;
  f.Plot(CalendarDate{5, 12, 1990}, CalendarDate{5, 12, 1990});
  const std::string birthDay =
      "Saturday, May 12, 1990. Physical Cycle: Critical. Emotional Cycle: Critical. "
      "Intellectual Cycle: Critical.";
  // The first day is said with the bar that takes the focus as the screen opens.
  EXPECT_TRUE(f.window().announcements.empty());
  EXPECT_TRUE(f.day().HoldsFocus());
  EXPECT_EQ(f.day().SpokenDescription(), birthDay);
  f.day().Drag(18);  // 17 days after birth
  f.surface().RequestRepaint();
  f.forms.ProcessEvents();
  ASSERT_TRUE(f.day().ClickArrow(-1));
  EXPECT_EQ(f.window().announcements,
            (std::vector<std::string>{
                "Tuesday, May 29, 1990. Physical Cycle: Low. Emotional Cycle: Negative-Dropping. "
                "Intellectual Cycle: Critical.",
                // Sixteen days after birth: -18.85 (Low), -8.68 falling, 1.90.
                "Monday, May 28, 1990. Physical Cycle: Low. Emotional Cycle: Negative-Dropping. "
                "Intellectual Cycle: Critical."}));
  // The words stay with the focusable controls, to be heard again as the focus comes to one.
  EXPECT_EQ(f.window().Bar("windowScrollBar").SpokenDescription(), f.window().announcements.back());
  EXPECT_EQ(f.control("searchButton").SpokenDescription(), f.window().announcements.back());
}

}  // namespace
}  // namespace vel
