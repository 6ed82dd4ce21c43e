// SPDX-License-Identifier: GPL-3.0-or-later
// The triple search: its steps, pause, stop, reversal, limits, the repaint rule and closing.
// Each tick of the search's timer is one step; what the user does between two steps is done
// between two ticks.
#include "screens/triple_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>

#include "cycles/cycle_state.h"
#include "support/plot_fixture.h"

namespace vel {
namespace {

using testing::PlotFixture;

constexpr CalendarDate kBirth{5, 12, 1990};
const JulianDayNumber kBirthJulian = JulianDay(5, 12, 1990);

// Whether the day age days after birth is a triple day, worked out here: each cycle's value
// 20 sin(2 pi age / P), rounded, is above 15 on all three, below -15 on all three, or within 4
// of zero on all three. Only the days since birth count, not the birth date.
bool IsTripleAge(JulianDayNumber /*birth*/, int age) {
  constexpr double kPi = 3.14159265359;
  int high = 0, low = 0, critical = 0;
  for (const int period : {23, 28, 33}) {
    const int phase = ((age % period) + period) % period;
    const long value = std::lround(20 * std::sin(2 * kPi * phase / period));
    high += value > 15 ? 1 : 0;
    low += value < -15 ? 1 : 0;
    critical += std::labs(value) < 5 ? 1 : 0;
  }
  return high == 3 || low == 3 || critical == 3;
}

// A plot window with the search's progress recorded in every pause between its steps.
class TripleSearchCase : public PlotFixture {
 public:
  // The marked day's age in every pause, before the step that follows it.
  std::vector<int> ages;
  std::function<void(int pause)> atPause;
  int pauses = 0;

  void Search() {
    ASSERT_TRUE(control("searchButton").Click());
    pauses = RunSearch([this](int pause) {
      ages.push_back(state().Chart.MarkedDay() - kBirthJulian);
      if (atPause) atPause(pause);
    });
  }
  void ExpectIdleButtons() {
    EXPECT_TRUE(control("searchButton").Shown());
    EXPECT_FALSE(control("stopSearchButton").Shown());
    EXPECT_TRUE(control("printButton", -1).Available());
    EXPECT_TRUE(control("plotOkButton", -1).Available());
  }
};

class TripleSearch : public ::testing::Test, public TripleSearchCase {};

TEST_F(TripleSearch, FromTheBirthDayStopsAfterFiveStepsOnATripleHigh) {
  PlotFromBirth(kBirth, 0);
  Search();
  EXPECT_EQ(pauses, 5);
  EXPECT_EQ(ages, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(state().Chart.MarkedDay(), kBirthJulian + 5);
  for (int label = 2; label <= 4; ++label) EXPECT_EQ(caption(label), "High");
  EXPECT_EQ(state().TripleSearchPhase, SearchPhase::JustEnded);
  EXPECT_FALSE(state().PaintEnabled);
  ExpectIdleButtons();
}

// A screen reader hears the search begin and end with the day found, not each step between.
TEST_F(TripleSearch, IsAnnouncedAtItsStartAndItsEndOnly) {
  PlotFromBirth(kBirth, 0);
  window().announcements.clear();
  Search();
  const std::string found =
      "Triple day found: Thursday, May 17, 1990. Physical Cycle: High. Emotional Cycle: High. "
      "Intellectual Cycle: High.";
  EXPECT_EQ(window().announcements,
            (std::vector<std::string>{"Searching for a triple day.", found}));
  EXPECT_EQ(control("searchButton").SpokenDescription(), found);
  // The repaint that turns painting back on shows the same day: nothing more is said.
  forms.ProcessEvents();
  EXPECT_EQ(window().announcements.size(), 2U);
}

// Where the focus moves as the search starts and ends (from the search button to its stand-in
// and back), a screen reader says the news with the control the focus comes to, as its
// description: announced as well, it would be said twice.
TEST_F(TripleSearch, WhereTheFocusMovesTheNewsIsSaidOnceWithTheFocusedControl) {
  PlotFromBirth(kBirth, 0);
  control("searchButton").TakeFocus();
  window().announcements.clear();
  ASSERT_TRUE(control("searchButton").Click());
  EXPECT_TRUE(control("stopSearchButton").HoldsFocus());
  EXPECT_EQ(control("stopSearchButton").SpokenDescription(), "Searching for a triple day.");
  RunSearch([](int) {});
  const std::string found =
      "Triple day found: Thursday, May 17, 1990. Physical Cycle: High. Emotional Cycle: High. "
      "Intellectual Cycle: High.";
  EXPECT_TRUE(control("searchButton").HoldsFocus());
  EXPECT_EQ(control("searchButton").SpokenDescription(), found);
  forms.ProcessEvents();
  EXPECT_TRUE(window().announcements.empty()) << window().announcements.front();
}

// Each step comes a pause of a little over 0.05 seconds after the end of the one before (after
// the click for the first): the timer ticks once for each time the search sets it going, and the
// search sets it going again only once a step is done.
// The readout's labels change at every step of a search, and a screen reader is told of the
// day the search ends on, not of each day it passes: one that falls behind drops what it is
// told later, the search's end among it.
TEST_F(TripleSearch, ALongSearchTellsAScreenReaderOfTheReadoutLabelsOnceAtItsEnd) {
  // 8 days after birth is a triple high; the next triple day is 265 days after birth.
  PlotFromBirth(kBirth, 9);
  state().Chart.SetDirection(1);
  for (int age = 9; age < 265; ++age) ASSERT_FALSE(IsTripleAge(kBirthJulian, age)) << age;
  ASSERT_TRUE(IsTripleAge(kBirthJulian, 265));
  std::vector<int> toldBefore;
  for (int label = 0; label < 5; ++label) {
    toldBefore.push_back(control("readoutLabel", label).SpokenChangesTold());
  }
  Search();
  EXPECT_GT(pauses, 200);
  EXPECT_EQ(state().Chart.MarkedDay(), kBirthJulian + 265);
  for (int label = 0; label < 5; ++label) {
    const int told = control("readoutLabel", label).SpokenChangesTold() -
                     toldBefore[static_cast<std::size_t>(label)];
    EXPECT_LE(told, 1) << "readout label " << label;
    // The weekday and the date are not those the search began on.
    if (label < 2) {
      EXPECT_EQ(told, 1) << "readout label " << label;
    }
  }
  // Outside a search, a screen reader is told of each new day at once.
  const int weekdayTold = control("readoutLabel", 0).SpokenChangesTold();
  ASSERT_TRUE(day().ClickArrow(1));
  EXPECT_EQ(control("readoutLabel", 0).SpokenChangesTold(), weekdayTold + 1);
}

TEST_F(TripleSearch, DuringTheSearchTheButtonsSwapAndEachStepWaitsALittleOverAPause) {
  PlotFromBirth(kBirth, 0);
  ASSERT_TRUE(control("searchButton").Click());
  EXPECT_EQ(state().Chart.MarkedDay(), kBirthJulian) << "no step before the first pause";
  EXPECT_TRUE(searchTimer().OneShot());
  EXPECT_GT(searchTimer().Interval(), 50);
  EXPECT_LE(searchTimer().Interval(), 55);
  pauses = RunSearch([this](int pause) {
    EXPECT_EQ(state().Chart.MarkedDay(), kBirthJulian + pause - 1) << "one step a tick";
    EXPECT_TRUE(searchTimer().Running()) << "set going again after the step";
    EXPECT_FALSE(control("searchButton").Shown());
    EXPECT_TRUE(control("stopSearchButton").Shown());
    EXPECT_FALSE(control("printButton", -1).Available());
    EXPECT_FALSE(control("plotOkButton", -1).Available());
    EXPECT_FALSE(state().PaintEnabled);
    EXPECT_EQ(state().TripleSearchPhase, SearchPhase::Running);
  });
  EXPECT_EQ(pauses, 5);
  EXPECT_FALSE(searchTimer().Running()) << "no tick after the search";
  EXPECT_FALSE(searchTimer().Tick());
  EXPECT_EQ(state().Chart.MarkedDay(), kBirthJulian + 5);
}

// Stop Search ends the search as it is clicked: no step comes after it, and the ending is
// there at once, said with the day it stopped on.
TEST_F(TripleSearch, StopSearchEndsBeforeTheNextStep) {
  PlotFromBirth(kBirth, 0);
  atPause = [this](int pause) {
    if (pause == 3) {
      EXPECT_TRUE(control("stopSearchButton").Click());
      EXPECT_FALSE(searchTimer().Running());
      EXPECT_EQ(state().TripleSearchPhase, SearchPhase::JustEnded);
      EXPECT_TRUE(control("searchButton").Shown());
      EXPECT_EQ(window().announcements.back(),
                "Search stopped: Monday, May 14, 1990. Physical Cycle: Positive-Rising. "
                "Emotional Cycle: Positive-Rising. Intellectual Cycle: Positive-Rising.");
    }
  };
  Search();
  EXPECT_EQ(pauses, 3);
  EXPECT_EQ(state().Chart.MarkedDay(), kBirthJulian + 2);
  EXPECT_EQ(state().TripleSearchPhase, SearchPhase::JustEnded);
  ExpectIdleButtons();

  // The first repaint afterwards draws nothing and turns painting on; the next draws.
  const std::size_t mark = Mark();
  forms.ProcessEvents();
  EXPECT_TRUE(LogSince(mark).empty());
  EXPECT_EQ(state().TripleSearchPhase, SearchPhase::Idle);
  EXPECT_TRUE(state().PaintEnabled);
  surface().RequestRepaint();
  forms.ProcessEvents();
  EXPECT_EQ(Count(LogSince(mark), "FillRect 36 49 467 327 c15"), 1);
  EXPECT_EQ(state().Chart.MarkedDay(), kBirthJulian + 2);
}

TEST_F(TripleSearch, RepaintsDuringTheSearchDrawNothing) {
  PlotFromBirth(kBirth, 0);
  std::vector<std::size_t> repaintsRun;
  atPause = [this, &repaintsRun](int) {
    surface().RequestRepaint();
    repaintsRun.push_back(static_cast<std::size_t>(surface().RepaintsRun()));
  };
  Search();
  EXPECT_EQ(Count(surface().log, "FillRect 36 7 468 35 c0"), 1);  // only the first drawing
  EXPECT_EQ(surface().RepaintsRun(), static_cast<int>(repaintsRun.front()) + 5);
  // The search asks for a repaint at its end: painting comes back on with it.
  EXPECT_TRUE(surface().RepaintPending());
  forms.ProcessEvents();
  EXPECT_TRUE(state().PaintEnabled);
}

TEST_F(TripleSearch, AUsersArrowClickAgainstTheSearchReversesIt) {
  PlotFromBirth(kBirth, 0);
  day().Drag(12);  // 11 days after birth, going forward past the triple high of day 5
  atPause = [this](int pause) {
    if (pause == 2) {
      EXPECT_TRUE(day().ClickArrow(-1));
    }
  };
  Search();
  // 11, step to 12, the user's click back to 11, then backward to the first triple high met,
  // 8 days after birth (16, 19, 20); days 5 to 8 are all triple highs.
  EXPECT_EQ(ages.front(), 11);
  EXPECT_EQ(ages[1], 12);
  EXPECT_EQ(state().Chart.Direction(), -1);
  EXPECT_EQ(state().Chart.MarkedDay(), kBirthJulian + 8);
  for (std::size_t i = 2; i < ages.size(); ++i) EXPECT_LT(ages[i], ages[i - 1]) << i;
}

struct LimitCase {
  const char* name;
  int startOffset;  // the window's first day, days after birth
  int markBefore;   // dayScrollBar value before the search
  int direction;
  int endAge;  // where the search stops, days after birth
};
void PrintTo(const LimitCase& c, std::ostream* out) {
  *out << c.name;
}

class TripleSearchToALimit : public ::testing::TestWithParam<LimitCase>, public TripleSearchCase {};

TEST_P(TripleSearchToALimit, EndsOnTheLimitWhateverTheCyclesShow) {
  const LimitCase& c = GetParam();
  PlotFromBirth(kBirth, c.startOffset);
  day().Drag(c.markBefore);
  state().Chart.SetDirection(static_cast<std::int16_t>(c.direction));
  const JulianDayNumber end = kBirthJulian + c.endAge;
  // No triple day lies between the marked day and the limit.
  for (JulianDayNumber d = state().Chart.MarkedDay() + c.direction; d != end; d += c.direction) {
    ASSERT_FALSE(IsTripleAge(kBirthJulian, d - kBirthJulian));
  }
  const JulianDayNumber from = state().Chart.MarkedDay();
  Search();
  EXPECT_EQ(state().Chart.MarkedDay(), end);
  EXPECT_EQ(pauses, (end - from) * c.direction);
  EXPECT_EQ(state().TripleSearchPhase, SearchPhase::JustEnded);
  EXPECT_EQ(state().Chart.Direction(), c.direction);
}

const int kEndAge = kLastJulian - kBirthJulian;

INSTANTIATE_TEST_SUITE_P(
    Limits, TripleSearchToALimit,
    ::testing::Values(LimitCase{"backward into the birth day, a triple critical", 0, 4, -1, 0},
                      LimitCase{"forward onto 31 December 2200", kEndAge - 50, 48, 1, kEndAge}),
    [](const auto& info) { return info.param.direction < 0 ? "BirthDay" : "December31st2200"; });

struct StopCase {
  const char* name;
  int startOffset;
  int markBefore;
  int arrow;      // the click that stops at the limit
  int firstStep;  // the marked day after the first step, days after birth
};
void PrintTo(const StopCase& c, std::ostream* out) {
  *out << "stopped at " << c.name;
}

class TripleSearchAfterAStop : public ::testing::TestWithParam<StopCase>,
                               public TripleSearchCase {};

TEST_P(TripleSearchAfterAStop, MovesAwayFromTheLimit) {
  const StopCase& c = GetParam();
  PlotFromBirth(kBirth, c.startOffset);
  if (c.markBefore != 0) day().Drag(c.markBefore);
  day().ClickArrow(c.arrow);
  ASSERT_EQ(state().Chart.Direction(), -c.arrow);
  ASSERT_TRUE(day().Position() == 0 || day().Position() == 52);
  atPause = [this](int pause) {
    if (pause == 2) control("stopSearchButton").Click();
  };
  Search();
  ASSERT_EQ(ages.size(), 2u);
  EXPECT_EQ(ages[1], c.firstStep);
  EXPECT_EQ(pauses, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, TripleSearchAfterAStop,
    ::testing::Values(StopCase{"birth day", 0, 0, -1, 1},
                      StopCase{"31 December 2200", kEndAge - 50, 51, 1, kEndAge - 1}),
    [](const auto& info) { return info.param.arrow < 0 ? "BirthDay" : "December31st2200"; });

TEST_F(TripleSearch, ATurnOfTheWindowCostsOneStepWithoutProgress) {
  PlotFromBirth(kBirth, 100);
  day().Drag(49);  // 148 days after birth; no triple day before 160
  for (int age = 149; age < 160; ++age) ASSERT_FALSE(IsTripleAge(kBirthJulian, age)) << age;
  atPause = [this](int pause) {
    if (pause == 6) control("stopSearchButton").Click();
  };
  Search();
  EXPECT_EQ(ages, (std::vector<int>{148, 149, 150, 150, 151, 152}));
  EXPECT_EQ(state().Chart.WindowStart(), kBirthJulian + 150);
}

TEST_F(TripleSearch, ClosingTheWindowDuringASearchEndsTheProgramCleanly) {
  // A birth date other than the one bio.ini holds, so that only a real write passes.
  constexpr CalendarDate kOtherBirth{2, 29, 1996};
  const JulianDayNumber otherBirthJulian = JulianDay(2, 29, 1996);
  ASSERT_NE(file("bio.ini").substr(0, 11), "2,29,1996\r\n");
  PlotFromBirth(kOtherBirth, 0);
  std::size_t logAtClose = 0;
  atPause = [this, &logAtClose](int pause) {
    if (pause == 2) {
      window().onClose();
      logAtClose = surface().log.size();
    }
  };
  Search();
  EXPECT_TRUE(app->Ended());
  EXPECT_TRUE(forms.quit);
  EXPECT_EQ(pauses, 2);
  EXPECT_FALSE(searchTimer().Running()) << "the close stops the search's timer";
  EXPECT_EQ(state().Chart.MarkedDay(), otherBirthJulian + 1);  // no step after the close
  EXPECT_EQ(surface().log.size(), logAtClose);                 // nothing drawn after it
  EXPECT_TRUE(control("stopSearchButton").Shown());            // and no control touched
  EXPECT_FALSE(surface().RepaintPending());
  // Written: the new birth date, and the recent list as it was (empty).
  EXPECT_EQ(file("bio.ini"), "2,29,1996\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
}

}  // namespace
}  // namespace vel

namespace vel {
namespace {

// Going backward out of a window that starts fewer than 50 days after birth, the window turns
// onto the birth day and the marker onto the 50th day after birth; the search goes on backward
// from there to the first triple day it meets (8 days after birth).
TEST_F(TripleSearch, BackwardOutOfAWindowNearBirthTurnsOntoTheBirthDayAndGoesOn) {
  PlotFromBirth(kBirth, 20);
  ASSERT_EQ(day().Position(), 1);
  state().Chart.SetDirection(-1);
  for (int age = 9; age < 50; ++age) ASSERT_FALSE(IsTripleAge(kBirthJulian, age)) << age;
  Search();
  ASSERT_GE(ages.size(), 2u);
  EXPECT_EQ(ages[0], 20);
  EXPECT_EQ(ages[1], 50) << "the turn puts the marker on the new window's last day";
  for (std::size_t i = 2; i < ages.size(); ++i) EXPECT_EQ(ages[i], ages[i - 1] - 1) << i;
  EXPECT_EQ(ages.back(), 9);
  EXPECT_EQ(state().Chart.WindowStart(), kBirthJulian);
  EXPECT_EQ(state().Chart.MarkedDay(), kBirthJulian + 8);
  EXPECT_EQ(state().Chart.Direction(), -1);
  EXPECT_EQ(day().Position(), 9) << "the bar shows the marked day in the turned window";
}

// A click in the trough of dayScrollBar during a search moves the marker ten days as a whole move
// between two steps; the search carries on from there, in the click's direction.
struct TroughCase {
  int trough;  // +1 right, -1 left
  std::vector<int> ages;
  int direction;
};
void PrintTo(const TroughCase& c, std::ostream* out) {
  *out << "trough " << (c.trough > 0 ? "right" : "left");
}

class TripleSearchLargeChange : public ::testing::TestWithParam<TroughCase>,
                                public TripleSearchCase {};

TEST_P(TripleSearchLargeChange, JumpsAndTheSearchGoesOnFromThere) {
  const TroughCase& c = GetParam();
  PlotFromBirth(kBirth, 100);
  ASSERT_TRUE(day().Drag(21));  // 120 days after birth; no triple day from 80 to 264
  for (int age = 80; age < 265; ++age) ASSERT_FALSE(IsTripleAge(kBirthJulian, age)) << age;
  state().Chart.SetDirection(1);
  atPause = [this, &c](int pause) {
    if (pause == 2) {
      EXPECT_TRUE(day().ClickTrough(c.trough));
      EXPECT_EQ(day().LargeChange(), 10);
    }
    if (pause == 5) control("stopSearchButton").Click();
  };
  Search();
  EXPECT_EQ(ages, c.ages);
  EXPECT_EQ(state().Chart.MarkedDay(), kBirthJulian + c.ages.back());
  EXPECT_EQ(state().Chart.Direction(), c.direction);
  EXPECT_EQ(state().Chart.WindowStart(), kBirthJulian + 100) << "all inside the window";
}

INSTANTIATE_TEST_SUITE_P(DuringAForwardSearch, TripleSearchLargeChange,
                         ::testing::Values(TroughCase{1, {120, 121, 132, 133, 134}, 1},
                                           TroughCase{-1, {120, 121, 110, 109, 108}, -1}),
                         [](const auto& info) {
                           return info.param.trough > 0 ? "TroughRight" : "TroughLeft";
                         });

// OK right after a search, before any repaint: back to the main screen with the plot's
// controls hidden, and the next visit of the plot screen draws it in full.
TEST_F(TripleSearch, OkRightAfterASearchReturnsToMainAndThePlotDrawsAgainNextTime) {
  PlotFromBirth(kBirth, 0);
  Search();
  ASSERT_EQ(state().TripleSearchPhase, SearchPhase::JustEnded);
  ASSERT_FALSE(state().PaintEnabled);
  ASSERT_TRUE(control("plotOkButton", -1).Click());
  forms.ProcessEvents();
  EXPECT_EQ(state().ScreenMode, Screen::Main);
  for (const char* name : {"searchButton", "stopSearchButton", "plotOkButton"}) {
    EXPECT_FALSE(window().Any(name, -1).Shown()) << name;
  }
  EXPECT_FALSE(day().Shown());
  EXPECT_FALSE(year().Shown());
  EXPECT_TRUE(window().toolbar.Shown());
  EXPECT_TRUE(window().MenuBarVisible());

  const std::size_t mark = Mark();
  ASSERT_TRUE(window().ClickMenu("plotItem"));
  forms.ProcessEvents();
  EXPECT_EQ(state().ScreenMode, Screen::Plot);
  EXPECT_EQ(Count(LogSince(mark), "FillRect 36 7 468 35 c0"), 1) << "the plot is drawn";
  EXPECT_EQ(Count(LogSince(mark), "FillRect 36 49 467 327 c15"), 1);
  EXPECT_TRUE(state().PaintEnabled);
  EXPECT_EQ(state().TripleSearchPhase, SearchPhase::Idle);
}

}  // namespace
}  // namespace vel
