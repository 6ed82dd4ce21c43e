// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns through Qt's accessibility interfaces: the name of every control
// and, for what is only drawn on the surface, the marked day's readout and the start-date
// warning as the surface's text, kept up to date as the marker moves.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "screens/plot_screen.h"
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
  // The last words said at once, wherever the focus is.
  std::string Announced() {
    QWidget* announcement = window().findChild<QWidget*>("announcement");
    return announcement != nullptr ? AccessibleText(announcement, QAccessible::Name) : "";
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window().windowHandle(), key, modifiers);
    testing::Settle();
  }
};

TEST_F(QtAccessibility, EveryControlHasAName) {
  testing::SetDates(app->state, kBirth, CalendarDate{3, 15, 2024});
  app->SwitchScreen(Screen::ChangeDates);
  testing::Settle();
  struct Case {
    const char* widget;
    const char* name;
  };
  const Case cases[] = {
      {"dayScrollBar", "Small Change"},
      {"windowScrollBar", "Large Change"},
      {"dateFieldScrollBar", "Start month, March"},
      {"dateFieldLabel_0", "Birth month"},
      {"dateFieldLabel_1", "Birth day"},
      {"dateFieldLabel_2", "Birth year"},
      {"dateFieldLabel_3", "Start month"},
      {"dateFieldLabel_4", "Start day"},
      {"dateFieldLabel_5", "Start year"},
      {"changeDatesOkButton", "OK"},
      {"startWarningOkButton", "OK"},
      {"searchButton", "Triple Search"},
      {"stopSearchButton", "Stop Search"},
      {"printButton", "Print"},
      {"plotOkButton", "OK"},
      {"instructionOkButton", "OK"},
      {"instructionPrintButton", "Print"},
      {"instructionText", "Bio-Rhythms Information"},
      {"readoutLabel_2", "Physical Cycle"},
      {"readoutLabel_3", "Emotional Cycle"},
      {"readoutLabel_4", "Intellectual Cycle"},
      {"toolButton_0", "Change Dates"},
      {"toolButton_1", "Plot Bio-Rhythms"},
      {"toolButton_2", "Bio-Rhythm Information"},
      {"toolButton_3", "Help!"},
  };
  for (const Case& c : cases) EXPECT_EQ(NameOf(c.widget), c.name) << c.widget;
}

TEST_F(QtAccessibility, ADateFieldSaysItsValueBesideItsName) {
  testing::SetDates(app->state, kBirth, CalendarDate{3, 15, 2024});
  app->SwitchScreen(Screen::ChangeDates);
  testing::Settle();
  QWidget* startMonth = window().findChild<QWidget*>("dateFieldLabel_3");
  ASSERT_NE(startMonth, nullptr);
  EXPECT_EQ(AccessibleText(startMonth, QAccessible::Name), "Start month");
  EXPECT_EQ(AccessibleText(startMonth, QAccessible::Description), "Mar");
  Press(Qt::Key_Right);
  EXPECT_EQ(AccessibleText(startMonth, QAccessible::Description), "Apr");
  // The bar that edits it, which holds the focus, says which field and its value in words.
  QWidget* bar = window().findChild<QWidget*>("dateFieldScrollBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), bar);
  EXPECT_EQ(AccessibleText(bar, QAccessible::Name), "Start month, April");
  Press(Qt::Key_Tab);
  EXPECT_EQ(AccessibleText(bar, QAccessible::Name), "Start day, 15");
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(AccessibleText(bar, QAccessible::Name), "Birth year, 1990");
}

// Birth day 12 May 1990 is a Saturday, all three cycles critical; the next day the three rise.
TEST_F(QtAccessibility, TheReadoutFollowsTheMarker) {
  EXPECT_EQ(SurfaceText(), "");
  testing::SetDates(app->state, kBirth, kBirth);
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  EXPECT_EQ(SurfaceText(),
            "Saturday, May 12, 1990. Physical Cycle: Critical. Emotional Cycle: Critical. "
            "Intellectual Cycle: Critical.");
  Press(Qt::Key_Right);
  EXPECT_EQ(app->state.Chart.MarkedDay() - app->state.Chart.WindowStart(), 1);
  EXPECT_EQ(SurfaceText(),
            "Sunday, May 13, 1990. Physical Cycle: " +
                PlotScreenOf(*app).Parts().readoutLabels[2]->Caption() +
                ". Emotional Cycle: " + PlotScreenOf(*app).Parts().readoutLabels[3]->Caption() +
                ". Intellectual Cycle: " + PlotScreenOf(*app).Parts().readoutLabels[4]->Caption() +
                ".");
  EXPECT_EQ(PlotScreenOf(*app).Parts().readoutLabels[2]->Caption(), "Positive-Rising");
  // Each word is also on its label, the state words under their cycle's name.
  EXPECT_EQ(NameOf("readoutLabel_0"), "Sunday");
  EXPECT_EQ(NameOf("readoutLabel_2"), "Physical Cycle");
  EXPECT_EQ(
      AccessibleText(window().findChild<QWidget*>("readoutLabel_2"), QAccessible::Description),
      "Positive-Rising");
  // It is said at once as a notification that appears, wherever the focus is.
  QWidget* announcement = window().findChild<QWidget*>("announcement");
  ASSERT_NE(announcement, nullptr);
  QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcement);
  ASSERT_NE(notification, nullptr);
  EXPECT_EQ(notification->role(), QAccessible::Notification);
  EXPECT_EQ(notification->text(QAccessible::Name).toStdString(), SurfaceText());
  EXPECT_FALSE(notification->state().invisible);
  EXPECT_NE(QApplication::focusWidget(), announcement);
  // The focused bar carries the whole readout too, said again as the focus comes to it.
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->objectName().toStdString(), "dayScrollBar");
  EXPECT_EQ(AccessibleText(focused, QAccessible::Description), SurfaceText());
  Press(Qt::Key_Tab);
  Press(Qt::Key_PageDown);
  focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->objectName().toStdString(), "windowScrollBar");
  EXPECT_EQ(AccessibleText(focused, QAccessible::Description), SurfaceText());
  PlotScreenOf(*app).Parts().plotOkButton->onClick();
  testing::Settle();
  EXPECT_EQ(SurfaceText(), "");
}

TEST_F(QtAccessibility, TheStartDateWarningIsSaidWhileItShows) {
  testing::SetDates(app->state, kBirth, CalendarDate{3, 15, 1980});
  app->SwitchScreen(Screen::ChangeDates);
  testing::Settle();
  EXPECT_EQ(SurfaceText(), "");
  Press(Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(testing::WaitFor([this] { return app->state.StartWarning; }));
  EXPECT_EQ(SurfaceText(), "Start date is before birth date. Please adjust.");
  // The focused OK carries the warning's text.
  QWidget* ok = QApplication::focusWidget();
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->objectName().toStdString(), "startWarningOkButton");
  EXPECT_EQ(AccessibleText(ok, QAccessible::Description),
            "Start date is before birth date. Please adjust.");
  Press(Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(testing::WaitFor([this] { return !app->state.StartWarning; }));
  EXPECT_EQ(SurfaceText(), "");
}

// The About window's logo is named; the help viewer is a window of its own.
TEST_F(QtAccessibility, TheLogoIsNamedAndHelpIsAWindow) {
  std::string logoName = "(not shown)";
  testing::OnModalShown closer([this, &logoName](QWidget* about) {
    if (QWidget* logo = about->findChild<QWidget*>("logoPicture")) {
      logoName = AccessibleText(logo, QAccessible::Name);
    }
    about->close();
  });
  app->SharedControls().aboutItem->onClick();
  ASSERT_TRUE(closer.Acted());
  EXPECT_EQ(logoName, "Quintaro logo");

  app->SharedControls().helpContentsItem->onClick();
  testing::Settle();
  QWidget* help = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == "helpViewer") help = top;
  }
  ASSERT_NE(help, nullptr);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(help);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Window);
  EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), "Vellanor Help");
  help->close();
}

// A search of many steps is said once as it starts and once with the day it found, and its
// steps change nothing a screen reader is told of: a screen reader that falls behind drops what
// it is told (Orca drops a notification behind a long queue of events). The bars have no number
// to say at each step.
TEST_F(QtAccessibility, ALongSearchIsSaidAsItStartsAndWhatItFoundAndNothingBetween) {
  // From 24 December 2026 the next triple day is 6 January 2027, thirteen steps on.
  testing::SetDates(app->state, CalendarDate{1, 1, 1990}, CalendarDate{12, 24, 2026});
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  const JulianDayNumber from = app->state.Chart.MarkedDay();
  QWidget* bar = QApplication::focusWidget();
  ASSERT_NE(bar, nullptr);
  const std::string before = SurfaceText();
  // What a screen reader could read at each step: events run between the search's steps.
  std::vector<std::string> said, surfaceTexts, barDescriptions;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (app->state.TripleSearchPhase != SearchPhase::Running) return;
    const std::string words = Announced();
    if (said.empty() || said.back() != words) said.push_back(words);
    surfaceTexts.push_back(SurfaceText());
    barDescriptions.push_back(AccessibleText(bar, QAccessible::Description));
  });
  watch.start(0);
  Press(Qt::Key_S, Qt::AltModifier);
  ASSERT_TRUE(
      testing::WaitFor([this] { return app->state.TripleSearchPhase != SearchPhase::Running; }));
  watch.stop();
  EXPECT_EQ(app->state.Chart.MarkedDay() - from, 13);
  EXPECT_GE(surfaceTexts.size(), 13U);
  EXPECT_EQ(said, (std::vector<std::string>{"Searching for a triple day."}));
  for (const std::string& text : surfaceTexts) EXPECT_EQ(text, before) << "unchanged while it runs";
  for (const std::string& text : barDescriptions) EXPECT_EQ(text, "Searching for a triple day.");
  const std::string found =
      "Triple day found: Wednesday, January 6, 2027. Physical Cycle: " +
      PlotScreenOf(*app).Parts().readoutLabels[2]->Caption() +
      ". Emotional Cycle: " + PlotScreenOf(*app).Parts().readoutLabels[3]->Caption() +
      ". Intellectual Cycle: " + PlotScreenOf(*app).Parts().readoutLabels[4]->Caption() + ".";
  EXPECT_EQ(Announced(), found);
  // A screen reader that comes late to the start's notification still reads the start there.
  QWidget* start = window().findChild<QWidget*>("earlier_announcement");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(AccessibleText(start, QAccessible::Name), "Searching for a triple day.");
  EXPECT_EQ(SurfaceText(), found.substr(std::string("Triple day found: ").size()));
  EXPECT_EQ(QApplication::focusWidget(), bar);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->valueInterface(), nullptr) << "a bar has no number to say";
}

// The About window is a dialog named by its title, with its text in a loose label: a screen
// reader says the title and such labels as a window opens, before the focused button. The text
// is one run of words, without the breaks that lay it out.
TEST_F(QtAccessibility, AboutSaysItsTitleAndTextAsItOpens) {
  QAccessible::Role role = QAccessible::NoRole;
  std::string name;
  std::vector<std::string> labels;
  testing::OnModalShown read([&](QWidget* about) {
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(about)) {
      role = accessible->role();
      name = accessible->text(QAccessible::Name).toStdString();
    }
    for (QWidget* part : about->findChildren<QWidget*>()) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(part);
      if (accessible != nullptr && accessible->role() == QAccessible::StaticText &&
          accessible->relations().isEmpty() && part->isVisible()) {
        labels.push_back(accessible->text(QAccessible::Name).toStdString());
      }
    }
    about->close();
  });
  app->SharedControls().aboutItem->onClick();
  ASSERT_TRUE(read.Acted());
  EXPECT_EQ(role, QAccessible::Dialog);
  EXPECT_EQ(name, "About Vellanor");
  EXPECT_EQ(labels, (std::vector<std::string>{
                        "Vellanor charts your physical, emotional and intellectual biorhythms, "
                        "reads out any day in plain words and finds the days on which all three "
                        "cycles meet. Made by Quintaro, makers of small, friendly desktop "
                        "programs. Visit our web site!"}));
}

// The help text is read as a document: it takes the focus, the arrow keys move a caret line by
// line (what a screen reader follows and says), Tab reaches the links one by one with the
// link's words selected, and Return follows the link reached.
TEST_F(QtAccessibility, HelpIsReadLineByLineAndItsLinksByTabAndReturn) {
  app->SharedControls().helpContentsItem->onClick();
  testing::Settle();
  QWidget* help = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == "helpViewer") help = top;
  }
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  auto* browser = help->findChild<QTextBrowser*>("helpBrowser");
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), browser);
  EXPECT_EQ(AccessibleText(browser, QAccessible::Name), "Help text");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(browser);
  ASSERT_NE(accessible, nullptr);
  ASSERT_NE(accessible->textInterface(), nullptr);
  EXPECT_EQ(accessible->textInterface()->cursorPosition(), 0);
  const auto key = [help](Qt::Key k) {
    QTest::keyClick(help->windowHandle(), k);
    testing::Settle();
  };
  key(Qt::Key_Down);
  const int secondLine = accessible->textInterface()->cursorPosition();
  EXPECT_GT(secondLine, 0) << "Down moves the caret";
  EXPECT_EQ(browser->textCursor().blockNumber(), 1);
  key(Qt::Key_Down);
  EXPECT_GT(accessible->textInterface()->cursorPosition(), secondLine);
  key(Qt::Key_Up);
  EXPECT_EQ(accessible->textInterface()->cursorPosition(), secondLine);

  browser->moveCursor(QTextCursor::Start);
  key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), browser) << "Tab stays in the text, on its links";
  const QString firstLink = browser->textCursor().selectedText();
  EXPECT_FALSE(firstLink.isEmpty());
  EXPECT_TRUE(browser->textCursor().charFormat().isAnchor());
  key(Qt::Key_Tab);
  const QString secondLink = browser->textCursor().selectedText();
  EXPECT_FALSE(secondLink.isEmpty());
  EXPECT_NE(secondLink, firstLink);
  // Said as it is reached: a screen reader does not say a selection made by Tab.
  QWidget* said = help->findChild<QWidget*>("announcement");
  ASSERT_NE(said, nullptr);
  EXPECT_EQ(AccessibleText(said, QAccessible::Name), secondLink.toStdString() + ", link");
  const QString target = browser->textCursor().charFormat().anchorHref();
  ASSERT_TRUE(target.startsWith('#')) << target.toStdString();
  key(Qt::Key_Return);
  EXPECT_EQ(browser->source().fragment(), target.mid(1));
  // The caret is where the link leads, so reading goes on from there.
  const QTextCursor caret = browser->textCursor();
  EXPECT_GT(caret.blockNumber(), 20) << "past the list of links";
  EXPECT_EQ(browser->cursorForPosition(QPoint(0, 0)).blockNumber() <= caret.blockNumber(), true)
      << "the caret is in the part of the page shown";
  help->close();
}

// The toolbar is a plain panel to Qt; screen readers still know it as a tool bar.
TEST_F(QtAccessibility, TheToolbarIsAToolBar) {
  QWidget* toolbar = window().findChild<QWidget*>("Toolbar");
  ASSERT_NE(toolbar, nullptr);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(toolbar);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::ToolBar);
}

}  // namespace
}  // namespace vel
