// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns through Qt's accessibility interfaces: the name of every control
// and, for what is only drawn on the surface, the marked day's readout and the start-date
// warning as the surface's text, kept up to date as the marker moves.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>
#include <string>

#include "app/screen_switch.h"
#include "support/qt_app_fixture.h"
#include "support/set_dates.h"

namespace vel {
namespace {

constexpr CalendarDate kBirth{5, 12, 1990};

class QtAccessibility : public ::testing::Test, public testing::QtAppFixture {
 protected:
  void SetUp() override {
    Start();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }

  std::string AccessibleText(QObject* object, QAccessible::Text kind) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(kind).toStdString() : "(no interface)";
  }
  std::string NameOf(const char* objectName) {
    QWidget* widget = window().findChild<QWidget*>(objectName);
    if (widget == nullptr) return std::string("(no widget ") + objectName + ")";
    return AccessibleText(widget, QAccessible::Name);
  }
  std::string SurfaceText() {
    return AccessibleText(&window().SurfaceWidget(), QAccessible::Description);
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window().windowHandle(), key, modifiers);
    testing::Settle();
  }
};

TEST_F(QtAccessibility, EveryControlHasAName) {
  struct Case {
    const char* widget;
    const char* name;
  };
  const Case cases[] = {
      {"day_scroll", "Small Change"},
      {"year_scroll", "Large Change"},
      {"nscroll", "Change"},
      {"nlabel_0", "Birth month"},
      {"nlabel_1", "Birth day"},
      {"nlabel_2", "Birth year"},
      {"nlabel_3", "Start month"},
      {"nlabel_4", "Start day"},
      {"nlabel_5", "Start year"},
      {"new_done", "OK"},
      {"cdate_ok", "OK"},
      {"search", "Triple Search"},
      {"search_stop", "Stop Search"},
      {"plot_done_0", "Print"},
      {"plot_done_1", "OK"},
      {"instruct_done", "OK"},
      {"instruct_print", "Print"},
      {"instruct", "Bio-Rhythms Information"},
      {"cmdTool_0", "Change Dates"},
      {"cmdTool_1", "Plot Bio-Rhythms"},
      {"cmdTool_2", "Bio-Rhythm Information"},
      {"cmdTool_3", "Help!"},
  };
  for (const Case& c : cases) EXPECT_EQ(NameOf(c.widget), c.name) << c.widget;
}

TEST_F(QtAccessibility, ADateFieldSaysItsValueBesideItsName) {
  testing::SetDates(app->state, kBirth, CalendarDate{3, 15, 2024});
  SwitchScreen(*app, Screen::ChangeDates);
  testing::Settle();
  QWidget* startMonth = window().findChild<QWidget*>("nlabel_3");
  ASSERT_NE(startMonth, nullptr);
  EXPECT_EQ(AccessibleText(startMonth, QAccessible::Name), "Start month");
  EXPECT_EQ(AccessibleText(startMonth, QAccessible::Description), "Mar");
  Press(Qt::Key_Right);
  EXPECT_EQ(AccessibleText(startMonth, QAccessible::Description), "Apr");
}

// Birth day 12 May 1990 is a Saturday, all three cycles critical; the next day the three rise.
TEST_F(QtAccessibility, TheReadoutFollowsTheMarker) {
  EXPECT_EQ(SurfaceText(), "");
  testing::SetDates(app->state, kBirth, kBirth);
  SwitchScreen(*app, Screen::Plot);
  testing::Settle();
  EXPECT_EQ(SurfaceText(),
            "Saturday, May 12, 1990. Physical Cycle: Critical. Emotional Cycle: Critical. "
            "Intellectual Cycle: Critical.");
  Press(Qt::Key_Right);
  EXPECT_EQ(app->state.MarkedDay - app->state.WindowStart, 1);
  EXPECT_EQ(SurfaceText(), "Sunday, May 13, 1990. Physical Cycle: " + app->c.plabel[2]->Caption() +
                               ". Emotional Cycle: " + app->c.plabel[3]->Caption() +
                               ". Intellectual Cycle: " + app->c.plabel[4]->Caption() + ".");
  EXPECT_EQ(app->c.plabel[2]->Caption(), "Positive-Rising");
  // Each word is also a label's own name.
  EXPECT_EQ(NameOf("plabel_0"), "Sunday");
  app->c.plot_done[1]->onClick();
  testing::Settle();
  EXPECT_EQ(SurfaceText(), "");
}

TEST_F(QtAccessibility, TheStartDateWarningIsSaidWhileItShows) {
  testing::SetDates(app->state, kBirth, CalendarDate{3, 15, 1980});
  SwitchScreen(*app, Screen::ChangeDates);
  testing::Settle();
  EXPECT_EQ(SurfaceText(), "");
  Press(Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(testing::WaitFor([this] { return app->state.StartWarning == 1; }));
  EXPECT_EQ(SurfaceText(), "Start date is before birth date. Please adjust.");
  Press(Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(testing::WaitFor([this] { return app->state.StartWarning == 0; }));
  EXPECT_EQ(SurfaceText(), "");
}

}  // namespace
}  // namespace vel
