// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up on the real Qt platform: the window's place and size, the base font and where the
// controls land on the screen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "app/app.h"
#include "platform/qt/qt_surface.h"
#include "screens/change_dates.h"
#include "support/installed_fonts.h"
#include "support/qt_app_fixture.h"
#include "support/set_dates.h"

namespace vel {
namespace {

class QtStartup : public ::testing::Test, public testing::QtAppFixture {};

TEST_F(QtStartup, WindowTakesNineTenthsOfAn800By600ScreenAndTheBaseFontFollows) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 600));
  ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96.0);
  Start();
  EXPECT_EQ(window().PlacementTwips(), (Place{600, 450, 10800, 8100}));
  EXPECT_EQ(window().frameGeometry(), QRect(40, 30, 720, 540));
  EXPECT_DOUBLE_EQ(app->state.BaseFontSize, 13.5);
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().windowTitle().toStdString(), window().Caption());
  EXPECT_EQ(window().Caption().rfind("Vellanor, Dates:  January 1, 1990 (Birth), ", 0), 0u);
}

TEST_F(QtStartup, DateLabelsAreMeasuredOnTheLaidOutWindow) {
  if (const std::string missing = testing::MissingMappedFaces(); !missing.empty()) {
    GTEST_SKIP() << missing;
  }
  Start();
  testing::SetDates(app->state, CalendarDate{5, 12, 1990}, CalendarDate{5, 1, 2026});
  app->SwitchScreen(Screen::ChangeDates);
  // "May", "12" and "1990" in 13.5-point Arial on a 720-pixel-wide surface: a few cells each,
  // side by side without covering each other; the one digit of the start day half as wide as
  // the birth day's two.
  const Place month = ChangeDatesScreenOf(*app).Parts().dateFieldLabels[0]->GetPlace();
  const Place day = ChangeDatesScreenOf(*app).Parts().dateFieldLabels[1]->GetPlace();
  const Place year = ChangeDatesScreenOf(*app).Parts().dateFieldLabels[2]->GetPlace();
  EXPECT_GT(month.width, 16);
  EXPECT_LT(month.left + month.width, day.left);
  EXPECT_LT(day.left + day.width, year.left);
  EXPECT_NEAR(year.width, 2 * day.width, 1.0);
  EXPECT_NEAR(2 * ChangeDatesScreenOf(*app).Parts().dateFieldLabels[4]->GetPlace().width, day.width,
              0.5);
}

TEST_F(QtStartup, ControlsLandAtTheirVirtualPlacesScaledToTheSurface) {
  Start();
  // Enter the Information screen so that the whole client area is the surface.
  app->SharedControls().informationItem->onClick();
  testing::Settle();
  const QWidget* surface = window().findChild<QWidget*>("surface");
  ASSERT_NE(surface, nullptr);
  const double sx = surface->width() / 640.0, sy = surface->height() / 350.0;
  EXPECT_EQ(surface->width(), window().width());
  struct Case {
    const char* name;
    Place place;
  };
  const Case cases[] = {
      {"instructionText", {88, 49, 464, 238}},
      {"instructionOkButton", {248, 294, 64, 21}},
      {"instructionPrintButton", {336, 294, 64, 21}},
  };
  for (const Case& c : cases) {
    const QWidget* widget = surface->findChild<QWidget*>(c.name);
    ASSERT_NE(widget, nullptr) << c.name;
    EXPECT_TRUE(widget->isVisible()) << c.name;
    const QRect g = widget->geometry();
    EXPECT_NEAR(g.x(), c.place.left * sx, 1.0) << c.name;
    EXPECT_NEAR(g.y(), c.place.top * sy, 1.0) << c.name;
    EXPECT_NEAR(g.width(), c.place.width * sx, 1.5) << c.name;
    EXPECT_NEAR(g.height(), c.place.height * sy, 1.5) << c.name;
  }
  const auto* text = surface->findChild<QPlainTextEdit*>("instructionText_text");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->toPlainText().startsWith("WHAT VELLANOR SHOWS"));
}

// Qt Print Support is loaded with the printing module on the first printout, not at start-up:
// most sessions print nothing, and loading it would cost every start.
TEST_F(QtStartup, PrintSupportIsLoadedOnTheFirstPrintoutOnly) {
  const auto printSupportLoaded = [] {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
  };
  Start();
  EXPECT_FALSE(printSupportLoaded());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  forms->SetPdfOutputForTests(folder.filePath("chart.pdf").toStdString());
  forms->GetPrinter().PrintLine("Chart", 1);
  EXPECT_TRUE(printSupportLoaded());
  EXPECT_EQ(forms->GetPrinter().EndDocument(), PrintOutcome(PrintEnd::Written));
}

// The window's icon is the picture in icon.xpm, however late it is read.
TEST_F(QtStartup, WindowIconIsThePictureOfTheIconFile) {
  Start();
  const QImage file(appFolder.filePath("icon.xpm"));
  ASSERT_FALSE(file.isNull());
  const QImage shown = window().windowIcon().pixmap(file.size()).toImage();
  EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
            file.convertToFormat(QImage::Format_ARGB32));
  EXPECT_EQ(QApplication::windowIcon()
                .pixmap(file.size())
                .toImage()
                .convertToFormat(QImage::Format_ARGB32),
            file.convertToFormat(QImage::Format_ARGB32));
}

// A pipe where a picture should be is not opened (it would wait for a writer for ever): the
// program starts without that icon, and the About window opens without that logo.
TEST_F(QtStartup, PicturesThatArePipesAreSkipped) {
  for (const char* picture : {"icon.xpm", "logo.xpm", "logo.svg"}) {
    const QString path = appFolder.filePath(picture);
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0) << picture;
  }
  Start();
  EXPECT_TRUE(window().windowIcon().isNull());
  bool opened = false;
  QTimer::singleShot(0, &window(), [&opened] {
    QWidget* about = QApplication::activeModalWidget();
    opened = about != nullptr;
    if (about != nullptr) about->close();
  });
  app->SharedControls().aboutItem->onClick();
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace vel
