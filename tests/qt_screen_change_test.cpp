// SPDX-License-Identifier: GPL-3.0-or-later
// The window moved to a screen of another pixel ratio: the surface follows the window's screen
// and draws the current screen again at the new device resolution.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_surface.h"
#include "support/qt_app_fixture.h"

namespace vel {
namespace {

// Before the application exists: two screens side by side, of pixel ratio 1 and 2.
const bool kTwoScreens = [] {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VELLANOR_SOURCE_DIR +
                                 "tests/screens/two_screens_dpr1_dpr2.json");
  return true;
}();

class QtScreenChange : public ::testing::Test, public testing::QtAppFixture {};

QScreen* ScreenOfRatio(double ratio) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->devicePixelRatio() == ratio) return screen;
  }
  return nullptr;
}

TEST_F(QtScreenChange, ThePlotIsDrawnAgainAtTheRatioOfTheNewScreen) {
  ASSERT_TRUE(kTwoScreens);
  Start();
  app->SharedControls().plotItem->onClick();
  testing::Settle();
  const QtSurface& surface = window().SurfaceWidget();
  ASSERT_EQ(surface.Image().width(), surface.width());

  int repaints = 0;
  Handler draw = app->surface.onRepaint.Installed();
  app->surface.onRepaint = [&] {
    ++repaints;
    draw();
  };
  struct {
    double ratio;
  } moves[] = {{2.0}, {1.0}, {2.0}};
  for (const auto& move : moves) {
    QScreen* target = ScreenOfRatio(move.ratio);
    ASSERT_NE(target, nullptr) << move.ratio;
    const int before = repaints;
    window().windowHandle()->setScreen(target);
    // The surface follows the screen change itself, before any paint shows it.
    EXPECT_EQ(surface.Image().width(), static_cast<int>(move.ratio * surface.width()))
        << move.ratio;
    testing::Settle();
    EXPECT_GT(repaints, before) << move.ratio;
    const QImage& image = surface.Image();
    ASSERT_EQ(image.width(), static_cast<int>(move.ratio * surface.width())) << move.ratio;
    // The plot is there again, not a blank image of the new size.
    const double sx = image.width() / 640.0, sy = image.height() / 350.0;
    auto pixel = [&image](double x, double y) {
      return image.pixelColor(static_cast<int>(x), static_cast<int>(y));
    };
    EXPECT_EQ(pixel(170 * sx, 32 * sy), ToQColor(PaletteColor(Palette::Black)))
        << move.ratio;  // legend bar
    EXPECT_EQ(pixel(300 * sx, 60 * sy), ToQColor(PaletteColor(Palette::White)))
        << move.ratio;  // plot area
    EXPECT_EQ(pixel(550 * sx, 300 * sy), ToQColor(PaletteColor(Palette::Black)))
        << move.ratio;  // panel
    // The surface paints the plot area as the image holds it, pixel for pixel at the device's
    // resolution.
    const QRect plotArea(static_cast<int>(40 * surface.width() / 640.0),
                         static_cast<int>(52 * surface.height() / 350.0),
                         static_cast<int>(420 * surface.width() / 640.0),
                         static_cast<int>(250 * surface.height() / 350.0));
    const QImage painted =
        window().SurfaceWidget().grab(plotArea).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect deviceArea(plotArea.topLeft() * move.ratio, plotArea.size() * move.ratio);
    ASSERT_EQ(painted.size(), deviceArea.size()) << move.ratio;
    EXPECT_EQ(painted, image.copy(deviceArea)) << move.ratio;
  }
}

}  // namespace
}  // namespace vel
