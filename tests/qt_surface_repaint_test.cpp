// SPDX-License-Identifier: GPL-3.0-or-later
// The surface copies to the window only the areas its drawing changed. What the window shows
// after marker steps, window turns and a search must still be the surface as it would be
// painted afresh: a copied area a pixel short leaves a trace. (The offscreen platform reads the
// window back in logical pixels only, so this runs at ratio 1, on a large screen where a unit
// is several pixels.)
#include <gtest/gtest.h>

#include <QScrollBar>
#include <vector>

#include "app/screen_switch.h"
#include "platform/qt/qt_surface.h"
#include "support/qt_app_fixture.h"
#include "support/window_readback.h"

namespace vel {
namespace {

// Before the application exists: this test program runs on a 1920 x 1080 screen.
const bool kLargeScreen = [] {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VELLANOR_SOURCE_DIR +
                                 "tests/screens/screen_1920x1080.json");
  return true;
}();

class QtSurfaceRepaint : public ::testing::Test, public testing::QtAppFixture {};

TEST_F(QtSurfaceRepaint, TheShownPlotMatchesAFreshPaintAfterEveryStep) {
  ASSERT_TRUE(kLargeScreen);
  Start();
  SwitchScreen(*app, Screen::Plot);
  testing::Settle();
  QtSurface& surface = window().SurfaceWidget();
  const QImage first = testing::ShownInWindow(surface);
  ASSERT_EQ(first.size(), testing::PaintedAfresh(surface).size());
  ASSERT_EQ(first, testing::PaintedAfresh(surface)) << "the plot as first shown";
  auto* day = surface.findChild<QScrollBar*>("day_scroll");
  auto* year = surface.findChild<QScrollBar*>("year_scroll");
  ASSERT_TRUE(day != nullptr && year != nullptr);
  // Steps inside the window with the label on either side of the marker, onto both ends and
  // past them (a turn), and moves of the window.
  const struct {
    QScrollBar* bar;
    int value;
  } steps[] = {{day, 2},
               {day, 3},
               {day, 20},
               {day, 21},
               {day, 40},
               {day, 41},
               {day, 51},
               {day, 52},
               {day, 2},
               {day, 1},
               {day, 0},
               {day, 1},
               {year, year->value() + 1},
               {year, year->value() + 400},
               {day, 30}};
  for (const auto& step : steps) {
    step.bar->setValue(step.value);
    testing::Settle();
    EXPECT_EQ(testing::ShownInWindow(surface), testing::PaintedAfresh(surface))
        << step.bar->objectName().toStdString() << " at " << step.value;
  }
  app->c.search->onClick();
  testing::Settle();
  EXPECT_EQ(testing::ShownInWindow(surface), testing::PaintedAfresh(surface))
      << "after a triple search";
}

}  // namespace
}  // namespace vel
