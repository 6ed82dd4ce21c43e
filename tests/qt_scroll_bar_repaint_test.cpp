// SPDX-License-Identifier: GPL-3.0-or-later
// A scroll bar repaints only where its thumb moved. What the window shows of the bar after any
// run of value changes must still be the bar as it would be painted afresh: thumb, track and
// the arrows' look at either end.
#include <gtest/gtest.h>

#include <QColor>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/app.h"
#include "support/qt_app_fixture.h"
#include "support/window_readback.h"

namespace vel {
namespace {

class QtScrollBarRepaint : public ::testing::Test, public testing::QtAppFixture {};

TEST_F(QtScrollBarRepaint, TheShownBarMatchesAFreshPaintAfterEveryChange) {
  Start();
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  // Single steps, long steps, onto both ends and off them again, and steps after the bar took
  // another size; windowScrollBar's thumb moves less than a pixel for most of its steps.
  const struct {
    const char* bar;
    std::vector<int> values;
    double newWidth;  // the bar's width in virtual units after the steps, 0 to keep it
    std::vector<int> valuesAfter;
  } cases[] = {
      {"dayScrollBar", {10, 11, 12, 30, 31, 51, 52, 51, 50, 2, 1, 0, 1, 2, 25}, 110, {15, 16}},
      {"windowScrollBar", {9000, 9001, 9002, 9365, 20000, 1, 2, 1000}, 0, {}}};
  for (const auto& c : cases) {
    auto* bar = window().SurfaceWidget().findChild<QScrollBar*>(c.bar);
    ASSERT_NE(bar, nullptr) << c.bar;
    ASSERT_TRUE(bar->isVisible()) << c.bar;
    auto stepThrough = [&](const std::vector<int>& values) {
      for (const int value : values) {
        bar->setValue(value);
        testing::Settle();
        EXPECT_EQ(testing::ShownInWindow(*bar), testing::PaintedAfresh(*bar))
            << c.bar << " at " << value;
      }
    };
    stepThrough(c.values);
    if (c.newWidth == 0) continue;
    auto* control = dynamic_cast<Control*>(bar);
    ASSERT_NE(control, nullptr);
    Place place = control->GetPlace();
    place.width = c.newWidth;
    control->SetPlace(place);
    testing::Settle();
    stepThrough(c.valuesAfter);
  }
}

// Stepped a value at a time, as keys and a marker's steps step it, a bar shows each new place of
// its thumb from what it showed before (the thumb's columns moved, the track's drawn where it
// left): every step, from end to end and back, with the focus and without, must show the bar
// as painted afresh.
TEST_F(QtScrollBarRepaint, SingleStepsFromEndToEndMatchAFreshPaint) {
  Start();
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  for (const char* name : {"dayScrollBar", "windowScrollBar"}) {
    auto* bar = window().SurfaceWidget().findChild<QScrollBar*>(name);
    ASSERT_NE(bar, nullptr) << name;
    for (const bool focused : {true, false}) {
      if (focused) {
        bar->setFocus();
      } else {
        window().SurfaceWidget().setFocus();
      }
      testing::Settle();
      ASSERT_EQ(bar->hasFocus(), focused) << name;
      // The window bar's range is long: its thumb moves by a pixel or so a large change.
      const int step = std::max(bar->singleStep(), (bar->maximum() - bar->minimum()) / 300);
      std::vector<int> values;
      for (int value = bar->minimum(); value <= bar->maximum(); value += step) {
        values.push_back(value);
      }
      values.push_back(bar->maximum());
      const std::vector<int> there = values;
      values.insert(values.end(), there.rbegin(), there.rend());
      int mismatches = 0;
      for (const int value : values) {
        bar->setValue(value);
        testing::Settle();
        if (testing::ShownInWindow(*bar) != testing::PaintedAfresh(*bar)) {
          ADD_FAILURE() << name << " at " << value << (focused ? " with the focus" : "");
          if (++mismatches == 5) break;
        }
      }
    }
  }
}

// A bar marked opaque is painted without the surface below it; one pixel it left unpainted
// would show whatever the window held there before. Painted alone onto a colour no style
// uses, every pixel must come out of the bar's own painting: at either end, in the middle,
// with the focus, and after the style was set again (which polishes the bar anew).
TEST_F(QtScrollBarRepaint, AnOpaqueBarPaintsEveryPixelItself) {
  Start();
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  const QRgb unpainted = qRgb(255, 0, 255);
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  ASSERT_NE(fusion, nullptr);
  for (const char* name : {"dayScrollBar", "windowScrollBar"}) {
    auto* bar = window().SurfaceWidget().findChild<QScrollBar*>(name);
    ASSERT_NE(bar, nullptr) << name;
    for (const bool restyled : {false, true}) {
      if (restyled) {
        bar->setStyle(fusion.get());
        testing::Settle();
      }
      EXPECT_TRUE(bar->testAttribute(Qt::WA_OpaquePaintEvent)) << name;
      for (const int value :
           {bar->minimum(), (bar->minimum() + bar->maximum()) / 2, bar->maximum()}) {
        bar->setValue(value);
        bar->setFocus();
        testing::Settle();
        QImage image(bar->size(), QImage::Format_RGB32);
        image.fill(unpainted);
        bar->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        int left = 0;
        for (int y = 0; y < image.height(); ++y) {
          for (int x = 0; x < image.width(); ++x) left += image.pixel(x, y) == unpainted ? 1 : 0;
        }
        EXPECT_EQ(left, 0) << name << " at " << value << (restyled ? ", restyled" : "");
      }
    }
    bar->setStyle(nullptr);  // the application's again
  }
}

}  // namespace
}  // namespace vel
