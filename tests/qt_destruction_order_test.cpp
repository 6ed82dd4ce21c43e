// SPDX-License-Identifier: GPL-3.0-or-later
// The program's logic and the Qt platform may end in either order. When the logic goes first,
// nothing the user or the window system does to the surviving window may reach it; when the
// platform goes first, the logic must not touch the controls that went with it. Run under the
// address sanitizer, a handler left behind or a control touched after its end fails here.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/qt/qt_surface.h"
#include "support/qt_app_fixture.h"

namespace vel {
namespace {

// Opens the About window once (so that the platform holds it) and leaves it with OK.
void OpenAndCloseAbout(App& app) {
  bool closed = false;
  auto* poll = new QTimer(qApp);
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, &closed] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    modal->findChild<QPushButton*>("okButton")->click();
    closed = true;
  });
  poll->start();
  app.SharedControls().aboutItem->onClick();
  ASSERT_TRUE(closed);
}

// Everything that runs a handler of the program: the menus and their shortcuts, every button
// (the About window's too), the scroll bars by value and by key, the timer, pointer moves, a
// repaint request and, last, closing the window.
void ActOnEverything(QtForms& forms) {
  QtMainWindow& window = forms.MainWindowWidget();
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->objectName().startsWith("mnu")) action->trigger();
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) button->click();
  for (QScrollBar* bar : window.findChildren<QScrollBar*>()) {
    bar->setValue(bar->value() == bar->maximum() ? bar->minimum() : bar->value() + 1);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(bar, &tab);
  }
  for (QTimer* timer : window.findChildren<QTimer*>()) timer->start(0);
  QtSurface& surface = window.SurfaceWidget();
  surface.SetPersistentImage(false);
  surface.RequestRepaint();
  QTest::mouseMove(&surface, QPoint(5, 5));
  if (auto* toolbar = window.findChild<QWidget*>("Toolbar"))
    QTest::mouseMove(toolbar, QPoint(2, 2));
  testing::Settle();
  window.close();
  testing::Settle();
}

TEST(QtDestructionOrder, EitherSideMayEndFirst) {
  enum class FirstToGo { TheProgram, ThePlatform };
  for (const FirstToGo first : {FirstToGo::TheProgram, FirstToGo::ThePlatform}) {
    SCOPED_TRACE(first == FirstToGo::TheProgram ? "the program first" : "the platform first");
    testing::QtAppFixture fixture;
    fixture.Start();
    OpenAndCloseAbout(*fixture.app);
    QWidget* toolbar = fixture.window().findChild<QWidget*>("Toolbar");
    ASSERT_NE(toolbar, nullptr);
    ASSERT_TRUE(toolbar->isVisible());
    if (first == FirstToGo::TheProgram) {
      fixture.app.reset();
      ActOnEverything(*fixture.forms);
      // No screen was entered: the handlers that would have hidden the toolbar are gone.
      EXPECT_TRUE(toolbar->isVisibleTo(&fixture.window()));
      EXPECT_EQ(fixture.window().findChildren<QDialog*>("frmAbout").size(), 1);
      fixture.forms.reset();
    } else {
      fixture.forms.reset();
      testing::Settle();
      fixture.app.reset();
    }
  }
}

}  // namespace
}  // namespace vel
