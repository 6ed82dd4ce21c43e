// SPDX-License-Identifier: GPL-3.0-or-later
// The triple search on the real Qt platform, started and stopped with keys sent to the window:
// while it walks, the test's own event loop runs, keys take effect between two steps, and it
// ends on the day the cycles give, reckoned here from their sine waves alone.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <string>

#include "app/caption.h"
#include "support/qt_keys_fixture.h"
#include "support/set_dates.h"

namespace vel {
namespace {

using testing::Alt;
using testing::Key;

// A hang limit only: a search takes a twentieth of a second a step.
constexpr int kSearchDeadlineMs = 600000;

// Days from one date to another, by the standard library's calendar.
int DaysBetween(CalendarDate from, CalendarDate to) {
  const auto days = [](CalendarDate d) {
    return std::chrono::sys_days(std::chrono::year(d.year) /
                                 std::chrono::month(static_cast<unsigned>(d.month)) /
                                 std::chrono::day(static_cast<unsigned>(d.day)));
  };
  return static_cast<int>((days(to) - days(from)).count());
}

// The rule written out: each cycle is 20 sin(2 pi age / period), its value rounded to the
// nearest whole number (halves to even); a triple day has all three from 16 up, all three from
// -16 down, or all three from -4 to 4.
bool IsTripleAge(int age) {
  int high = 0, low = 0, critical = 0;
  for (const int period : {23, 28, 33}) {
    const double value = std::nearbyint(20 * std::sin(2 * 3.14159265359 * age / period));
    high += value >= 16 ? 1 : 0;
    low += value <= -16 ? 1 : 0;
    critical += value >= -4 && value <= 4 ? 1 : 0;
  }
  return high == 3 || low == 3 || critical == 3;
}

// Where a search from a day (an age in days) ends going one way: on the first triple day after
// it, or on the birth day or the last day (an age too) when it meets none before.
int EndOfSearch(int fromAge, int direction, int lastAge) {
  int age = fromAge + direction;
  while (!IsTripleAge(age) && age > 0 && age < lastAge) age += direction;
  return age;
}

constexpr CalendarDate kBirth{5, 12, 1990};
constexpr CalendarDate kLastDay{12, 31, 2200};

class QtTripleSearch : public testing::QtKeysFixture {
 protected:
  void PlotFrom(CalendarDate birth, CalendarDate start) {
    testing::SetDates(app->state, birth, start);
    UpdateCaption(app->window, app->forms.Texts(), app->state);
    Press({Alt(Qt::Key_V), Key{Qt::Key_P}});
    ASSERT_EQ(app->state.ScreenMode, Screen::Plot);
  }
  int MarkedAge() const { return app->state.Chart.MarkedDay() - app->state.Chart.BirthJulian(); }
  bool Searching() const { return app->state.TripleSearchPhase == SearchPhase::Running; }
  QTimer* SearchTimer() { return Named<QTimer>("searchTimer"); }
  // Runs the event loop until the marked day has moved steps days from an age.
  bool WalkedFrom(int age, int steps) {
    return testing::WaitFor([this, age, steps] { return std::abs(MarkedAge() - age) >= steps; },
                            kSearchDeadlineMs);
  }
  // Runs the event loop until a search that left a day (an age) has ended.
  bool EndedAfterLeaving(int age) {
    return testing::WaitFor([this, age] { return !Searching() && MarkedAge() != age; },
                            kSearchDeadlineMs);
  }
  std::string AccessibleName(const char* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Named(widget));
    return accessible != nullptr ? accessible->text(QAccessible::Name).toStdString() : "";
  }
};

// 8 days after birth is the last triple day for 257 days: a search from 9 days after birth is
// a long one.
constexpr int kLongGapFrom = 9;
constexpr CalendarDate kNineDaysOld{5, 21, 1990};

// A key that goes to the window while the search walks is handled then, between two steps,
// before the search ends: Left moves the marker back a day and the search goes on backward,
// to the first triple day before it (turning the window onto the birth day on its way).
TEST_F(QtTripleSearch, KeysTakeEffectWhileTheSearchWalks) {
  ASSERT_EQ(DaysBetween(kBirth, kNineDaysOld), kLongGapFrom);
  PlotFrom(kBirth, kNineDaysOld);
  ASSERT_EQ(window().focusWidget(), Named("dayScrollBar"));
  Press(Alt(Qt::Key_S));
  ASSERT_TRUE(WalkedFrom(kLongGapFrom, 3));
  ASSERT_TRUE(Searching()) << "the test's own event loop runs while the search walks";
  const int before = MarkedAge();
  QTest::keyClick(window().windowHandle(), Qt::Key_Left);
  EXPECT_EQ(MarkedAge(), before - 1) << "the key is handled as it comes";
  EXPECT_EQ(app->state.Chart.Direction(), -1);
  EXPECT_TRUE(Searching());
  ASSERT_TRUE(EndedAfterLeaving(before - 1));
  EXPECT_EQ(MarkedAge(), EndOfSearch(before - 1, -1, DaysBetween(kBirth, kLastDay)));
  EXPECT_EQ(window().focusWidget(), Named("dayScrollBar"));
}

// Alt+S while the search walks stops it as the key goes down, the first time: the walk is over
// when the key has been handled, and its timer no longer runs, so no step can follow.
TEST_F(QtTripleSearch, AltSStopsTheSearchAtTheFirstPressAndNoStepFollows) {
  PlotFrom(kBirth, kNineDaysOld);
  Press(Alt(Qt::Key_S));
  ASSERT_TRUE(WalkedFrom(kLongGapFrom, 3));
  ASSERT_TRUE(Searching());
  ASSERT_TRUE(Named("stopSearchButton")->isVisible());
  const int stoppedOn = MarkedAge();
  QTest::keyClick(window().windowHandle(), Qt::Key_S, Qt::AltModifier);
  EXPECT_FALSE(Searching());
  EXPECT_TRUE(Named("searchButton")->isVisible());
  EXPECT_FALSE(Named("stopSearchButton")->isVisible());
  ASSERT_NE(SearchTimer(), nullptr);
  EXPECT_FALSE(SearchTimer()->isActive());
  testing::Settle();
  EXPECT_EQ(MarkedAge(), stoppedOn);
}

// A search ends on the day the cycles give, also one of more than 200 steps that turns the
// window four times, and one that walks to 31 December 2200 without meeting a triple day.
TEST_F(QtTripleSearch, EndsOnTheDayTheCyclesGive) {
  struct Case {
    CalendarDate birth, start;
  };
  const Case cases[] = {
      {kBirth, kBirth},                // five days on
      {{1, 1, 1990}, {12, 24, 2026}},  // thirteen days on
      {{2, 9, 1988}, {12, 17, 2026}},  // 222 days on
      {{1, 1, 2150}, {11, 1, 2200}},   // none before the last day
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.start.month) + "/" + std::to_string(c.start.day) +
                             "/" + std::to_string(c.start.year);
    PlotFrom(c.birth, c.start);
    ASSERT_EQ(app->state.Chart.Direction(), 1) << what;
    const int from = DaysBetween(c.birth, c.start);
    const int expected = EndOfSearch(from, 1, DaysBetween(c.birth, kLastDay));
    Press(Alt(Qt::Key_S));
    ASSERT_TRUE(EndedAfterLeaving(from)) << what;
    EXPECT_EQ(MarkedAge(), expected) << what;
    Press(Alt(Qt::Key_O));
    ASSERT_TRUE(testing::WaitFor([this] { return app->state.ScreenMode == Screen::Main; })) << what;
  }
}

// While the search walks, the readout's labels change their text at each step but keep the
// words a screen reader reads of them; once it has ended, they read what they show.
TEST_F(QtTripleSearch, TheReadoutLabelsTellAScreenReaderOfTheDayTheSearchEndsOn) {
  PlotFrom(kBirth, kNineDaysOld);
  const std::string startDate = AccessibleName("readoutLabel_1");
  ASSERT_EQ(startDate, "May 21, 1990");
  Press(Alt(Qt::Key_S));
  ASSERT_TRUE(WalkedFrom(kLongGapFrom, 3));
  ASSERT_TRUE(Searching());
  EXPECT_NE(Named<QLabel>("readoutLabel_1")->text().toStdString(), startDate);
  EXPECT_EQ(AccessibleName("readoutLabel_1"), startDate);
  Press(Alt(Qt::Key_S));
  ASSERT_FALSE(Searching());
  EXPECT_EQ(AccessibleName("readoutLabel_1"),
            Named<QLabel>("readoutLabel_1")->text().toStdString());
  EXPECT_NE(AccessibleName("readoutLabel_1"), startDate);
}

}  // namespace
}  // namespace vel
