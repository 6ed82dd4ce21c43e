// SPDX-License-Identifier: GPL-3.0-or-later
// Keys stay with the screen they were typed on, on the real Qt platform: every key goes to the
// window as the window system would deliver it (to the top-level window, or to an open menu or
// modal box), so focus and Qt's own key handling decide who gets it. After a working screen is
// left, by any of its ways out and from any of its controls, the main screen's keys change
// nothing; the About and Help windows close from the keyboard; the Information screen's text
// takes the keys as it opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/caption.h"
#include "support/qt_keys_fixture.h"
#include "support/set_dates.h"

namespace vel {
namespace {

constexpr CalendarDate kBirth{5, 12, 1990};
constexpr CalendarDate kStart{3, 15, 2024};

using testing::Alt;
using testing::Key;

const Key kTab{Qt::Key_Tab};

class QtScreenKeys : public testing::QtKeysFixture {
 protected:
  std::string FocusName() {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName().toStdString() : "(none)";
  }
};

// What the main screen holds and shows: a key that reached a screen left behind would change
// the surface (curves, date boxes), a date, the caption, or open a box (the printer question).
struct MainScreen {
  Screen screenMode;
  JulianDayNumber markedDay, windowStart;
  std::string caption;
  QImage surface;
};

struct LeaveCase {
  const char* what;
  std::vector<Key> enter;  // from the main screen
  std::vector<Key> moves;  // on the screen, before leaving
  std::vector<Key> leave;
};

void PrintTo(const LeaveCase& c, std::ostream* out) {
  *out << c.what;
}

class QtLeavingAScreen : public QtScreenKeys, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(QtLeavingAScreen, TheMainScreensKeysReachNoScreenLeftBehind) {
  const LeaveCase& c = GetParam();
  testing::SetDates(app->state, kBirth, kStart);
  UpdateCaption(app->window, app->forms.Texts(), app->state);
  Press(c.enter);
  ASSERT_NE(app->state.ScreenMode, Screen::Main) << c.what;
  Press(c.moves);
  const std::string focusedOnScreen = FocusName();
  Press(c.leave);
  ASSERT_TRUE(testing::WaitFor([this] { return app->state.ScreenMode == Screen::Main; })) << c.what;
  // The window itself holds the keys, not a hidden control of the screen that was left.
  EXPECT_EQ(QApplication::focusWidget(), &window())
      << c.what << ": focus on " << FocusName() << " (was " << focusedOnScreen << ")";
  auto now = [this] {
    return MainScreen{app->state.ScreenMode, app->state.Chart.MarkedDay(),
                      app->state.Chart.WindowStart(), window().windowTitle().toStdString(),
                      window().SurfaceWidget().Image().copy()};
  };
  const MainScreen before = now();
  // A box that opened would wait for an answer: close it, and count it.
  int boxes = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&boxes] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ++boxes;
      modal->close();
    }
  });
  closer.start(5);
  for (Qt::Key key :
       {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageUp,
        Qt::Key_Home, Qt::Key_End, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    Press(Key{key});
  }
  closer.stop();
  EXPECT_EQ(boxes, 0) << c.what;
  const MainScreen after = now();
  EXPECT_EQ(after.screenMode, before.screenMode) << c.what;
  EXPECT_EQ(after.markedDay, before.markedDay) << c.what;
  EXPECT_EQ(after.windowStart, before.windowStart) << c.what;
  EXPECT_EQ(after.caption, before.caption) << c.what;
  EXPECT_TRUE(after.surface == before.surface) << c.what << ": the main screen was drawn on";
}

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* p = info.param.what; *p != '\0'; ++p) {
    name += std::isalnum(static_cast<unsigned char>(*p)) != 0 ? *p : '_';
  }
  return name;
}

const std::vector<Key> kPlot = {Alt(Qt::Key_V), Key{Qt::Key_P}};
const std::vector<Key> kInformation = {Alt(Qt::Key_V), Key{Qt::Key_B}};
const std::vector<Key> kChangeDates = {Alt(Qt::Key_V), Key{Qt::Key_C}};

INSTANTIATE_TEST_SUITE_P(
    WaysOut, QtLeavingAScreen,
    ::testing::Values(
        // Tab goes Small Change, Large Change, OK, Print, Triple Search.
        LeaveCase{"plot from Small Change", kPlot, {Key{Qt::Key_Right}}, {Alt(Qt::Key_O)}},
        LeaveCase{"plot from Large Change", kPlot, {kTab, Key{Qt::Key_PageDown}}, {Alt(Qt::Key_O)}},
        LeaveCase{"plot from OK by Space", kPlot, {kTab, kTab}, {Key{Qt::Key_Space}}},
        LeaveCase{"plot from Print", kPlot, {kTab, kTab, kTab}, {Alt(Qt::Key_O)}},
        LeaveCase{"plot from Triple Search", kPlot, {kTab, kTab, kTab, kTab}, {Alt(Qt::Key_O)}},
        LeaveCase{
            "information from its text", kInformation, {Key{Qt::Key_PageDown}}, {Alt(Qt::Key_O)}},
        LeaveCase{"information from Print", kInformation, {kTab, kTab}, {Alt(Qt::Key_O)}},
        LeaveCase{"information from OK", kInformation, {kTab}, {Key{Qt::Key_Space}}},
        LeaveCase{
            "change dates from the bar", kChangeDates, {Key{Qt::Key_Right}}, {Alt(Qt::Key_O)}},
        LeaveCase{"change dates after the warning",
                  kChangeDates,
                  // The start year back to before the birth year: the warning, then its OK.
                  {kTab, kTab, Key{Qt::Key_Home}, Alt(Qt::Key_O), Alt(Qt::Key_O), Key{Qt::Key_End}},
                  {Alt(Qt::Key_O)}},
        LeaveCase{"a recent date picked",
                  // A first accepted date fills the recent list; its pick is the way out.
                  {Alt(Qt::Key_V), Key{Qt::Key_C}, Alt(Qt::Key_O), Alt(Qt::Key_V), Key{Qt::Key_P}},
                  {Key{Qt::Key_Right}, Alt(Qt::Key_O)},
                  {Alt(Qt::Key_V), Key{Qt::Key_1}}}),
    CaseName<LeaveCase>);

TEST_F(QtScreenKeys, TheInformationTextScrollsOnTheFirstPageDown) {
  Press(kInformation);
  ASSERT_EQ(app->state.ScreenMode, Screen::Information);
  auto* text = window().findChild<QPlainTextEdit*>("instructionText_text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), text);
  ASSERT_EQ(text->verticalScrollBar()->value(), 0);
  Press(Key{Qt::Key_PageDown});
  EXPECT_GT(text->verticalScrollBar()->value(), 0);
}

// The About window closes by Escape and by the window manager's close (Alt+F4 or its close
// box, which reach the window as a close request); a second Escape then does nothing.
TEST_F(QtScreenKeys, AboutClosesByEscapeAndByItsCloseRequest) {
  struct Case {
    const char* what;
    std::function<void(QWidget*)> close;
  };
  const Case cases[] = {
      {"Escape", [](QWidget* about) { QTest::keyClick(about->windowHandle(), Qt::Key_Escape); }},
      {"close request", [](QWidget* about) { about->windowHandle()->close(); }},
  };
  for (const Case& c : cases) {
    // Without a window manager, nothing gives the main window back its activation.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    std::string shown;
    testing::OnModalShown closer([&c, &shown](QWidget* about) {
      shown = about->windowTitle().toStdString();
      c.close(about);
    });
    Press({Alt(Qt::Key_H), Key{Qt::Key_A}});
    ASSERT_TRUE(testing::WaitFor([&closer] {
      return closer.Acted() && QApplication::activeModalWidget() == nullptr;
    })) << c.what
        << (closer.Acted() ? ": shown, not closed" : ": not shown");
    EXPECT_EQ(shown, "About Vellanor") << c.what;
    auto* about = window().findChild<QWidget*>("frmAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->isVisible()) << c.what;
    Press(Key{Qt::Key_Escape});
    EXPECT_EQ(app->state.ScreenMode, Screen::Main) << c.what;
    EXPECT_TRUE(window().isVisible()) << c.what;
    EXPECT_FALSE(app->Ended()) << c.what;
  }
}

// Return, keypad Enter and Space press the About window's OK when it has the keys, as they
// press every other button.
TEST_F(QtScreenKeys, ReturnEnterAndSpacePressAboutsFocusedOk) {
  const Key presses[] = {Key{Qt::Key_Return}, Key{Qt::Key_Enter, Qt::KeypadModifier},
                         Key{Qt::Key_Space}};
  for (const Key& press : presses) {
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    bool okHadTheKeys = false, closedByTheKey = false;
    testing::OnModalShown presser([&](QWidget* about) {
      QWidget* ok = about->findChild<QWidget*>("okButton");
      if (ok != nullptr && QTest::qWaitForWindowActive(about)) {
        ok->setFocus();
        okHadTheKeys = ok->hasFocus();
        QTest::keyClick(about->windowHandle(), press.key, press.modifiers);
        testing::Settle();
      }
      closedByTheKey = !about->isVisible();
      // The test goes on either way.
      if (about->isVisible()) about->close();
    });
    Press({Alt(Qt::Key_H), Key{Qt::Key_A}});
    ASSERT_TRUE(presser.Acted()) << "key " << press.key;
    EXPECT_TRUE(okHadTheKeys) << "key " << press.key;
    EXPECT_TRUE(closedByTheKey) << "key " << press.key;
    EXPECT_EQ(app->state.ScreenMode, Screen::Main) << "key " << press.key;
  }
}

TEST_F(QtScreenKeys, HelpClosesByEscape) {
  Press(Key{Qt::Key_F1});
  QWidget* help = nullptr;
  ASSERT_TRUE(testing::WaitFor([&help] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() == "helpViewer" && top->isVisible()) help = top;
    }
    return help != nullptr;
  }));
  help->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
  EXPECT_TRUE(testing::WaitFor([help] { return !help->isVisible(); }));
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  Press(Key{Qt::Key_Escape});
  EXPECT_FALSE(app->Ended());
  EXPECT_TRUE(window().isVisible());
}

}  // namespace
}  // namespace vel
