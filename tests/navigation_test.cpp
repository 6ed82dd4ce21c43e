// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the marked day and paging the window with dayScrollBar and windowScrollBar.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calendar/date_text.h"
#include "calendar/julian.h"
#include "platform/recording/recording_surface.h"
#include "screens/plot_geometry.h"
#include "support/plot_fixture.h"

namespace vel {
namespace {

using testing::PlotFixture;

constexpr CalendarDate kBirth{5, 12, 1990};
const JulianDayNumber kBirthJulian = JulianDay(5, 12, 1990);

class Navigation : public ::testing::Test, public PlotFixture {};

struct MoveCase {
  const char* name;
  CalendarDate birth;
  int startOffset;  // window start on entering, days after birth (before any clamp)
  int markBefore;   // dayScrollBar value dragged to before the move; 0 leaves it
  std::function<void(PlotFixture&)> move;
  int windowStart;  // expected, days after birth
  int markedDay;    // expected, days after birth
  int direction;
  int dayValue;  // dayScrollBar afterwards
  bool windowRedrawn;
  bool markerErased;  // moves of dayScrollBar erase the old marker first, also before a turn
};

const JulianDayNumber kEnd = kLastJulian;
const int kEndAge = kLastJulian - kBirthJulian;  // 31 December 2200, in days after birth

const MoveCase kMoves[] = {
    {"last day, arrow right, turns forward", kBirth, 1000, 51,
     [](PlotFixture& f) { f.day().ClickArrow(1); }, 1050, 1050, 1, 1, true, true},
    {"day 45, trough right, turns onto the old last day", kBirth, 1000, 46,
     [](PlotFixture& f) { f.day().ClickTrough(1); }, 1050, 1050, 1, 1, true, true},
    {"inside the window, arrow right", kBirth, 1000, 10,
     [](PlotFixture& f) { f.day().ClickArrow(1); }, 1000, 1010, 1, 11, false, true},
    {"inside the window, trough left", kBirth, 1000, 30,
     [](PlotFixture& f) { f.day().ClickTrough(-1); }, 1000, 1019, -1, 20, false, true},
    {"31 December 2200, arrow right, stops", kBirth, kEndAge - 50, 51,
     [](PlotFixture& f) { f.day().ClickArrow(1); }, kEndAge - 50, kEndAge, -1, 52, false, true},
    {"birth day, arrow left, stops", kBirth, 0, 0, [](PlotFixture& f) { f.day().ClickArrow(-1); },
     0, 0, 1, 0, false, true},
    // A window that starts the day after birth: a trough click back from its first day would
    // reach past the birth day, and the marker stops on the window's first day, never on the
    // birth day outside the window.
    {"day after birth, trough left, stops inside the window", kBirth, 1, 0,
     [](PlotFixture& f) { f.day().ClickTrough(-1); }, 1, 1, 1, -1, false, true},
    {"20 days after birth, arrow left, window on the birth day", kBirth, 20, 0,
     [](PlotFixture& f) { f.day().ClickArrow(-1); }, 0, 50, -1, 51, true, true},
    {"1000 days after birth, arrow left, turns back", kBirth, 1000, 0,
     [](PlotFixture& f) { f.day().ClickArrow(-1); }, 950, 1000, -1, 51, true, true},
    {"year arrow right from day 10", kBirth, 1000, 11,
     [](PlotFixture& f) { f.year().ClickArrow(1); }, 1050, 1050, 1, 1, true, false},
    {"year trough right", kBirth, 1000, 0, [](PlotFixture& f) { f.year().ClickTrough(1); }, 1365,
     1365, 1, 1, true, false},
    {"year trough left, 100 days after birth", kBirth, 100, 0,
     [](PlotFixture& f) { f.year().ClickTrough(-1); }, 0, 50, -1, 51, true, false},
    {"year arrow right near 2200, last 51 days", kBirth, kEndAge - 80, 0,
     [](PlotFixture& f) { f.year().ClickArrow(1); }, kEndAge - 50, kEndAge - 50, 1, 1, true, false},
    {"year dragged to its end", kBirth, 1000, 0,
     [](PlotFixture& f) { f.year().Drag(f.year().Max()); }, kEndAge - 50, kEndAge - 50, 1, 1, true,
     false},
    {"year dragged to 0", kBirth, 1000, 0, [](PlotFixture& f) { f.year().Drag(0); }, 0, 50, -1, 51,
     true, false},
};

TEST_F(Navigation, MovesTurnsAndStops) {
  for (const MoveCase& c : kMoves) {
    PlotFixture f;
    f.PlotFromBirth(c.birth, c.startOffset);
    if (c.markBefore != 0) f.day().Drag(c.markBefore);
    const std::size_t mark = f.Mark();
    c.move(f);
    const AppState& s = f.state();
    const auto log = f.LogSince(mark);
    EXPECT_EQ(s.Chart.WindowStart() - kBirthJulian, c.windowStart) << c.name;
    EXPECT_EQ(s.Chart.WindowEnd(), s.Chart.WindowStart() + 50) << c.name;
    EXPECT_EQ(s.Chart.MarkedDay() - kBirthJulian, c.markedDay) << c.name;
    EXPECT_EQ(s.Chart.Direction(), c.direction) << c.name;
    EXPECT_EQ(f.day().Position(), c.dayValue) << c.name;
    EXPECT_EQ(Count(log, "FillRect 36 49 467 327 c15"), c.windowRedrawn ? 1 : 0) << c.name;
    // A turn clears the label strip first; a move inside the window erases the old marker.
    EXPECT_EQ(CountPrefix(log, "FillRect 37 330 467 349"), c.windowRedrawn ? 1 : 0) << c.name;
    EXPECT_EQ(Count(log, "FillRect 37 305 466 327 c15"), c.markerErased ? 1 : 0) << c.name;
    EXPECT_EQ(f.year().Position(), s.Chart.MarkedDay() - kBirthJulian + 1) << c.name;
    // Exactly one marker on the surface afterwards.
    EXPECT_EQ(CountPrefix(log, "DrawLine 37 188 467 188 c0 w1 dotted"), 1) << c.name;
    EXPECT_LE(s.Chart.WindowEnd(), kEnd) << c.name;
    EXPECT_GE(s.Chart.MarkedDay(), s.Chart.WindowStart()) << c.name;
    EXPECT_LE(s.Chart.MarkedDay(), s.Chart.WindowEnd()) << c.name;
  }
}

// A screen reader hears each move: the newly marked day's readout, and for a turn of the window
// the new window first, by its first and last dates in the readout's date form. A turn that
// keeps the marked day (the old last day becomes the first; the bar pushed against a limit)
// says both at once.
TEST_F(Navigation, EveryTurnIsSaidTheNewDayOrTheNewWindow) {
  const auto dateAfterBirth = [](int days) {
    const CalendarDate d = DateFromJulian(kBirthJulian + days);
    return DateText(d.month, d.day, d.year);
  };
  const struct {
    const char* name;
    int startOffset;
    int markBefore;
    std::function<void(PlotFixture&)> move;
    std::string said;              // the words said, whole for a window, the date in a readout
    std::string windowFirst = {};  // said before the readout of a newly marked day
  } cases[] = {
      {"last day, arrow right", 1000, 51, [](PlotFixture& f) { f.day().ClickArrow(1); },
       "Window from " + dateAfterBirth(1050) + " to " + dateAfterBirth(1100) + ". "},
      {"last window, its first day marked, year to its end", kEndAge - 50, 0,
       [](PlotFixture& f) { f.year().Drag(f.year().Max()); },
       "Window from " + dateAfterBirth(kEndAge - 50) + " to " + dateAfterBirth(kEndAge) + ". "},
      {"year arrow right from day 10", 1000, 11, [](PlotFixture& f) { f.year().ClickArrow(1); },
       ", " + dateAfterBirth(1050) + ". Physical Cycle: ",
       "Window from " + dateAfterBirth(1050) + " to " + dateAfterBirth(1100) + "."},
      {"day 45, trough right", 1000, 46, [](PlotFixture& f) { f.day().ClickTrough(1); },
       ", " + dateAfterBirth(1050) + ". Physical Cycle: ",
       "Window from " + dateAfterBirth(1050) + " to " + dateAfterBirth(1100) + "."},
      {"inside the window, arrow right", 1000, 10, [](PlotFixture& f) { f.day().ClickArrow(1); },
       ", " + dateAfterBirth(1010) + ". Physical Cycle: "},
  };
  for (const auto& c : cases) {
    PlotFixture f;
    f.PlotFromBirth(kBirth, c.startOffset);
    if (c.markBefore != 0) f.day().Drag(c.markBefore);
    f.window().announcements.clear();
    c.move(f);
    const auto& heard = f.window().announcements;
    ASSERT_EQ(heard.size(), c.windowFirst.empty() ? 1U : 2U) << c.name;
    if (!c.windowFirst.empty()) {
      EXPECT_EQ(heard.front(), c.windowFirst) << c.name;
    }
    const std::string& said = heard.back();
    if (c.said.rfind("Window from ", 0) == 0) {
      // The window, then the marked day's readout, which the turn kept.
      EXPECT_EQ(said.rfind(c.said, 0), 0U) << c.name << ": " << said;
      EXPECT_EQ(said.substr(c.said.size()), f.surface().AccessibleText()) << c.name;
      EXPECT_NE(said.find(". Physical Cycle: "), std::string::npos) << c.name << ": " << said;
    } else {
      EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << said;
    }
  }
}

TEST_F(Navigation, MoveInsideTheWindowErasesOnlyTheOldMarker) {
  PlotFromBirth(kBirth, 1000);
  day().Drag(21);  // window day 20
  const int oldX = state().Chart.MarkerX();
  const std::size_t mark = Mark();
  day().ClickArrow(1);
  const auto log = LogSince(mark);
  // Then the curves' two segments about the old marker, days 19 to 21 of the window (1019 to
  // 1021 days after birth), worked out from x = 430 (d + 1) / 52 + 37 and
  // y = 327 - 278 (v + 24) / 48 with v = 20 sin(2 pi days / period).
  const std::vector<std::string> expected = {
      "DrawLine " + std::to_string(oldX) + " 51 " + std::to_string(oldX) + " 325 c15 w1",
      "FillRect 37 305 466 327 c15",
      "DrawLine 202.3846 78.8548 210.6538 93.3677 c12 w1",
      "DrawLineTo 218.9231 114.899 c12 w1",
      "DrawLine 202.3846 115.7791 210.6538 137.7418 c2 w1",
      "DrawLineTo 218.9231 162.2247 c2 w1",
      "DrawLine 202.3846 267.9342 210.6538 250.6242 c9 w1",
      "DrawLineTo 218.9231 231.0509 c9 w1",
  };
  ASSERT_GE(log.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 8), expected);
  EXPECT_EQ(state().Chart.MarkedDay() - kBirthJulian, 1021);
  EXPECT_EQ(log.size(), expected.size() + 5);  // then the readout's five marks
}

// A held thumb moves the marker inside the window only; the window turns when the thumb is let
// go past an end, once, however often the held thumb crossed the end before.
TEST_F(Navigation, AHeldThumbTurnsTheWindowOnlyWhenLetGo) {
  struct Case {
    const char* name;
    int startOffset;              // window start, days after birth
    std::vector<int> heldValues;  // where the held thumb goes, in turn
    int markedWhileHeld;          // the marked day after them, days after birth
    int windowStart;              // after the release, days after birth
    int markedDay;                // after the release, days after birth
    int direction;                // after the release
    int dayValue;                 // dayScrollBar after the release
  };
  const Case cases[] = {
      {"right end, trembling", 1000, {30, 51, 52, 51, 52, 51, 52}, 1050, 1050, 1050, 1, 1},
      {"left end, trembling", 1000, {20, 1, 0, 1, 0, -1, 0}, 1000, 950, 1000, -1, 51},
      {"past the end and back", 1000, {52, 51, 52, 40}, 1039, 1000, 1039, -1, 40},
      {"left end at the birth day", 0, {10, 0, 1, 0}, 0, 0, 0, 1, 0},
      {"right end at 31 December 2200",
       kEndAge - 50,
       {40, 52, 51, 52},
       kEndAge,
       kEndAge - 50,
       kEndAge,
       -1,
       52},
  };
  for (const Case& c : cases) {
    PlotFromBirth(kBirth, c.startOffset);
    const JulianDayNumber windowStart = state().Chart.WindowStart();
    for (int value : c.heldValues) {
      ASSERT_TRUE(day().HoldThumbAt(value)) << c.name;
      EXPECT_EQ(state().Chart.WindowStart(), windowStart) << c.name << ", held at " << value;
      EXPECT_GE(state().Chart.MarkedDay(), state().Chart.WindowStart())
          << c.name << ", held at " << value;
      EXPECT_LE(state().Chart.MarkedDay(), state().Chart.WindowEnd())
          << c.name << ", held at " << value;
      // The readout follows the marker.
      const CalendarDate marked = DateFromJulian(state().Chart.MarkedDay());
      EXPECT_EQ(caption(1), DateText(marked.month, marked.day, marked.year)) << c.name;
    }
    EXPECT_EQ(state().Chart.MarkedDay() - kBirthJulian, c.markedWhileHeld) << c.name;
    ASSERT_TRUE(day().ReleaseThumb()) << c.name;
    EXPECT_EQ(state().Chart.WindowStart() - kBirthJulian, c.windowStart) << c.name;
    EXPECT_EQ(state().Chart.MarkedDay() - kBirthJulian, c.markedDay) << c.name;
    EXPECT_EQ(state().Chart.Direction(), c.direction) << c.name;
    EXPECT_EQ(day().Position(), c.dayValue) << c.name;
    control("plotOkButton", -1).Click();
  }
}

// The thumb let go by a bar that hides (the screen left while it was held) is not a release:
// nothing turns, and the next showing does not find the thumb held.
TEST_F(Navigation, LeavingTheScreenWithTheThumbHeldTurnsNothing) {
  PlotFromBirth(kBirth, 1000);
  ASSERT_TRUE(day().HoldThumbAt(52));
  control("plotOkButton", -1).Click();
  EXPECT_FALSE(day().ThumbHeld());
  EXPECT_FALSE(day().ReleaseThumb());
  EXPECT_EQ(state().Chart.WindowStart() - kBirthJulian, 1000);
  PlotFromBirth(kBirth, 1000);
  day().ClickArrow(1);
  EXPECT_EQ(state().Chart.MarkedDay() - kBirthJulian, 1001);
}

TEST_F(Navigation, At2200TheNextArrowLeftOnlyBringsTheBarBack) {
  PlotFromBirth(kBirth, kEndAge - 50);
  day().Drag(51);
  day().ClickArrow(1);
  ASSERT_EQ(day().Position(), 52);
  ASSERT_EQ(state().Chart.MarkedDay(), kEnd);
  std::size_t mark = Mark();
  day().ClickArrow(-1);
  EXPECT_TRUE(LogSince(mark).empty());
  EXPECT_EQ(state().Chart.MarkedDay(), kEnd);
  mark = Mark();
  day().ClickArrow(-1);
  EXPECT_EQ(state().Chart.MarkedDay(), JulianDay(12, 30, 2200));
  EXPECT_FALSE(LogSince(mark).empty());
}

TEST_F(Navigation, ThroughAYearOfArrowClicksForwardAndBackTheMarkerKeepsItsDates) {
  PlotFromBirth(kBirth, 300);
  for (int i = 0; i < 400; ++i) {
    const JulianDayNumber before = state().Chart.MarkedDay();
    day().ClickArrow(1);
    // A turn leaves the marker on its date (now the window's first day), else one day on.
    EXPECT_EQ(state().Chart.MarkedDay(), before + (day().Position() == 1 ? 0 : 1)) << i;
  }
  for (int i = 0; i < 1000 && state().Chart.MarkedDay() > kBirthJulian; ++i) day().ClickArrow(-1);
  EXPECT_EQ(state().Chart.MarkedDay(), kBirthJulian);
  EXPECT_EQ(state().Chart.WindowStart(), kBirthJulian);
  EXPECT_EQ(state().Chart.Direction(), -1);
  day().ClickArrow(-1);  // before the birth day: stops and points forward
  EXPECT_EQ(state().Chart.MarkedDay(), kBirthJulian);
  EXPECT_EQ(state().Chart.Direction(), 1);
}

// A birth day within the last 50 days before 31 December 2200: the window that ends on that
// day begins before birth; the marker never goes before the birth day nor outside the window.
TEST_F(Navigation, LateBirthKeepsTheMarkerInsideTheWindowAndAfterBirth) {
  const CalendarDate birth{12, 1, 2200};
  const JulianDayNumber b = JulianDay(12, 1, 2200);
  Plot(birth, CalendarDate{12, 20, 2200});
  EXPECT_EQ(state().Chart.WindowStart(), kEnd - 50);
  EXPECT_EQ(state().Chart.MarkedDay(), JulianDay(12, 20, 2200));

  year().ClickArrow(-1);  // the window would start on the birth day, past the end of 2200
  EXPECT_EQ(state().Chart.WindowStart(), kEnd - 50);
  EXPECT_EQ(state().Chart.MarkedDay(), kEnd);
  EXPECT_EQ(day().Position(), 51);

  for (int i = 0; i < 40; ++i) day().ClickArrow(-1);
  EXPECT_EQ(state().Chart.MarkedDay(), b);
  EXPECT_EQ(state().Chart.Direction(), 1);

  year().ClickArrow(1);
  EXPECT_GE(state().Chart.MarkedDay(), b);
  EXPECT_LE(state().Chart.MarkedDay(), state().Chart.WindowEnd());
  EXPECT_EQ(year().Position(), state().Chart.MarkedDay() - b + 1);
}

TEST_F(Navigation, MarkedDaysLongAfterBirthWorkOnTheYearBar) {
  const CalendarDate birth{1, 1, 1700};
  const JulianDayNumber b = JulianDay(1, 1, 1700);
  Plot(birth, CalendarDate{1, 1, 1800});
  ASSERT_GT(year().Position(), 32767);
  year().ClickArrow(1);
  EXPECT_EQ(state().Chart.WindowStart(), JulianDay(1, 1, 1800) + 50);
  year().ClickTrough(-1);
  EXPECT_EQ(state().Chart.WindowStart(), JulianDay(1, 1, 1800) + 50 - 365);
  EXPECT_EQ(state().Chart.MarkedDay(), state().Chart.WindowStart() + 50);
  EXPECT_EQ(year().Position(), state().Chart.MarkedDay() - b + 1);
}

}  // namespace
}  // namespace vel
