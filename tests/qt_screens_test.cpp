// SPDX-License-Identifier: GPL-3.0-or-later
// Screens, menus, toolbar and tool tips on the real Qt platform (offscreen display).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_surface.h"
#include "screens/install.h"
#include "support/qt_app_fixture.h"
#include "support/result_printing.h"

namespace vel {
namespace {

const std::string kSettings = "5,12,1990\r\n5,12,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";

using testing::Settle;
using testing::WaitFor;

class QtScreens : public ::testing::Test, public testing::QtAppFixture {
 protected:
  // Starts the program as main() does, with known settings, and shows its window.
  void SetUp() override {
    CreateForms();
    settingsPath_ = forms->Files().ConfigFolder() + "bio.ini";
    ASSERT_TRUE(forms->Files().WriteFileAtomically(settingsPath_, kSettings).ok());
    Start();
    const Handler draw = app->surface.onRepaint.Installed();
    app->surface.onRepaint = [this, draw] {
      ++repaints_;
      draw();
    };
  }

  QtMainWindow& Window() { return window(); }
  QtSurface& Surface() { return Window().SurfaceWidget(); }
  static void MoveOver(QWidget* widget) {
    QMouseEvent event(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
  }

  std::string settingsPath_;
  int repaints_ = 0;
};

// On the offscreen screen (96 dots per inch) a twip is 1/15 pixel: the toolbar is 49 pixels
// high, its buttons 33 pixels square, 8 pixels from its top, at 8, 40, 72 and 136 pixels.
TEST_F(QtScreens, ToolbarHasItsTwipsGeometryInPixels) {
  ASSERT_EQ(Window().logicalDpiY(), 96) << "the figures below are for 96 dots per inch";
  auto* toolbar = Named("Toolbar");
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(toolbar->height(), 49);
  EXPECT_EQ(toolbar->width(), Window().width());
  // Right under the menu bar, and the surface right under it, in the window's pixels.
  EXPECT_EQ(toolbar->mapTo(&Window(), QPoint(0, 0)).y(),
            Window().menuBar()->geometry().bottom() + 1);
  EXPECT_EQ(Surface().mapTo(&Window(), QPoint(0, 0)).y(),
            toolbar->mapTo(&Window(), QPoint(0, toolbar->height())).y());
  const int lefts[] = {8, 40, 72, 136};
  for (int i = 0; i < 4; ++i) {
    auto* button = Named(QString("toolButton_%1").arg(i).toUtf8().constData());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(lefts[i], 8, 33, 33)) << i;
    EXPECT_TRUE(button->isVisible()) << i;
  }
}

TEST_F(QtScreens, ToolTipAppearsAboutASecondAfterEnteringAButtonUnderItsLeftEdge) {
  auto* button = Named("toolButton_1");
  auto* tip = Named<QLabel>("toolTipLabel");
  ASSERT_TRUE(button && tip);
  MoveOver(button);
  EXPECT_FALSE(tip->isVisible());
  // The second's wait is toolTipTimer's: running, one second long, started by the move; the tip
  // comes with its tick.
  auto* timer = Window().findChild<QTimer*>("toolTipTimer");
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1000);
  ASSERT_TRUE(WaitFor([tip] { return tip->isVisible(); }));
  EXPECT_EQ(tip->text(), "Plot Bio-Rhythms");
  EXPECT_EQ(tip->size(), tip->sizeHint()) << "the tip is as large as its caption";
  const QPoint tipTopLeft = tip->mapToGlobal(QPoint(0, 0));
  const QPoint buttonTopLeft = button->mapToGlobal(QPoint(0, 0));
  const int toolbarBottom =
      Named("Toolbar")->mapToGlobal(QPoint(0, Named("Toolbar")->height())).y();
  // The tip's place comes from twips over the window's outer width: a pixel or two off.
  EXPECT_NEAR(tipTopLeft.x(), buttonTopLeft.x(), 3);
  EXPECT_GE(tipTopLeft.y(), toolbarBottom);
  EXPECT_LE(tipTopLeft.y(), toolbarBottom + 3);
  // Onto the surface: the tip goes at once.
  MoveOver(&Surface());
  EXPECT_FALSE(tip->isVisible());
}

TEST_F(QtScreens, EnteringAScreenEnlargesTheSurfaceAndDrawsItOnce) {
  const int heightBefore = Surface().height();
  const int toolbarHeight = Named("Toolbar")->height();
  const int menuHeight = Window().menuBar()->height();
  repaints_ = 0;
  Named<QAction>("changeDatesItem")->trigger();
  // The window lays itself out again once the toolbar and the menu bar are gone.
  EXPECT_TRUE(
      WaitFor([&] { return Surface().height() == heightBefore + toolbarHeight + menuHeight; }));
  Settle();
  EXPECT_TRUE(Named("Toolbar")->isHidden());
  EXPECT_TRUE(Window().menuBar()->isHidden());
  EXPECT_EQ(repaints_, 1);
  // The box is drawn in dark blue around the middle of the surface.
  const QImage& image = Surface().Image();
  const QColor inside = image.pixelColor(static_cast<int>(image.width() * 250 / 640.0),
                                         static_cast<int>(image.height() * 100 / 350.0));
  EXPECT_EQ(inside, QColor(0, 0, 128));
  EXPECT_TRUE(Named("dateFieldScrollBar")->isVisible());
}

TEST_F(QtScreens, F1WorksOnTheMainScreenOnly) {
  int helpCalls = 0;
  app->SetHelpContents([&helpCalls] { ++helpCalls; });
  Window().activateWindow();
  QTest::keyClick(&Window(), Qt::Key_F1);
  EXPECT_EQ(helpCalls, 1);
  Named<QAction>("changeDatesItem")->trigger();
  Settle();
  QTest::keyClick(&Window(), Qt::Key_F1);
  QTest::keyClick(Named("dateFieldScrollBar"), Qt::Key_F1);
  Settle();
  EXPECT_EQ(helpCalls, 1);
  EXPECT_EQ(app->state.ScreenMode, Screen::ChangeDates);
}

TEST_F(QtScreens, AltVThenXEndsTheProgramAndWritesTheSettings) {
  ASSERT_TRUE(forms->Files()
                  .WriteFileAtomically(settingsPath_,
                                       "5, 12, 1990\r\n5,12,1990\r\n0,0,0\r\n"
                                       "0,0,0\r\n0,0,0\r\n")
                  .ok());
  Window().activateWindow();
  QTest::keyClick(&Window(), Qt::Key_V, Qt::AltModifier);
  Settle();
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr) << "Alt+V opens the View menu";
  QTest::keyClick(popup, Qt::Key_X);
  Settle();
  EXPECT_TRUE(app->Ended());
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(forms->Files().ReadFile(settingsPath_), kSettings);
}

}  // namespace
}  // namespace vel
