// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a screen of pixel ratio 2: the chart, its texts and the toolbar pictures are
// drawn at device resolution, and the layout in virtual units is the one of ratio 1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "app/app.h"
#include "platform/qt/qt_surface.h"
#include "screens/plot_screen.h"
#include "support/installed_fonts.h"
#include "support/program_text_fit.h"
#include "support/qt_app_fixture.h"
#include "support/set_dates.h"

namespace vel {
namespace {

// Before the application exists: this test program runs on a screen of ratio 2.
const bool kHighDpiScreen = [] {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VELLANOR_SOURCE_DIR +
                                 "tests/screens/screen_800x600_dpr2.json");
  return true;
}();

class QtHighDpi : public ::testing::Test, public testing::QtAppFixture {};

Rgb PixelAt(const QImage& image, double x, double y) {
  const QColor colour = image.pixelColor(static_cast<int>(x), static_cast<int>(y));
  return Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
             static_cast<std::uint8_t>(colour.blue())};
}

TEST_F(QtHighDpi, TheChartIsDrawnAtDeviceResolutionWithTheSameLayout) {
  ASSERT_TRUE(kHighDpiScreen);
  Start();
  ASSERT_DOUBLE_EQ(window().devicePixelRatioF(), 2.0);
  // The same window as at ratio 1: the layout works in logical sizes.
  EXPECT_EQ(window().PlacementTwips(), (Place{600, 450, 10800, 8100}));
  EXPECT_DOUBLE_EQ(app->state.BaseFontSize, 13.5);

  app->SharedControls().plotItem->onClick();
  testing::Settle();
  const QtSurface& surface = window().SurfaceWidget();
  const QImage& image = surface.Image();
  EXPECT_EQ(image.width(), 2 * surface.width());
  EXPECT_EQ(image.height(), 2 * surface.height());

  // Known places of the plot screen, in virtual units, land where the scale says.
  const double sx = image.width() / 640.0, sy = image.height() / 350.0;
  EXPECT_EQ(PixelAt(image, 170 * sx, 32 * sy), PaletteColor(Palette::Black));   // legend bar
  EXPECT_EQ(PixelAt(image, 5 * sx, 150 * sy), (Rgb{255, 255, 224}));            // background
  EXPECT_EQ(PixelAt(image, 300 * sx, 60 * sy), PaletteColor(Palette::White));   // plot area
  EXPECT_EQ(PixelAt(image, 550 * sx, 300 * sy), PaletteColor(Palette::Black));  // panel
  // Controls keep their virtual places.
  EXPECT_EQ(PlotScreenOf(*app).Parts().dayScrollBar->GetPlace(), (Place{528, 259, 96, 14}));
  const QWidget* bar = surface.findChild<QWidget*>("dayScrollBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_NEAR(bar->x(), 528 * surface.width() / 640.0, 1.0);

  // A one-unit line is at least two device pixels thick: drawn at device resolution.
  int dark = 0;
  for (int y = static_cast<int>(40 * sy); y < static_cast<int>(54 * sy); ++y) {
    if (PixelAt(image, 200 * sx, y) == PaletteColor(Palette::Black)) ++dark;
  }
  EXPECT_GE(dark, 2);

  QImage shot = window().grab().toImage();
  EXPECT_EQ(shot.width(), 2 * window().width());
  if (const char* path = std::getenv("VELLANOR_SCREENSHOT")) shot.save(path);
}

// Each step erases the old marker at device resolution: magenta is left only in the column
// of the marker now shown, and what the window shows is what the surface holds.
TEST_F(QtHighDpi, MarkerStepsLeaveOnlyTheNewMarker) {
  Start();
  testing::SetDates(app->state, CalendarDate{5, 12, 1990}, CalendarDate{10, 29, 2028});
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  for (int step = 0; step < 5; ++step) {
    QTest::keyClick(window().windowHandle(), Qt::Key_Right);
    testing::Settle();
  }
  ASSERT_EQ(app->state.Chart.MarkedDay() - app->state.Chart.WindowStart(), 5);
  const QtSurface& surface = window().SurfaceWidget();
  const double sx = surface.Image().width() / 640.0, sy = surface.Image().height() / 350.0;
  const int markerLeft = static_cast<int>((app->state.Chart.MarkerX() - 1) * sx);
  const int markerRight = static_cast<int>((app->state.Chart.MarkerX() + 1) * sx);
  for (const QImage& image : {surface.Image(), window().SurfaceWidget().grab().toImage()}) {
    int stray = 0;
    for (int y = static_cast<int>(50 * sy); y < static_cast<int>(300 * sy); ++y) {
      for (int x = static_cast<int>(37 * sx); x < static_cast<int>(467 * sx); ++x) {
        if (x >= markerLeft && x <= markerRight) continue;
        stray += PixelAt(image, x, y) == PaletteColor(Palette::Magenta) ? 1 : 0;
      }
    }
    EXPECT_EQ(stray, 0);
  }
}

// The same measure as at ratio 1 (qt_fonts_test): fonts hinted for twice the pixels still fit.
TEST_F(QtHighDpi, EveryTextFitsItsBoxAtPixelRatioTwo) {
  if (const std::string missing = testing::MissingMappedFaces(); !missing.empty()) {
    GTEST_SKIP() << missing;
  }
  Start();
  ASSERT_DOUBLE_EQ(window().devicePixelRatioF(), 2.0);
  const std::vector<std::string> misfits = testing::AllTextMisfits(*this);
  for (const std::string& misfit : misfits) ADD_FAILURE() << misfit;
  EXPECT_EQ(app->state.ScreenMode, Screen::Main);
}

TEST_F(QtHighDpi, ToolbarPicturesAreDrawnForTheScreensRatio) {
  Start();
  const auto* button = window().findChild<QToolButton*>("toolButton_1");
  ASSERT_NE(button, nullptr);
  const QPixmap picture = button->icon().pixmap(button->iconSize(), 2.0);
  EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), 2.0);
  EXPECT_EQ(picture.width(), 2 * button->iconSize().width());
  EXPECT_FALSE(window().windowIcon().isNull());
}

// On this 800 x 600 screen of ratio 2 (400 x 300 logical pixels) the About window, 469 logical
// pixels wide as designed, is shown smaller to fit, its logo drawn for the screen's ratio; the
// help window opens no larger than the screen either, and can be resized.
TEST_F(QtHighDpi, AboutAndHelpFitTheScreenAndTheLogoIsDrawnForItsRatio) {
  Start();
  const QRect free = window().screen()->availableGeometry();
  QRect aboutFrame;
  QSize logoDevicePixels, logoLogical;
  double logoRatio = 0;
  testing::OnModalShown closer([&](QWidget* about) {
    testing::Settle();
    aboutFrame = about->frameGeometry();
    if (auto* logo = about->findChild<QLabel*>("logoPicture")) {
      const QPixmap shown = logo->pixmap();
      logoDevicePixels = shown.size();
      logoRatio = shown.devicePixelRatio();
      logoLogical = logo->size();
    }
    about->close();
  });
  app->SharedControls().aboutItem->onClick();
  ASSERT_TRUE(closer.Acted());
  EXPECT_TRUE(free.contains(aboutFrame)) << aboutFrame.width() << "x" << aboutFrame.height();
  EXPECT_DOUBLE_EQ(logoRatio, 2.0);
  EXPECT_GT(logoDevicePixels.width(), 180);  // more pixels than the bitmap: drawn, not enlarged
  EXPECT_LE(logoDevicePixels.width() / 2, logoLogical.width());

  app->SharedControls().helpContentsItem->onClick();
  testing::Settle();
  QWidget* help = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == "helpViewer" && top->isVisible()) help = top;
  }
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(free.contains(help->frameGeometry()));
  EXPECT_NE(help->minimumSize(), help->maximumSize());  // resizable
  help->close();
}

}  // namespace
}  // namespace vel
