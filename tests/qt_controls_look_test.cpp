// SPDX-License-Identifier: GPL-3.0-or-later
// What the controls look like at every scale: CTest runs this program on the usual 800 x 600
// screen, on 1920 x 1080, on 2560 x 1080 and on 800 x 600 at scale factor 2. The scroll bars'
// arrows are large enough to be seen, with the focus mark around them, not over them; the
// comma of a date on Change Dates sits beside its day. With VELLANOR_SCREENSHOTS naming a
// folder, the grabs are written there as PNG files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "screens/change_dates.h"
#include "screens/plot_screen.h"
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
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  SaveShot(window().grab().toImage(), "plot");
  for (const char* name : {"dayScrollBar", "windowScrollBar"}) {
    auto* bar = Named<QScrollBar>(name);
    ASSERT_NE(bar, nullptr);
    Named(name == std::string("dayScrollBar") ? "windowScrollBar" : "dayScrollBar")->setFocus();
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
  app->SwitchScreen(Screen::ChangeDates);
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
    QWidget* day = Named(QString("dateFieldLabel_%1").arg(date * 3 + 1));
    QWidget* year = Named(QString("dateFieldLabel_%1").arg(date * 3 + 2));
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

// The columns of a picture, inside an area, that hold a light pixel: the date texts' ink on the
// box, also the faint ink of a comma in a small font.
std::vector<int> WhiteColumns(const QImage& image, const QRect& area) {
  std::vector<int> columns;
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (Luminance(image.pixelColor(x, y)) > 0.5) {
        columns.push_back(x);
        break;
      }
    }
  }
  return columns;
}

// The pixels between the ink of a day's last digit and that of the comma after it, when the two
// are set as one text in that font at that pixel ratio: what the face itself leaves there.
int GapInOneText(const QFont& font, const QString& day, double ratio) {
  const auto ink = [&](const QString& text) {
    const QFontMetricsF metrics(font);
    const QSize size(static_cast<int>(std::ceil((metrics.horizontalAdvance(text) + 8) * ratio)),
                     static_cast<int>(std::ceil((metrics.height() + 8) * ratio)));
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0, 0, 128));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(4, metrics.ascent()), text);
    painter.end();
    return WhiteColumns(image, image.rect());
  };
  const std::vector<int> digits = ink(day);
  const std::vector<int> withComma = ink(day + ",");
  const auto comma = std::upper_bound(withComma.begin(), withComma.end(), digits.back());
  return comma == withComma.end() ? -1 : *comma - digits.back() - 1;
}

// A one-digit day and a two-digit day each have their comma right after their last digit: the
// pixels between them are those the face leaves in the text "1," or "16", and a couple more at
// most, whatever the screen's shape and scale.
TEST_F(QtControlsLook, TheCommaFollowsTheDaysTextWhateverItsWidth) {
  struct Dates {
    CalendarDate birth, start;
  };
  for (const Dates& dates :
       {Dates{{5, 1, 1990}, {12, 16, 2026}}, Dates{{5, 16, 1990}, {12, 1, 2026}}}) {
    testing::SetDates(app->state, dates.birth, dates.start);
    app->SwitchScreen(Screen::ChangeDates);
    testing::Settle();
    const QImage grab = window().grab().toImage();
    const double ratio = grab.devicePixelRatio();
    SaveShot(grab, "change_dates_day_" + std::to_string(dates.birth.day));
    for (int date = 0; date < 2; ++date) {
      auto* day = Named<QLabel>(QString("dateFieldLabel_%1").arg(date * 3 + 1));
      QWidget* year = Named(QString("dateFieldLabel_%1").arg(date * 3 + 2));
      ASSERT_TRUE(day != nullptr && year != nullptr);
      const std::string what = ScreenName() + ", day " + day->text().toStdString();
      const auto inGrab = [&](QWidget* widget) {
        const QRect r(widget->mapTo(&window(), QPoint(0, 0)), widget->size());
        return QRect(static_cast<int>(r.left() * ratio), static_cast<int>(r.top() * ratio),
                     static_cast<int>(r.width() * ratio), static_cast<int>(r.height() * ratio));
      };
      const QRect dayRect = inGrab(day), yearRect = inGrab(year);
      const std::vector<int> dayInk = WhiteColumns(grab, dayRect);
      ASSERT_FALSE(dayInk.empty()) << what;
      const QRect between(dayInk.back() + 1, dayRect.top(), yearRect.left() - dayInk.back() - 1,
                          dayRect.height());
      const std::vector<int> comma = WhiteColumns(grab, between);
      ASSERT_FALSE(comma.empty()) << what << ": no comma after the day";
      const int gap = comma.front() - dayInk.back() - 1;
      const int faceGap = GapInOneText(day->font(), day->text(), ratio);
      ASSERT_GE(faceGap, 0) << what;
      EXPECT_LE(gap, faceGap + 2) << what << ": " << gap << " pixels between the day and the "
                                  << "comma, " << faceGap << " in the text \""
                                  << day->text().toStdString() << ",\"";
    }
    ChangeDatesScreenOf(*app).Parts().changeDatesOkButton->onClick();
    testing::Settle();
  }
}

// The scale's words left of the frame keep a margin from the window's left edge: their ink
// starts a unit or more, and two device pixels or more, in from the surface's edge.
TEST_F(QtControlsLook, TheScaleWordsKeepAMarginFromTheWindowsEdge) {
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  const QImage picture = window().SurfaceWidget().Image();
  SaveShot(picture, "plot_surface");
  const double sx = picture.width() / 640.0, sy = picture.height() / 350.0;
  const int margin = std::max(2, static_cast<int>(std::ceil(sx)));
  for (const auto& [word, top] :
       {std::pair("High", 70.0), std::pair("Crit", 182.0), std::pair("Low", 294.0)}) {
    int inkLeft = -1;
    for (int x = 0; x < static_cast<int>(34 * sx) && inkLeft < 0; ++x) {
      for (int y = static_cast<int>(top * sy); y < static_cast<int>((top + 14) * sy); ++y) {
        if (Luminance(picture.pixelColor(x, y)) < 0.5) {
          inkLeft = x;
          break;
        }
      }
    }
    ASSERT_GE(inkLeft, 0) << ScreenName() << ": no ink of \"" << word << "\"";
    EXPECT_GE(inkLeft, margin) << ScreenName() << ": \"" << word << "\" starts at pixel "
                               << inkLeft;
  }
}

// Where, going out of a box across its far side (right or bottom), the box's fill shows again
// after its border: "" when it does not.
std::string FillPastBorder(const QImage& picture, QRgb fill, QRgb border, QPoint from, QPoint step,
                           int pixels) {
  bool pastBorder = false;
  QPoint at = from;
  for (int i = 0; i < pixels; ++i, at += step) {
    const QRgb pixel = picture.pixel(at) | 0xff000000u;
    if (pixel == border) pastBorder = true;
    if (pastBorder && pixel == fill) {
      return "(" + std::to_string(at.x()) + "," + std::to_string(at.y()) + ")";
    }
  }
  return pastBorder ? "" : "no border";
}

// A box's border closes its fill in: going out across its right or bottom side, no pixel of
// the fill comes after the border, in any row or column. The legend and the panel of the plot
// screen (borders of width 1), the Change Dates box and its warning (width 2, over shadows).
TEST_F(QtControlsLook, NoBoxShowsItsFillOutsideItsBorder) {
  struct Box {
    const char* name;
    Palette fill, border;
    double left, top, right, bottom;
  };
  const auto check = [this](const std::vector<Box>& boxes) {
    const QImage picture = window().SurfaceWidget().Image();
    const double sx = picture.width() / 640.0, sy = picture.height() / 350.0;
    const auto rgb = [](Palette colour) {
      const Rgb c = PaletteColor(colour);
      return qRgb(c.r, c.g, c.b);
    };
    for (const Box& box : boxes) {
      const int reach = static_cast<int>(6 * std::max(sx, sy));
      std::string misfits;
      // Every row and column away from the corners, from 3 units inside the far side on.
      for (int y = static_cast<int>((box.top + 3) * sy); y < (box.bottom - 3) * sy; ++y) {
        const std::string at =
            FillPastBorder(picture, rgb(box.fill), rgb(box.border),
                           QPoint(static_cast<int>((box.right - 3) * sx), y), QPoint(1, 0), reach);
        if (!at.empty() && misfits.size() < 80) misfits += " " + at;
      }
      for (int x = static_cast<int>((box.left + 3) * sx); x < (box.right - 3) * sx; ++x) {
        const std::string at =
            FillPastBorder(picture, rgb(box.fill), rgb(box.border),
                           QPoint(x, static_cast<int>((box.bottom - 3) * sy)), QPoint(0, 1), reach);
        if (!at.empty() && misfits.size() < 80) misfits += " " + at;
      }
      EXPECT_EQ(misfits, "") << ScreenName() << ", " << box.name << ": its fill past its border";
    }
  };
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  check({{"legend", Palette::Black, Palette::Red, 36, 7, 468, 35},
         {"panel", Palette::Black, Palette::Red, 474, 7, 629, 342}});
  PlotScreenOf(*app).Parts().plotOkButton->onClick();
  testing::Settle();
  testing::SetDates(app->state, kStart, kBirth);  // the start before the birth: the warning
  app->SwitchScreen(Screen::ChangeDates);
  testing::Settle();
  ChangeDatesScreenOf(*app).Parts().changeDatesOkButton->onClick();
  testing::Settle();
  SaveShot(window().SurfaceWidget().Image(), "start_warning");
  check({{"Change Dates box", Palette::DarkBlue, Palette::Red, 240, 84, 392, 238},
         {"warning", Palette::Yellow, Palette::DarkRed, 432, 98, 584, 224}});
}

}  // namespace
}  // namespace vel
