// SPDX-License-Identifier: GPL-3.0-or-later
// The plot screen's scroll bars by the mouse on a 1920 x 1080 screen. The Small Change bar's
// thumb is pressed, moved and let go through the top-level window, where a value of the bar is
// several pixels wide and a hand on the mouse moves the pointer back and forth across the last
// of them; the wheel steps the bars as the help page says.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "calendar/date_text.h"
#include "calendar/julian.h"
#include "screens/plot_screen.h"
#include "support/qt_app_fixture.h"
#include "support/set_dates.h"

namespace vel {
namespace {

// Before the application exists: this test program runs on a 1920 x 1080 screen.
const bool kLargeScreen = [] {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VELLANOR_SOURCE_DIR +
                                 "tests/screens/screen_1920x1080.json");
  return true;
}();

constexpr CalendarDate kBirth{5, 12, 1990};
constexpr CalendarDate kStart{12, 16, 2026};

class QtBarMouse : public ::testing::Test, public testing::QtAppFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kLargeScreen);
    Start();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    testing::SetDates(app->state, kBirth, kStart);
    app->SwitchScreen(Screen::Plot);
    testing::Settle();
    bar = Named<QScrollBar>("dayScrollBar");
    ASSERT_NE(bar, nullptr);
    // On this screen a value of the bar is several pixels wide, so that a one-pixel move can
    // stay on a value or cross to the next.
    ASSERT_GE(bar->width(), 3 * (bar->maximum() - bar->minimum() + 1));
  }

  // The thumb's middle, in the window's coordinates.
  QPoint ThumbMiddle() {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarSlider, bar);
    return bar->mapTo(&window(), thumb.center());
  }
  QWindow* Handle() { return window().windowHandle(); }
  void MoveTo(QPoint at) {
    QTest::mouseMove(Handle(), at);
    testing::Settle();
  }
  // Presses the thumb and moves the pointer a pixel at a time in the direction (+1 right, -1
  // left) until the bar's value is past the window's days (52 on the right, 0 on the left);
  // gives where the pointer is then.
  QPoint HoldThumbJustPastTheEnd(int direction) {
    QPoint at = ThumbMiddle();
    QTest::mousePress(Handle(), Qt::LeftButton, Qt::NoModifier, at);
    testing::Settle();
    EXPECT_TRUE(bar->isSliderDown());
    const auto past = [this, direction] {
      return direction > 0 ? bar->value() >= 52 : bar->value() <= 0;
    };
    for (int step = 0; step < bar->width() && !past(); ++step) {
      at.rx() += direction;
      MoveTo(at);
    }
    EXPECT_TRUE(past()) << "the thumb reached the end";
    return at;
  }
  std::string MarkedDateText() {
    const CalendarDate marked = DateFromJulian(app->state.Chart.MarkedDay());
    return DateText(marked.month, marked.day, marked.year);
  }
  std::string ShownDate() { return Named<QLabel>("readoutLabel_1")->text().toStdString(); }

  // Held at the end, with the hand trembling across the last pixel between the window's edge
  // day and the day beyond it: the marker waits on the edge day, and the window turns once,
  // when the thumb is let go, to where a click on the end would turn it. direction: +1 right,
  // -1 left; windowMove: the days the window's start moves then; markedAfter: the marked day
  // then, in days from the old window's start.
  void ExpectOneTurnWhenLetGo(int direction, int windowMove, int markedAfter) {
    const JulianDayNumber windowStart = app->state.Chart.WindowStart();
    const JulianDayNumber edgeDay = direction > 0 ? windowStart + 50 : windowStart;
    const QPoint end = HoldThumbJustPastTheEnd(direction);
    // While the thumb moved, the marker followed it inside the window, with its readout.
    EXPECT_EQ(app->state.Chart.WindowStart(), windowStart);
    EXPECT_EQ(app->state.Chart.MarkedDay(), edgeDay);
    EXPECT_EQ(ShownDate(), MarkedDateText());
    const QPoint inside = end - QPoint(direction, 0);
    for (int tremble = 0; tremble < 6; ++tremble) {
      for (const QPoint& at : {inside, end}) {
        MoveTo(at);
        EXPECT_EQ(app->state.Chart.WindowStart(), windowStart) << "tremble " << tremble;
        EXPECT_EQ(app->state.Chart.MarkedDay(), edgeDay) << "tremble " << tremble;
      }
    }
    QTest::mouseRelease(Handle(), Qt::LeftButton, Qt::NoModifier, end);
    testing::Settle();
    EXPECT_FALSE(bar->isSliderDown());
    EXPECT_EQ(app->state.Chart.WindowStart() - windowStart, windowMove);
    EXPECT_EQ(app->state.Chart.MarkedDay() - windowStart, markedAfter);
    EXPECT_EQ(ShownDate(), MarkedDateText());
    // The bar is back in step with the marked day: a key moves on from there.
    QTest::keyClick(Handle(), direction > 0 ? Qt::Key_Right : Qt::Key_Left);
    testing::Settle();
    EXPECT_EQ(app->state.Chart.MarkedDay() - windowStart, markedAfter + direction);
    EXPECT_EQ(app->state.Chart.WindowStart() - windowStart, windowMove);
  }

  QScrollBar* bar = nullptr;
};

TEST_F(QtBarMouse, HeldAtTheRightEndItTurnsTheWindowOnceWhenLetGo) {
  // The old window's last day becomes the new one's first, and stays marked.
  ExpectOneTurnWhenLetGo(1, 50, 50);
}

TEST_F(QtBarMouse, HeldAtTheLeftEndItTurnsTheWindowBackOnceWhenLetGo) {
  // The old window's first day becomes the new one's last, and stays marked.
  ExpectOneTurnWhenLetGo(-1, -50, 0);
}

// A thumb taken to the end and back into the window before it is let go turns nothing: the
// marker is where the thumb was let go.
TEST_F(QtBarMouse, AThumbBroughtBackFromTheEndTurnsNothing) {
  const JulianDayNumber windowStart = app->state.Chart.WindowStart();
  const QPoint end = HoldThumbJustPastTheEnd(1);
  QPoint back = end;
  while (bar->value() > 40) {
    back.rx() -= 1;
    MoveTo(back);
  }
  EXPECT_EQ(app->state.Chart.MarkedDay() - windowStart, 39);
  QTest::mouseRelease(Handle(), Qt::LeftButton, Qt::NoModifier, back);
  testing::Settle();
  EXPECT_EQ(app->state.Chart.WindowStart(), windowStart);
  EXPECT_EQ(app->state.Chart.MarkedDay() - windowStart, 39);
  EXPECT_EQ(ShownDate(), MarkedDateText());
}

// Leaving the screen by Alt+O with the thumb still held past the end is no letting go: nothing
// turns, and on the next showing the bar is not held and the keys move the marker again.
TEST_F(QtBarMouse, LeavingTheScreenWithTheThumbHeldTurnsNothing) {
  const JulianDayNumber windowStart = app->state.Chart.WindowStart();
  const QPoint end = HoldThumbJustPastTheEnd(1);
  QTest::keyClick(Handle(), Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(testing::WaitFor([this] { return app->state.ScreenMode == Screen::Main; }));
  EXPECT_FALSE(bar->isSliderDown());
  QTest::mouseRelease(Handle(), Qt::LeftButton, Qt::NoModifier, end);
  testing::Settle();
  EXPECT_EQ(app->state.Chart.WindowStart(), windowStart);
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  ASSERT_TRUE(bar->hasFocus());
  const JulianDayNumber marked = app->state.Chart.MarkedDay();
  QTest::keyClick(Handle(), Qt::Key_Right);
  testing::Settle();
  EXPECT_EQ(app->state.Chart.MarkedDay(), marked + 1);
}

// A notch of the wheel over a bar is three of its arrow steps: three days on the Small Change
// bar, 150 on the Large Change bar; turning it towards you moves on in time, as Down does.
TEST_F(QtBarMouse, AWheelNotchIsThreeArrowSteps) {
  struct Case {
    const char* bar;
    int notches;  // towards you (+) or away (-)
    int marked;   // days the marked day moves
    int window;   // days the window's start moves
  };
  const Case cases[] = {{"dayScrollBar", 1, 3, 0},
                        {"dayScrollBar", 2, 6, 0},
                        {"dayScrollBar", -1, 0, -50},
                        {"windowScrollBar", 1, 150, 150},
                        {"windowScrollBar", -1, -150 + 50, -150}};
  for (const Case& c : cases) {
    testing::SetDates(app->state, kBirth, kStart);
    app->SwitchScreen(Screen::Plot);
    testing::Settle();
    const JulianDayNumber marked = app->state.Chart.MarkedDay(),
                          windowStart = app->state.Chart.WindowStart();
    auto* target = Named<QScrollBar>(c.bar);
    ASSERT_NE(target, nullptr);
    const QPointF middle = QRectF(target->rect()).center();
    for (int notch = 0; notch < std::abs(c.notches); ++notch) {
      // A wheel turned towards the user gives a negative angle.
      const QPoint angle(0, c.notches > 0 ? -120 : 120);
      QWheelEvent wheel(middle, target->mapToGlobal(middle), QPoint(), angle, Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(target, &wheel);
      testing::Settle();
    }
    EXPECT_EQ(app->state.Chart.MarkedDay() - marked, c.marked) << c.bar << " " << c.notches;
    EXPECT_EQ(app->state.Chart.WindowStart() - windowStart, c.window) << c.bar << " " << c.notches;
    PlotScreenOf(*app).Parts().plotOkButton->onClick();
    testing::Settle();
  }
}

}  // namespace
}  // namespace vel
