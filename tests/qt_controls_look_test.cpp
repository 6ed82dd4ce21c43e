// SPDX-License-Identifier: GPL-3.0-or-later
// What the controls look like at every scale: CTest runs this program on the usual 800 x 600
// screen, on 1920 x 1080, on 2560 x 1080 and on 800 x 600 at scale factor 2. The scroll bars'
// arrows are large enough to be seen, with the focus mark around them, not over them; the
// comma of a date on Change Dates sits beside its day. With VELLANOR_SCREENSHOTS naming a
// folder, the grabs are written there as PNG files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/screen_switch.h"
#include "support/qt_app_fixture.h"
#include "support/set_dates.h"

namespace vel {
namespace {

constexpr CalendarDate kBirth{5, 12, 1990};
constexpr CalendarDate kStart{12, 16, 2026};

double Luminance(QColor colour) {
  auto channel = [](double c) {
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
         0.0722 * channel(colour.blue());
}

double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The bounds of the dark pixels (an arrow's ink on the light button) inside an area.
QRect DarkInk(const QImage& image, const QRect& area) {
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (Luminance(image.pixelColor(x, y)) < 0.2) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

class QtControlsLook : public ::testing::Test, public testing::QtAppFixture {
 protected:
  void SetUp() override {
    Start();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    testing::SetDates(app->state, kBirth, kStart);
  }
  // A name for the screen this runs on: "1920x1080", or "400x300@2" at scale factor 2.
  static std::string ScreenName() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    std::string name = std::to_string(screen->geometry().width()) + "x" +
                       std::to_string(screen->geometry().height());
    if (screen->devicePixelRatio() != 1.0) {
      name += "@" + std::to_string(static_cast<int>(screen->devicePixelRatio()));
    }
    return name;
  }
  void SaveShot(const QImage& image, const std::string& what) {
    if (const char* folder = std::getenv("VELLANOR_SCREENSHOTS")) {
      const std::string path = std::string(folder) + "/" + what + "_" + ScreenName() + ".png";
      EXPECT_TRUE(image.save(QString::fromStdString(path))) << path;
    }
  }
  // A part of a bar, in the device pixels of its grab.
  static QRect PartInGrab(QScrollBar& bar, QStyle::SubControl part, double ratio) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    const QRect rect = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    return QRect(static_cast<int>(rect.left() * ratio), static_cast<int>(rect.top() * ratio),
                 static_cast<int>(rect.width() * ratio), static_cast<int>(rect.height() * ratio));
  }
};

// Each arrow is at least a third as tall as its bar, and the focus mark, where the focused
// bar differs from the same bar without the focus, lies around the arrows, never over them.
TEST_F(QtControlsLook, ScrollBarArrowsCanBeSeenWithTheFocusMarkAroundThem) {
  SwitchScreen(*app, Screen::Plot);
  testing::Settle();
  SaveShot(window().grab().toImage(), "plot");
  for (const char* name : {"day_scroll", "year_scroll"}) {
    auto* bar = Named<QScrollBar>(name);
    ASSERT_NE(bar, nullptr);
    Named(name == std::string("day_scroll") ? "year_scroll" : "day_scroll")->setFocus();
    testing::Settle();
    const QImage unfocused = bar->grab().toImage();
    bar->setFocus();
    testing::Settle();
    ASSERT_TRUE(bar->hasFocus()) << name;
    const QImage focused = bar->grab().toImage();
    SaveShot(focused, std::string(name) + "_focused");
    const double ratio = unfocused.devicePixelRatio();
    for (QStyle::SubControl part : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
      const std::string what =
          std::string(name) +
          (part == QStyle::SC_ScrollBarSubLine ? ", left arrow" : ", right arrow");
      const QRect button = PartInGrab(*bar, part, ratio);
      const QRect arrow = DarkInk(unfocused, button);
      ASSERT_FALSE(arrow.isEmpty()) << what;
      EXPECT_GE(arrow.height() * 3, unfocused.height())
          << what << ": " << arrow.height() << " of " << unfocused.height() << " pixels";
      EXPECT_GE(arrow.width() * 5, arrow.height() * 2) << what << ": a triangle, not a line";
      // The arrow keeps its look with the focus, and the mark comes near it on no side.
      int markOverArrow = 0;
      for (int y = arrow.top() - 1; y <= arrow.bottom() + 1; ++y) {
        for (int x = arrow.left() - 1; x <= arrow.right() + 1; ++x) {
          markOverArrow += Contrast(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= 1.5;
        }
      }
      EXPECT_EQ(markOverArrow, 0) << what;
    }
  }
}

// The comma between the day and the year of each date sits right after the day: nearer to the
// day's last digit than to the year's first, by far.
TEST_F(QtControlsLook, TheCommaOfADateSitsBesideItsDay) {
  SwitchScreen(*app, Screen::ChangeDates);
  testing::Settle();
  const QImage grab = window().grab().toImage();
  SaveShot(grab, "change_dates");
  const double ratio = grab.devicePixelRatio();
  // White is the ink of the date texts on the box's dark blue.
  const auto whiteColumns = [&](const QRect& area) {
    std::vector<int> columns;
    for (int x = area.left(); x <= area.right(); ++x) {
      for (int y = area.top(); y <= area.bottom(); ++y) {
        if (Luminance(grab.pixelColor(x, y)) > 0.8) {
          columns.push_back(x);
          break;
        }
      }
    }
    return columns;
  };
  for (int date = 0; date < 2; ++date) {
    const std::string what = date == 0 ? "birth date" : "start date";
    QWidget* day = Named(QString("nlabel_%1").arg(date * 3 + 1));
    QWidget* year = Named(QString("nlabel_%1").arg(date * 3 + 2));
    ASSERT_TRUE(day != nullptr && year != nullptr);
    const auto inGrab = [&](QWidget* widget) {
      const QRect r(widget->mapTo(&window(), QPoint(0, 0)), widget->size());
      return QRect(static_cast<int>(r.left() * ratio), static_cast<int>(r.top() * ratio),
                   static_cast<int>(r.width() * ratio), static_cast<int>(r.height() * ratio));
    };
    const QRect dayRect = inGrab(day), yearRect = inGrab(year);
    const std::vector<int> dayInk = whiteColumns(dayRect);
    const std::vector<int> yearInk = whiteColumns(yearRect);
    ASSERT_FALSE(dayInk.empty() || yearInk.empty()) << what;
    // Between the two labels' texts: the comma, and nothing else.
    const QRect between(dayInk.back() + 1, dayRect.top(), yearInk.front() - dayInk.back() - 1,
                        dayRect.height());
    const std::vector<int> comma = whiteColumns(between);
    ASSERT_FALSE(comma.empty()) << what << ": no comma between day and year";
    const int gapAfterDay = comma.front() - dayInk.back() - 1;
    const int gapBeforeYear = yearInk.front() - comma.back() - 1;
    EXPECT_LT(gapAfterDay * 2, gapBeforeYear + 2)
        << what << ": " << gapAfterDay << " pixels after the day, " << gapBeforeYear
        << " before the year";
    EXPECT_LE(gapAfterDay, dayRect.height() / 4) << what;
  }
}

}  // namespace
}  // namespace vel
