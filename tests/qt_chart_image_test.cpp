// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the plot screen: drawn by the window's own repaint, they show what a grab of the
// window shows; writing one leaves the window as it was, and a failed write leaves no file.
#include "platform/qt/qt_chart_image.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstring>

#include "app/app.h"
#include "screens/plot_screen.h"
#include "support/qt_app_fixture.h"
#include "support/result_printing.h"
#include "support/set_dates.h"

namespace vel {
namespace {

using testing::Settle;

constexpr CalendarDate kBirth{1, 5, 1990};

class QtChartImage : public ::testing::Test, public testing::QtAppFixture {
 protected:
  void SetUp() override {
    Start();
    testing::SetDates(app->state, kBirth, CalendarDate{7, 8, 2002});
    app->SwitchScreen(Screen::Plot);
    Settle();
    PlotScreenOf(*app).Parts().dayScrollBar->SetPosition(13);
    Settle();
  }
  QtSurface& surface() { return window().SurfaceWidget(); }
};

// Pixels that differ between two images of the same size, within a rectangle of the 640 x 350
// space.
int Differing(const QImage& a, const QImage& b, double x1, double y1, double x2, double y2) {
  const double sx = a.width() / 640.0, sy = a.height() / 350.0;
  int differing = 0;
  for (int y = static_cast<int>(y1 * sy); y < static_cast<int>(y2 * sy); ++y) {
    for (int x = static_cast<int>(x1 * sx); x < static_cast<int>(x2 * sx); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
    }
  }
  return differing;
}

TEST_F(QtChartImage, ThePictureShowsWhatAGrabOfTheWindowShows) {
  const QImage grab = surface().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage before = surface().Image();
  const QImage picture = ScreenImage(surface(), grab.size());
  ASSERT_EQ(picture.size(), grab.size());
  // The plot area with its curves and marker, pixel for pixel.
  EXPECT_EQ(Differing(grab, picture, 37, 49, 467, 327), 0);
  // The whole screen, with the controls rendered in their places: as good as the same.
  const int all = Differing(grab, picture, 0, 0, 640, 350);
  EXPECT_LT(all, grab.width() * grab.height() / 200) << all << " pixels differ";
  // Drawing the picture changed nothing in the window.
  EXPECT_EQ(surface().Image(), before);
  EXPECT_EQ(app->state.Chart.MarkedDay(), app->state.Chart.WindowStart() + 12);
}

TEST_F(QtChartImage, AtAnotherSizeTheCurvesScaleWithIt) {
  const QImage small = ScreenImage(surface(), QSize(640, 350));
  const QImage large = ScreenImage(surface(), QSize(1280, 700));
  // The physical curve's colour in the plot area at the same places in units.
  const QRgb red = qRgb(255, 0, 0);
  int found = 0, matched = 0;
  for (int y = 50; y < 326; ++y) {
    for (int x = 40; x < 464; ++x) {
      if (small.pixel(x, y) != red) continue;
      ++found;
      bool near = false;
      for (int dy = -2; dy <= 3 && !near; ++dy) {
        for (int dx = -2; dx <= 3 && !near; ++dx) near = large.pixel(2 * x + dx, 2 * y + dy) == red;
      }
      if (near) ++matched;
    }
  }
  EXPECT_GT(found, 300);
  EXPECT_EQ(matched, found);
}

TEST_F(QtChartImage, AFailedWriteSaysWhyAndLeavesNoFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString good = folder.filePath("chart.png");
  for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf}) {
    EXPECT_TRUE(WriteScreenPicture(surface(), good, format, QSize(640, 350)).ok());
    EXPECT_GT(QFile(good).size(), 1000);
  }
  // A folder that does not exist, and a folder in the file's place.
  EXPECT_EQ(WriteScreenPicture(surface(), folder.filePath("none/chart.png"), PictureFormat::Png,
                               QSize(640, 350)),
            Failed("the folder " + folder.filePath("none").toStdString() + " does not exist"));
  ASSERT_TRUE(QDir(folder.path()).mkdir("taken.svg"));
  EXPECT_EQ(WriteScreenPicture(surface(), folder.filePath("taken.svg"), PictureFormat::Svg,
                               QSize(640, 350)),
            Failed("it is a folder"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList({"chart.png", "taken.svg"}));
}

// A special file given as the picture (a FIFO, a socket, a link to a device) is said for what it
// is and never replaced, nor opened (a FIFO would wait for a reader); a file of two names (hard
// links) is left as it is, both names still one file, rather than parted by the new file.
TEST_F(QtChartImage, ASpecialFileOrAFileOfTwoNamesIsLeftAsItIs) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string base = folder.path().toStdString() + "/";
  ASSERT_EQ(mkfifo((base + "pipe.png").c_str(), 0600), 0);
  const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = base + "socket.svg";
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // A device of the test's own (the null device's numbers), reached through a link: a program
  // that replaced it would replace only this node, never one under /dev.
  const bool device = mknod((base + "null").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
  ASSERT_EQ(symlink((base + "null").c_str(), (base + "device.pdf").c_str()), 0);
  {
    QFile first(QString::fromStdString(base + "first.png"));
    ASSERT_TRUE(first.open(QIODevice::WriteOnly));
    first.write("the user's own");
  }
  ASSERT_EQ(link((base + "first.png").c_str(), (base + "second.png").c_str()), 0);
  const struct {
    const char* name;
    PictureFormat format;
    const char* said;
  } cases[] = {
      {"pipe.png", PictureFormat::Png, "it is a named pipe (FIFO), not a file"},
      {"socket.svg", PictureFormat::Svg, "it is a socket, not a file"},
      {"device.pdf", PictureFormat::Pdf, "it is a device, not a file"},
      {"first.png", PictureFormat::Png, "the file has 2 names (hard links)"},
      {"second.png", PictureFormat::Pdf, "the file has 2 names (hard links)"},
  };
  const QStringList before =
      QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!device && std::string(c.name) == "device.pdf") continue;  // no device may be made here
    const Result<void> written = WriteScreenPicture(
        surface(), QString::fromStdString(base + c.name), c.format, QSize(640, 350));
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().rfind(c.said, 0), 0u) << written.error();
  }
  close(listening);
  struct stat status {};
  ASSERT_EQ(lstat((base + "pipe.png").c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  ASSERT_EQ(lstat((base + "socket.svg").c_str(), &status), 0);
  EXPECT_TRUE(S_ISSOCK(status.st_mode));
  ASSERT_EQ(lstat((base + "device.pdf").c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  if (device) {
    ASSERT_EQ(lstat((base + "null").c_str(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
  }
  struct stat first {};
  struct stat second {};
  ASSERT_EQ(stat((base + "first.png").c_str(), &first), 0);
  ASSERT_EQ(stat((base + "second.png").c_str(), &second), 0);
  EXPECT_EQ(first.st_ino, second.st_ino) << "still one file";
  EXPECT_EQ(first.st_nlink, 2u);
  QFile kept(QString::fromStdString(base + "first.png"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "the user's own");
  // No temporary file was left beside them.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
            before);
}

}  // namespace
}  // namespace vel
