// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's colours on the real Qt platform: chosen with the keys from the View menu, seen on
// the plot screen's pixels, kept in vellanor.conf beside an untouched bio.ini and brought back
// by the next run; and vellanor --image --colours, whose standard is the default picture byte
// for byte and whose dark picture keeps its contrasts in the pixels themselves.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/qt_chart_image.h"
#include "support/child_process.h"
#include "support/colour_science.h"
#include "support/command_output.h"
#include "support/qt_keys_fixture.h"

namespace vel {
namespace {

using testing::Alt;
using testing::ContrastRatio;
using testing::Key;
using testing::PixelRgb;

constexpr Rgb kDarkPlotArea{20, 20, 20};

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pixel under a point of the 640 x 350 space of an image of the whole surface.
Rgb At(const QImage& image, double x, double y) {
  return PixelRgb(image, static_cast<int>(x * image.width() / 640.0),
                  static_cast<int>(y * image.height() / 350.0));
}

class QtChartColours : public testing::QtKeysFixture {
 protected:
  QAction* Item(int index) {
    return window().findChild<QAction*>(QString("chartColourItem_%1").arg(index));
  }
  QImage Surface() { return window().SurfaceWidget().Image(); }
  void OpenPlot() {
    Press({Alt(Qt::Key_V), Key{Qt::Key_P}});
    ASSERT_EQ(app->state.ScreenMode, Screen::Plot);
  }
  void Restart() {
    app.reset();
    forms.reset();
    testing::Settle();
    Start();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }
};

TEST_F(QtChartColours, DarkChosenWithTheKeysIsCheckedDrawnKeptApartFromBioIniAndBroughtBack) {
  const QString bioIni = appFolder.filePath("bio.ini");
  const QByteArray settings = ReadBytes(bioIni);
  ASSERT_FALSE(settings.isEmpty());
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(Item(i), nullptr) << i;
    EXPECT_TRUE(Item(i)->isCheckable());
    EXPECT_EQ(Item(i)->isChecked(), i == 0) << i;
  }

  // View, Chart Colours, Dark.
  Press({Alt(Qt::Key_V), Key{Qt::Key_O}, Key{Qt::Key_D}});
  EXPECT_FALSE(Item(0)->isChecked());
  EXPECT_FALSE(Item(1)->isChecked());
  EXPECT_TRUE(Item(2)->isChecked());
  const QByteArray preferences = ReadBytes(appFolder.filePath("vellanor.conf"));
  EXPECT_TRUE(preferences.contains("ChartColours=dark")) << preferences.toStdString();
  EXPECT_EQ(ReadBytes(bioIni), settings);

  // The same item again leaves it checked: the items are a choice of one.
  Press({Alt(Qt::Key_V), Key{Qt::Key_O}, Key{Qt::Key_D}});
  EXPECT_TRUE(Item(2)->isChecked());

  OpenPlot();
  const QImage dark = Surface();
  EXPECT_EQ(At(dark, 40, 60), kDarkPlotArea);
  EXPECT_EQ(At(dark, 2, 100), (Rgb{32, 32, 32}));
  // Copy Chart and Save Chart As draw the picture of the screen in its colours.
  const QImage picture = ScreenImage(window().SurfaceWidget(), QSize(1280, 700));
  EXPECT_EQ(At(picture, 40, 60), kDarkPlotArea);
  EXPECT_EQ(At(picture, 2, 100), (Rgb{32, 32, 32}));

  // A new window on the same folder comes up dark, and bio.ini is still as it was.
  Restart();
  EXPECT_TRUE(Item(2)->isChecked());
  EXPECT_FALSE(Item(0)->isChecked());
  OpenPlot();
  EXPECT_EQ(At(Surface(), 40, 60), kDarkPlotArea);
  EXPECT_EQ(ReadBytes(bioIni), settings);

  // And back to Standard: the light yellow and white chart of before.
  Press(Alt(Qt::Key_O));  // the plot screen's OK
  ASSERT_TRUE(testing::WaitFor([this] { return app->state.ScreenMode == Screen::Main; }));
  Press({Alt(Qt::Key_V), Key{Qt::Key_O}, Key{Qt::Key_S}});
  EXPECT_TRUE(Item(0)->isChecked());
  OpenPlot();
  EXPECT_EQ(At(Surface(), 40, 60), (Rgb{255, 255, 255}));
  EXPECT_EQ(At(Surface(), 2, 100), (Rgb{255, 255, 224}));
}

// --- vellanor --image --colours -------------------------------------------------------------

const std::string kProgram = std::string(VELLANOR_BINARY_DIR) + "vellanor";

struct ImageRun {
  std::optional<int> status;
  std::string err;
};

ImageRun Image(const QTemporaryDir& home, const std::vector<std::string>& args) {
  testing::ChildOptions options;
  options.args = {"--birth", "1990-01-05", "--start", "2027-03-01", "--marked", "2027-03-10"};
  options.args.insert(options.args.end(), args.begin(), args.end());
  options.folder = home.path().toStdString();
  options.env = {"HOME=" + home.path().toStdString(),
                 "XDG_CONFIG_HOME=" + home.filePath(".config").toStdString()};
  testing::ChildProcess child(kProgram, options);
  ImageRun run;
  run.status = child.Wait();
  run.err = child.AllText();
  return run;
}

TEST(ImageColours, StandardIsTheDefaultPictureByteForByteAndTheOthersDiffer) {
  QTemporaryDir home;
  for (const char* ending : {"png", "svg"}) {
    SCOPED_TRACE(ending);
    const std::string plain = std::string("plain.") + ending;
    const std::string standard = std::string("standard.") + ending;
    const std::string blind = std::string("blind.") + ending;
    ASSERT_TRUE(testing::EndedWith(Image(home, {"--image", plain}).status, 0));
    ASSERT_TRUE(
        testing::EndedWith(Image(home, {"--image", standard, "--colours", "standard"}).status, 0));
    ASSERT_TRUE(
        testing::EndedWith(Image(home, {"--image", blind, "--colours=colour-blind"}).status, 0));
    const QByteArray plainBytes = ReadBytes(home.filePath(plain.c_str()));
    ASSERT_FALSE(plainBytes.isEmpty());
    EXPECT_EQ(ReadBytes(home.filePath(standard.c_str())), plainBytes);
    EXPECT_NE(ReadBytes(home.filePath(blind.c_str())), plainBytes);
  }
  // Nothing of the window's: no preferences file is read or made by a picture.
  EXPECT_FALSE(QFile::exists(home.filePath(".config/vellanor/vellanor.conf")));
}

TEST(ImageColours, AnUnknownSchemeIsSaidInOneLineWithStatusTwoAndNoPicture) {
  QTemporaryDir home;
  const ImageRun run = Image(home, {"--image", "chart.png", "--colours", "pink"});
  EXPECT_TRUE(testing::EndedWith(run.status, 2));
  EXPECT_EQ(testing::Lines(run.err).at(0),
            "vellanor: --colours 'pink' must be standard, colour-blind or dark");
  EXPECT_FALSE(QFile::exists(home.filePath("chart.png")));
  const ImageRun alone = Image(home, {"--colours", "dark"});
  EXPECT_TRUE(testing::EndedWith(alone.status, 2));
}

// The colour-blind picture holds the three Okabe-Ito curve colours; the dark one keeps its
// contrasts in its pixels: every line colour of the plot area at least 3:1 against the area, and
// the scale labels' text at least 4.5:1 against the background beside it.
TEST(ImageColours, ThePicturesPixelsShowTheSchemes) {
  QTemporaryDir home;
  ASSERT_TRUE(testing::EndedWith(
      Image(home, {"--image", "blind.png", "--colours", "colour-blind"}).status, 0));
  ASSERT_TRUE(
      testing::EndedWith(Image(home, {"--image", "dark.png", "--colours", "dark"}).status, 0));
  const QImage blind(home.filePath("blind.png"));
  ASSERT_FALSE(blind.isNull());
  // Inside the plot frame.
  std::map<QRgb, int> blindCount;
  for (int y = 49 * blind.height() / 350; y < 327 * blind.height() / 350; ++y) {
    for (int x = 37 * blind.width() / 640; x < 467 * blind.width() / 640; ++x) {
      ++blindCount[blind.pixel(x, y) | 0xff000000u];
    }
  }
  for (QRgb curve : {qRgb(213, 94, 0), qRgb(204, 121, 167), qRgb(0, 114, 178)}) {
    EXPECT_GT(blindCount[curve], 500) << std::hex << curve;
  }
  // None of the standard curves.
  for (QRgb curve : {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255)}) {
    EXPECT_EQ(blindCount[curve], 0) << std::hex << curve;
  }

  const QImage dark(home.filePath("dark.png"));
  ASSERT_FALSE(dark.isNull());
  const Rgb area = At(dark, 40, 60);
  const Rgb background = At(dark, 2, 100);
  EXPECT_LT(testing::RelativeLuminance(area), 0.05);
  EXPECT_LT(testing::RelativeLuminance(background), 0.05);
  // Above the marked day's label: the curves, the zero line and the marker, no text.
  std::map<std::uint32_t, int> lines;
  const double sx = dark.width() / 640.0, sy = dark.height() / 350.0;
  for (int y = static_cast<int>(50 * sy); y < static_cast<int>(300 * sy); ++y) {
    for (int x = static_cast<int>(38 * sx); x < static_cast<int>(466 * sx); ++x) {
      const Rgb pixel = PixelRgb(dark, x, y);
      if (pixel == area) continue;
      ++lines[(pixel.r << 16) | (pixel.g << 8) | pixel.b];
    }
  }
  int drawn = 0;
  for (const auto& [colour, count] : lines) {
    if (count < 100) continue;  // a stray pixel where two lines cross
    ++drawn;
    const Rgb rgb{static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                  static_cast<std::uint8_t>(colour)};
    EXPECT_GE(ContrastRatio(rgb, area), 3.0) << std::hex << colour;
  }
  EXPECT_GE(drawn, 5) << "three curves, the zero line and the marker";
  // "High" lies left of the frame on row 6; its text's core is the text colour.
  double best = 0;
  for (int y = static_cast<int>(70 * sy); y < static_cast<int>(84 * sy); ++y) {
    for (int x = 0; x < static_cast<int>(33 * sx); ++x) {
      best = std::max(best, ContrastRatio(PixelRgb(dark, x, y), background));
    }
  }
  EXPECT_GE(best, 4.5);
}

}  // namespace
}  // namespace vel
