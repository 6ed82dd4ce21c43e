// SPDX-License-Identifier: GPL-3.0-or-later
// The plot screen drawn by the Qt platform on the offscreen display: colours where the chart
// puts them, and grabs of the whole window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/app.h"
#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_surface.h"
#include "screens/install.h"
#include "screens/plot_geometry.h"
#include "screens/plot_screen.h"
#include "support/qt_app_fixture.h"
#include "support/set_dates.h"

namespace vel {
namespace {

constexpr CalendarDate kBirth{5, 12, 1990};

using testing::Settle;

class QtPlot : public ::testing::Test, public testing::QtAppFixture {
 protected:
  void SetUp() override { Start(); }

  void Plot(CalendarDate birth, CalendarDate start) {
    AppState& s = app->state;
    testing::SetDates(s, birth, start);
    app->SwitchScreen(Screen::Plot);
    Settle();
  }

  const QImage& Image() { return forms->MainWindowWidget().SurfaceWidget().Image(); }
  // The pixel under a point of the 640 x 350 space.
  QPoint Pixel(double x, double y) {
    return QPoint(static_cast<int>(x * Image().width() / 640.0),
                  static_cast<int>(y * Image().height() / 350.0));
  }
  Rgb At(double x, double y) {
    const QColor c = Image().pixelColor(Pixel(x, y));
    return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue())};
  }
  // Whether a pixel of the colour lies within the given number of units of the point.
  bool Near(double x, double y, Rgb colour, double units) {
    const QPoint a = Pixel(x - units, y - units), b = Pixel(x + units, y + units);
    for (int px = a.x(); px <= b.x(); ++px) {
      for (int py = a.y(); py <= b.y(); ++py) {
        const QColor c = Image().pixelColor(px, py);
        if (c == QColor(colour.r, colour.g, colour.b)) return true;
      }
    }
    return false;
  }
};

TEST_F(QtPlot, DrawsBackgroundLegendCurvesMarkerAndPlotArea) {
  Plot(kBirth, kBirth);
  ASSERT_EQ(app->state.ScreenMode, Screen::Plot);
  ASSERT_GT(Image().width(), 640 / 2);
  EXPECT_EQ(At(20, 240), (Rgb{255, 255, 224}));  // between the scale labels, left of the frame
  EXPECT_EQ(At(420, 320), PaletteColor(Palette::White));  // white plot area, below every curve
  EXPECT_EQ(At(300, 58), PaletteColor(Palette::White));
  EXPECT_EQ(At(450, 10), PaletteColor(Palette::Black));  // legend bar
  EXPECT_EQ(At(40, 31), PaletteColor(Palette::Black));
  EXPECT_EQ(At(80, 21), PaletteColor(Palette::Red));  // the swatch lines, two units thick
  EXPECT_EQ(At(220, 21), PaletteColor(Palette::DarkGreen));
  EXPECT_EQ(At(356, 21), PaletteColor(Palette::Blue));

  // Seventeen days after birth the three curves lie far apart: -19.95, -12.47, -1.90.
  const double x = DayToX(17);
  EXPECT_TRUE(Near(x, ValueToY(-19.95), PaletteColor(Palette::Red), 1.5));
  EXPECT_TRUE(Near(x, ValueToY(-12.47), PaletteColor(Palette::DarkGreen), 1.5));
  EXPECT_TRUE(Near(x, ValueToY(-1.90), PaletteColor(Palette::Blue), 1.5));
  EXPECT_FALSE(Near(x, ValueToY(-19.95), PaletteColor(Palette::DarkGreen), 1.5));
  EXPECT_FALSE(Near(x, ValueToY(-1.90), PaletteColor(Palette::Red), 1.5));

  // The dotted magenta marker on window day 0, x 45, from y 51 to 325.
  int magenta = 0;
  for (double y = 60; y < 300; y += 0.5)
    magenta += At(45, y) == PaletteColor(Palette::Magenta) ? 1 : 0;
  EXPECT_GT(magenta, 100);
  EXPECT_LT(magenta, 480);  // dotted, not solid
}

TEST_F(QtPlot, AMarkerStepLeavesOneMarkerAndWholeCurves) {
  Plot(kBirth, kBirth);
  PlotScreenOf(*app).Parts().dayScrollBar->SetPosition(18);  // window day 17
  Settle();
  int oldMarker = 0, newMarker = 0;
  const double newX = app->state.Chart.MarkerX();
  for (double y = 60; y < 300; y += 0.5) {
    oldMarker += At(45, y) == PaletteColor(Palette::Magenta) ? 1 : 0;
    newMarker += At(newX, y) == PaletteColor(Palette::Magenta) ? 1 : 0;
  }
  EXPECT_EQ(oldMarker, 0);
  EXPECT_GT(newMarker, 100);
  // The erase redrew the curve segments through the old marker's place: all three cross zero
  // there, the intellectual curve drawn last, and above the crossing the physical one leads.
  EXPECT_TRUE(Near(DayToX(0), ValueToY(0), PaletteColor(Palette::Blue), 1));
  EXPECT_TRUE(Near(DayToX(0.5), ValueToY(2.6), PaletteColor(Palette::Red), 1.5));
}

TEST_F(QtPlot, ClosingTheWindowDuringASearchEndsItAndSavesTheSettings) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  app->SaveSettingsTo(folder.filePath("bio.ini").toStdString());
  // No triple day for 237 days from here: the search is still walking when the close comes.
  Plot(kBirth, CalendarDate{10, 29, 2028});
  const JulianDayNumber before = app->state.Chart.MarkedDay();
  JulianDayNumber atClose = 0;
  // A zero timer runs in every pass of the event loop, that is in each pause of the search:
  // the window closes in the pause after the third step, however slow the machine.
  QTimer pump;
  pump.setInterval(0);
  QObject::connect(&pump, &QTimer::timeout, [&] {
    if (app->state.Chart.MarkedDay() - before < 3) return;
    pump.stop();
    atClose = app->state.Chart.MarkedDay();
    forms->MainWindowWidget().close();
  });
  pump.start();
  ASSERT_TRUE(SearchToItsEnd());
  pump.stop();
  EXPECT_TRUE(app->Ended());
  EXPECT_GE(atClose, before + 3);  // the search was walking
  EXPECT_FALSE(Named<QTimer>("searchTimer")->isActive()) << "no step comes after the close";
  testing::Settle();
  EXPECT_EQ(app->state.Chart.MarkedDay(), atClose);  // and made no step after the close
  EXPECT_EQ(app->state.TripleSearchPhase, SearchPhase::Running);  // nor ran its ending
  EXPECT_TRUE(QFile::exists(folder.filePath("bio.ini")));
  EXPECT_FALSE(forms->MainWindowWidget().isVisible());
}

// Grabs of the main window show the plot screen with its controls on top, at the places the
// layout gives; written as PNG files when VELLANOR_SCREENSHOTS names a folder.
TEST_F(QtPlot, WindowGrabsShowThePlotScreen) {
  struct Shot {
    const char* file;
    CalendarDate start;
    int dayValue;  // dayScrollBar afterwards; 0 leaves the marker on the first day
  };
  const Shot shots[] = {
      {"plot_birth_day.png", kBirth, 0},
      {"plot_mid_window.png", CalendarDate{3, 15, 2024}, 26},
      {"plot_end_2200.png", CalendarDate{12, 31, 2200}, 0},
  };
  const char* folder = std::getenv("VELLANOR_SCREENSHOTS");
  for (const Shot& shot : shots) {
    Plot(kBirth, shot.start);
    if (shot.dayValue != 0) PlotScreenOf(*app).Parts().dayScrollBar->SetPosition(shot.dayValue);
    Settle();
    const QPixmap grab = forms->MainWindowWidget().grab();
    EXPECT_FALSE(grab.isNull()) << shot.file;
    const QImage image = grab.toImage();
    ASSERT_GT(image.width(), 640 / 2) << shot.file;
    const auto grabbed = [&](double x, double y) { return GrabbedAt(image, x, y); };
    EXPECT_EQ(grabbed(450, 10), PaletteColor(Palette::Black)) << shot.file << ": legend bar";
    EXPECT_EQ(grabbed(80, 21), PaletteColor(Palette::Red)) << shot.file << ": physical swatch";
    EXPECT_EQ(grabbed(20, 240), (Rgb{255, 255, 224})) << shot.file << ": background";
    EXPECT_EQ(grabbed(62, 345), PaletteColor(Palette::DarkRed)) << shot.file << ": Start box";
    EXPECT_EQ(grabbed(477, 205), PaletteColor(Palette::Black))
        << shot.file << ": information panel";
    // The readout labels carry text: some white pixels on their black, on each of them.
    for (int label = 0; label < 5; ++label) {
      const Place place = PlotScreenOf(*app).Parts().readoutLabels[label]->GetPlace();
      int white = 0, black = 0;
      for (double x = place.left + 1; x < place.left + place.width - 1; x += 0.5) {
        for (double y = place.top + 1; y < place.top + place.height - 1; y += 0.5) {
          const Rgb pixel = grabbed(x, y);
          white += pixel == PaletteColor(Palette::White) ? 1 : 0;
          black += pixel == PaletteColor(Palette::Black) ? 1 : 0;
        }
      }
      EXPECT_GT(white, 10) << shot.file << ": readoutLabels " << label;
      EXPECT_GT(black, white) << shot.file << ": readoutLabels " << label;
    }
    // The marker: dotted magenta down the marked day, in the grab as on the surface.
    int magenta = 0;
    for (double y = 60; y < 300; y += 0.5) {
      magenta += grabbed(app->state.Chart.MarkerX(), y) == PaletteColor(Palette::Magenta) ? 1 : 0;
    }
    EXPECT_GT(magenta, 50) << shot.file << ": marker at x " << app->state.Chart.MarkerX();
    if (folder != nullptr) {
      EXPECT_TRUE(grab.save(QString::fromUtf8(folder) + "/" + shot.file)) << shot.file;
    }
    PlotScreenOf(*app).Parts().plotOkButton->onClick();
    Settle();
  }
}

}  // namespace
}  // namespace vel
