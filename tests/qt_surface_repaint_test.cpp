// SPDX-License-Identifier: GPL-3.0-or-later
// The surface copies to the window only the areas its drawing changed. What the window shows
// after marker steps, window turns and a search must still be the surface as it would be
// painted afresh: a copied area a pixel short leaves a trace. (The offscreen platform reads the
// window back in logical pixels only, so this runs at ratio 1, on a large screen where a unit
// is several pixels.)
#include <gtest/gtest.h>

#include <QLabel>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <vector>

#include "app/app.h"
#include "platform/qt/qt_surface.h"
#include "screens/plot_geometry.h"
#include "support/qt_app_fixture.h"
#include "support/qt_keys_fixture.h"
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
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  QtSurface& surface = window().SurfaceWidget();
  const QImage first = testing::ShownInWindow(surface);
  ASSERT_EQ(first.size(), testing::PaintedAfresh(surface).size());
  ASSERT_EQ(first, testing::PaintedAfresh(surface)) << "the plot as first shown";
  auto* day = surface.findChild<QScrollBar*>("dayScrollBar");
  auto* year = surface.findChild<QScrollBar*>("windowScrollBar");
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
  ASSERT_TRUE(SearchToItsEnd());
  testing::Settle();
  EXPECT_EQ(testing::ShownInWindow(surface), testing::PaintedAfresh(surface))
      << "after a triple search";
}

// Every marker step fills the band under the plot and then draws the new date box, its text,
// its leader and the marker's foot into it: after any run of steps (turns and searches among
// them), filling the band once more must leave all of it white.
TEST_F(QtSurfaceRepaint, ARepeatedFillLeavesItsWholeAreaInItsColour) {
  ASSERT_TRUE(kLargeScreen);
  Start();
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  QtSurface& surface = window().SurfaceWidget();
  auto* day = surface.findChild<QScrollBar*>("dayScrollBar");
  ASSERT_NE(day, nullptr);
  const QImage& image = surface.Image();
  const double across = image.width() / kVirtualWidth, down = image.height() / kVirtualHeight;
  // Inside the band by a pixel, clear of the rounding at its edges.
  const QRect inside(
      QPoint(static_cast<int>(kPlotLeft * across) + 1, static_cast<int>(kMarkerBandTop * down) + 1),
      QPoint(static_cast<int>(kPlotRight * across) - 1, static_cast<int>(kPlotBottom * down) - 1));
  const QRgb white = qRgb(255, 255, 255);
  auto notWhite = [&] {
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      for (int x = inside.left(); x <= inside.right(); ++x) count += image.pixel(x, y) != white;
    }
    return count;
  };
  ASSERT_GT(notWhite(), 0) << "the first date box lies in the band";
  for (const int value : {2, 3, 4, 3, 30, 31, 46, 47, 48, 47, 10, 51, 1, 52, 25, 0, 26, -1}) {
    if (value >= 0) {
      day->setValue(value);
    } else {
      ASSERT_TRUE(SearchToItsEnd());
    }
    testing::Settle();
    ASSERT_GT(notWhite(), 0) << "a date box after step " << value;
    app->surface.FillRect(kPlotLeft, kMarkerBandTop, kPlotRight - 1, kPlotBottom, {255, 255, 255});
    EXPECT_EQ(notWhite(), 0) << "after step " << value;
  }
}

// Counts the texts it draws for the widgets it is set on.
class TextCountingStyle : public QProxyStyle {
 public:
  TextCountingStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text,
                    QPalette::ColorRole role = QPalette::NoRole) const override {
    ++drawn;
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
  }
  mutable int drawn = 0;
};

class QtReadoutRepaint : public testing::QtKeysFixture {};

// A marker step repaints the readout labels whose text changed. Stepped back and forth with the
// keys, the weekday and the date come back to texts the window showed, and are shown again
// without their text being drawn anew, each as a fresh paint shows it; a day not shown before
// is drawn.
TEST_F(QtReadoutRepaint, ATextShownBeforeIsShownAgainWithoutDrawingIt) {
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  QtSurface& surface = window().SurfaceWidget();
  std::vector<QLabel*> labels;
  for (const char* name : {"readoutLabel_0", "readoutLabel_1"}) {
    auto* label = surface.findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    labels.push_back(label);
  }
  TextCountingStyle style;
  for (QLabel* label : labels) label->setStyle(&style);
  testing::Settle();
  // The day bar holds the keys on the plot screen; a step each way shows both days whole.
  ASSERT_EQ(QApplication::focusWidget(), surface.findChild<QScrollBar*>("dayScrollBar"));
  Press(std::vector<testing::Key>{{Qt::Key_Right}, {Qt::Key_Left}});
  const int drawnBefore = style.drawn;
  for (int step = 0; step < 6; ++step) {
    Press(testing::Key{step % 2 == 0 ? Qt::Key_Right : Qt::Key_Left});
    EXPECT_EQ(style.drawn, drawnBefore) << "step " << step;
    for (QLabel* label : labels) {
      EXPECT_EQ(testing::ShownInWindow(*label), testing::PaintedAfresh(*label))
          << label->objectName().toStdString() << " at step " << step;
    }
    style.drawn = drawnBefore;  // the fresh paints drew
  }
  Press(std::vector<testing::Key>{{Qt::Key_Right}, {Qt::Key_Right}});
  EXPECT_GT(style.drawn, drawnBefore) << "a day not shown before";
  for (QLabel* label : labels) {
    EXPECT_EQ(testing::ShownInWindow(*label), testing::PaintedAfresh(*label))
        << label->objectName().toStdString() << " on a new day";
    label->setStyle(nullptr);
  }
}

}  // namespace
}  // namespace vel
