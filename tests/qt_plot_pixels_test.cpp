// SPDX-License-Identifier: GPL-3.0-or-later
// The plot screen's picture does not wear: turning the window away and back, or painting the
// whole screen again, gives back the very same pixels, on screens of every shape and pixel
// ratio. Text drawn over itself grows bolder, a curve's end that lands outside what the next
// turn clears piles up, and a clear that reaches into the frame thins it; each shows here as
// a pixel that differs from the first picture.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <utility>

#include "app/app.h"
#include "platform/qt/qt_surface.h"
#include "support/installed_fonts.h"
#include "support/qt_app_fixture.h"

namespace vel {
namespace {

// Before the application exists: four screens of the shapes and ratios people use.
const bool kFourScreens = [] {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VELLANOR_SOURCE_DIR +
                                 "tests/screens/four_screen_shapes.json");
  return true;
}();

class QtPlotPixels : public ::testing::Test, public testing::QtAppFixture {
 protected:
  // The plot on the screen, the window sized as the program sizes it there (nine tenths).
  void ShowPlotOn(QScreen* screen, int shrink = 0) {
    window().windowHandle()->setScreen(screen);
    const QRect free = screen->availableGeometry();
    window().setGeometry(free.x() + free.width() / 20, free.y() + free.height() / 20,
                         free.width() * 9 / 10 - shrink, free.height() * 9 / 10 - shrink);
    testing::Settle();
    app->surface.RequestRepaint();
    testing::Settle();
  }
  QImage Picture() { return window().SurfaceWidget().Image().copy(); }
};

// Where two pictures of the same size differ, as a short text for the failure message.
std::string FirstDifferences(const QImage& expected, const QImage& actual) {
  if (expected.size() != actual.size()) return "the picture changed size";
  std::string where;
  int count = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if (expected.pixel(x, y) == actual.pixel(x, y)) continue;
      if (++count <= 5) where += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  }
  return std::to_string(count) + " pixels differ, first at" + where;
}

TEST_F(QtPlotPixels, TurningAwayAndBackGivesTheSamePicture) {
  ASSERT_TRUE(kFourScreens);
  Start();
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  auto* year = window().SurfaceWidget().findChild<QScrollBar*>("windowScrollBar");
  ASSERT_NE(year, nullptr);
  for (QScreen* screen : QGuiApplication::screens())
    for (int shrink : {0, 17, 31}) {
      const std::string name = screen->name().toStdString() + " less " + std::to_string(shrink);
      ShowPlotOn(screen, shrink);
      const QImage first = Picture();
      // Three turns of 50 days forward and three back, by the keys of the Large Change bar: the
      // same window and marked day again.
      const auto before = std::pair(app->state.Chart.WindowStart(), app->state.Chart.MarkedDay());
      year->setFocus();
      for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left,
                          Qt::Key_Left}) {
        QTest::keyClick(&window(), key);
        testing::Settle();
      }
      ASSERT_EQ(std::pair(app->state.Chart.WindowStart(), app->state.Chart.MarkedDay()), before)
          << name;
      const QImage turned = Picture();
      EXPECT_TRUE(turned == first) << name << ": " << FirstDifferences(first, turned);
    }
}

TEST_F(QtPlotPixels, PaintingTheScreenAgainGivesTheSamePicture) {
  if (const std::string missing = testing::MissingMappedFaces(); !missing.empty()) {
    GTEST_SKIP() << missing;
  }
  ASSERT_TRUE(kFourScreens);
  Start();
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  for (QScreen* screen : QGuiApplication::screens()) {
    const std::string name = screen->name().toStdString();
    ShowPlotOn(screen);
    const QImage first = Picture();
    for (int repaint = 0; repaint < 4; ++repaint) {
      app->surface.RequestRepaint();
      testing::Settle();
    }
    const QImage again = Picture();
    EXPECT_TRUE(again == first) << name << ": " << FirstDifferences(first, again);
  }
}

// Between the frame's outer edge and the plot area, on the left and on the right, only the
// frame's black, the area's white and the screen's background may show: a curve's end or a
// leader that lands there is drawn outside what the next window clears.
TEST_F(QtPlotPixels, NoCurveLandsOnTheFrameOrBesideItAndTheFrameKeepsItsWidth) {
  ASSERT_TRUE(kFourScreens);
  Start();
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  auto* year = window().SurfaceWidget().findChild<QScrollBar*>("windowScrollBar");
  ASSERT_NE(year, nullptr);
  const QRgb allowed[] = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 255, 224)};
  for (QScreen* screen : QGuiApplication::screens()) {
    ShowPlotOn(screen);
    year->setFocus();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Left}) {
      QTest::keyClick(&window(), key);
      testing::Settle();
    }
    ASSERT_TRUE(SearchToItsEnd());
    testing::Settle();
    // Marker steps at both ends of the window and inside it.
    auto* day = window().SurfaceWidget().findChild<QScrollBar*>("dayScrollBar");
    ASSERT_NE(day, nullptr);
    for (int value : {1, 2, 25, 51, 50}) {
      day->setValue(value);
      testing::Settle();
    }
    const QImage picture = Picture();
    const double sx = picture.width() / 640.0, sy = picture.height() / 350.0;
    int strays = 0;
    std::string where;
    // Pixels wholly left of the area's left edge x 37, and wholly right of the right one, whose
    // unit x 467 reaches to 468.
    for (const auto& [from, to] : {std::pair(34.0, 37.0), std::pair(468.0, 470.0)}) {
      for (int x = static_cast<int>(from * sx); x + 1 <= static_cast<int>(to * sx); ++x) {
        for (int y = static_cast<int>(50 * sy); y < static_cast<int>(326 * sy); ++y) {
          const QRgb pixel = picture.pixel(x, y) | 0xff000000u;
          if (std::find(std::begin(allowed), std::end(allowed), pixel) != std::end(allowed))
            continue;
          if (++strays <= 5) where += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
      }
    }
    EXPECT_EQ(strays, 0) << screen->name().toStdString() << ":" << where;
    // The frame keeps one width all round: every row of each side line, and every column of
    // the bottom line, is the same run of black as its middle one.
    const auto isBlack = [&](int x, int y) {
      return (picture.pixel(x, y) | 0xff000000u) == 0xff000000u;
    };
    const auto run = [&](int from, int to, auto pixelAt) {
      std::string marks;
      for (int i = from; i < to; ++i) marks += pixelAt(i) ? '#' : '.';
      return marks;
    };
    const int top = static_cast<int>(50 * sy), bottom = static_cast<int>(326 * sy);
    for (const double line : {35.0, 469.0}) {
      const int from = static_cast<int>((line - 1.5) * sx),
                to = static_cast<int>((line + 1.5) * sx);
      const auto rowAt = [&](int y) { return run(from, to, [&](int x) { return isBlack(x, y); }); };
      const std::string middle = rowAt((top + bottom) / 2);
      for (int y = top; y < bottom; ++y) {
        ASSERT_EQ(rowAt(y), middle)
            << screen->name().toStdString() << ": the line at x " << line << ", row " << y;
      }
    }
    const int from = static_cast<int>(327.5 * sy), to = static_cast<int>(330.5 * sy);
    const auto columnAt = [&](int x) {
      return run(from, to, [&](int y) { return isBlack(x, y); });
    };
    const std::string middle = columnAt(static_cast<int>(250 * sx));
    for (int x = static_cast<int>(40 * sx); x < static_cast<int>(464 * sx); ++x) {
      ASSERT_EQ(columnAt(x), middle)
          << screen->name().toStdString() << ": the bottom line, column " << x;
    }
  }
}

}  // namespace
}  // namespace vel
