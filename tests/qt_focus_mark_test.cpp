// SPDX-License-Identifier: GPL-3.0-or-later
// Every control that can take the keys shows a focus mark a person can see: along each of its
// four sides, the control with the focus differs from the same control without it by a contrast
// of at least 3:1 (the rule for focus indicators), on every screen and on the start-date
// warning's OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "screens/change_dates.h"
#include "screens/information_screen.h"
#include "screens/plot_screen.h"
#include "support/qt_app_fixture.h"
#include "support/set_dates.h"

namespace vel {
namespace {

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

// The share of places along the worst of the four sides where, somewhere within a few pixels
// of the edge, the focused picture differs from the unfocused one by 3:1 or more.
double MarkedShareOfWeakestSide(const QImage& focused, const QImage& unfocused) {
  const int depth = std::min({8, focused.width() / 3, focused.height() / 3});
  auto marked = [&](int x, int y) {
    return Contrast(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= 3.0;
  };
  auto share = [&](int length, auto at) {
    int hits = 0, places = 0;
    // The corners, where a ring turns, are left out.
    for (int along = depth; along < length - depth; ++along, ++places) {
      for (int in = 0; in < depth; ++in) {
        if (at(along, in)) {
          ++hits;
          break;
        }
      }
    }
    return places > 0 ? static_cast<double>(hits) / places : 0.0;
  };
  const int w = focused.width(), h = focused.height();
  return std::min({share(w, [&](int a, int i) { return marked(a, i); }),
                   share(w, [&](int a, int i) { return marked(a, h - 1 - i); }),
                   share(h, [&](int a, int i) { return marked(i, a); }),
                   share(h, [&](int a, int i) { return marked(w - 1 - i, a); })});
}

class QtFocusMark : public ::testing::Test, public testing::QtAppFixture {
 protected:
  void SetUp() override {
    Start();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }
  // The control with and without the focus (given to another control of the screen first).
  void ExpectMark(const char* name, const char* other) {
    QWidget* control = Named(name);
    QWidget* elsewhere = Named(other);
    ASSERT_TRUE(control != nullptr && elsewhere != nullptr);
    elsewhere->setFocus();
    testing::Settle();
    ASSERT_FALSE(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget())) << name;
    const QImage unfocused = control->grab().toImage();
    control->setFocus();
    testing::Settle();
    ASSERT_TRUE(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget())) << name;
    const QImage focused = control->grab().toImage();
    EXPECT_GE(MarkedShareOfWeakestSide(focused, unfocused), 0.95) << name;
  }
};

TEST_F(QtFocusMark, EveryFocusableControlShowsAMarkOfThreeToOne) {
  testing::SetDates(app->state, CalendarDate{5, 12, 1990}, CalendarDate{3, 15, 2024});
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  ExpectMark("dayScrollBar", "windowScrollBar");
  ExpectMark("windowScrollBar", "dayScrollBar");
  ExpectMark("searchButton", "dayScrollBar");
  ExpectMark("plotOkButton", "dayScrollBar");
  ExpectMark("printButton", "dayScrollBar");
  PlotScreenOf(*app).Parts().plotOkButton->onClick();

  app->SwitchScreen(Screen::Information);
  testing::Settle();
  ExpectMark("instructionText", "instructionOkButton");
  ExpectMark("instructionOkButton", "instructionText");
  ExpectMark("instructionPrintButton", "instructionText");
  InformationScreenOf(*app).Parts().instructionOkButton->onClick();

  app->SwitchScreen(Screen::ChangeDates);
  testing::Settle();
  ExpectMark("dateFieldScrollBar", "changeDatesOkButton");
  ExpectMark("changeDatesOkButton", "dateFieldScrollBar");
  // The warning: its OK is the one control that takes the keys; compared with the picture it
  // shows once the keys went to the window.
  testing::SetDates(app->state, CalendarDate{5, 12, 1990}, CalendarDate{3, 15, 1980});
  ChangeDatesScreenOf(*app).Parts().changeDatesOkButton->onClick();
  testing::Settle();
  QWidget* ok = Named("startWarningOkButton");
  ASSERT_NE(ok, nullptr);
  ASSERT_TRUE(ok->hasFocus());
  const QImage focused = ok->grab().toImage();
  window().setFocus();
  testing::Settle();
  ASSERT_FALSE(ok->hasFocus());
  EXPECT_GE(MarkedShareOfWeakestSide(focused, ok->grab().toImage()), 0.95)
      << "startWarningOkButton";
}

// The About window's two buttons, each with the focus and with the focus on the other.
TEST_F(QtFocusMark, TheAboutWindowsButtonsShowTheMarkToo) {
  bool measured = false;
  QTimer::singleShot(0, &window(), [&measured] {
    QWidget* about = QApplication::activeModalWidget();
    ASSERT_NE(about, nullptr);
    auto* ok = about->findChild<QPushButton*>("okButton");
    auto* visit = about->findChild<QPushButton*>("webSiteButton");
    ASSERT_TRUE(ok != nullptr && visit != nullptr);
    for (auto [button, other] : {std::pair{ok, visit}, std::pair{visit, ok}}) {
      other->setFocus();
      testing::Settle();
      ASSERT_FALSE(button->hasFocus());
      const QImage unfocused = button->grab().toImage();
      button->setFocus();
      testing::Settle();
      ASSERT_TRUE(button->hasFocus());
      EXPECT_GE(MarkedShareOfWeakestSide(button->grab().toImage(), unfocused), 0.95)
          << button->objectName().toStdString();
    }
    measured = true;
    ok->click();
  });
  app->SharedControls().aboutItem->onClick();
  testing::Settle();
  EXPECT_TRUE(measured);
}

}  // namespace
}  // namespace vel
