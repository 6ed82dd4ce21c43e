// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt platform on the offscreen display: scroll-bar events, repaint requests, surface
// pixels, text widths, control geometry, menus, files and the printed PDF.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_print_loader.h"
#include "platform/qt/qt_surface.h"
#include "support/child_process.h"
#include "support/command_output.h"
#include "support/installed_fonts.h"
#include "support/qt_app_fixture.h"
#include "support/result_printing.h"

namespace vel {
namespace {

// The three colours the tests draw with and compare read-back pixels against; Rgb values are
// compared with == in every pixel check below.
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

using testing::CommandOutput;
using testing::Settle;

// The platform alone, without the program.
class QtPlatformTest : public ::testing::Test, public testing::QtAppFixture {
 protected:
  // Each test starts from forms made here. A test may call CreateForms again with a printer
  // choice, as the PDF-name test does, and Window() then refers to the newer forms.
  void SetUp() override { CreateForms(); }

  // Returns a reference into the current forms, so it stays valid only while those forms do.
  QtMainWindow& Window() { return forms->MainWindowWidget(); }

  // A surface of its own, shown at a known logical size.
  static std::unique_ptr<QtSurface> ShownSurface(int width, int height) {
    // With no parent the surface is a top-level widget owned only by the returned pointer. It is
    // resized and shown, then settled, so its image already has the shown size when the caller
    // reads it.
    auto surface = std::make_unique<QtSurface>(nullptr);
    surface->resize(width, height);
    surface->show();
    Settle();
    return surface;
  }
};

// x and y are pixels of the surface's image, not drawing units. With 1280 pixels across 640 units,
// for example, unit 10 across is pixel 20.
Rgb PixelAt(const QtSurface& surface, int x, int y) {
  return testing::PixelRgb(surface.Image(), x, y);
}

// A key sent straight to the scroll bar widget must reach the bar's onKeyDown exactly once, as the
// program's key code and shift state.
TEST_F(QtPlatformTest, ScrollBarKeysReachTheKeyHandler) {
  struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int key, shift;
  };
  // Return and keypad Enter both give kKeyEnter. Shift alone gives kShiftOnly, and Control gives
  // kShiftOther. Backtab, which Qt reports for Shift+Tab, comes out as Tab with kShiftOnly.
  const std::vector<KeyCase> cases = {
      {Qt::Key_Return, Qt::NoModifier, kKeyEnter, kShiftNone},
      {Qt::Key_Enter, Qt::KeypadModifier, kKeyEnter, kShiftNone},
      {Qt::Key_Return, Qt::ShiftModifier, kKeyEnter, kShiftOnly},
      {Qt::Key_Return, Qt::ControlModifier, kKeyEnter, kShiftOther},
      {Qt::Key_Tab, Qt::NoModifier, kKeyTab, kShiftNone},
      {Qt::Key_Backtab, Qt::ShiftModifier, kKeyTab, kShiftOnly},
  };
  // The widget is found by the object name passed to CreateScrollBar, so the name doubles as the
  // lookup key.
  ScrollBar& bar = Window().CreateScrollBar("dateFieldScrollBar");
  auto* widget = Window().findChild<QScrollBar*>("dateFieldScrollBar");
  ASSERT_NE(widget, nullptr);
  for (const KeyCase& keyCase : cases) {
    // A fresh list and a fresh handler on each pass keep every case separate: a key that called
    // the handler twice, or not at all, fails on its own case.
    std::vector<std::pair<int, int>> seen;
    bar.onKeyDown = [&](int key, int shift) { seen.emplace_back(key, shift); };
    // sendEvent delivers the event synchronously, so seen is already filled when the expectation
    // runs.
    QKeyEvent press(QEvent::KeyPress, keyCase.qtKey, keyCase.modifiers);
    QCoreApplication::sendEvent(widget, &press);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{keyCase.key, keyCase.shift}}))
        << "Qt key " << keyCase.qtKey;
  }
}

// With the persistent image off, the program redraws through onRepaint, and this counts when that
// happens.
TEST_F(QtPlatformTest, RepaintHandlerRunsOnShowResizeAndRequestWithPersistentImageOff) {
  // Twips are 1440 to the inch, so this places the window one inch from the left and half an inch
  // down, 7.5 by 5.625 inches in size, with a toolbar of 735 twips.
  Window().SetPlacementTwips(Place{1440, 720, 10800, 8100});
  Toolbar& toolbar = Window().GetToolbar();
  toolbar.SetHeightTwips(735);
  Surface& surface = Window().GetSurface();
  int repaints = 0;
  surface.onRepaint = [&] { ++repaints; };
  Window().show();
  Settle();
  EXPECT_EQ(repaints, 1) << "first shown";

  // Hiding the toolbar gives its height to the surface, and a new surface size must bring one more
  // repaint.
  toolbar.SetShown(false);
  Settle();
  EXPECT_EQ(repaints, 2) << "the surface grew as the toolbar went";

  // Requests are merged: both are made before the event loop runs, and the count may rise by only
  // one.
  surface.RequestRepaint();
  surface.RequestRepaint();
  Settle();
  EXPECT_EQ(repaints, 3) << "two requests before the loop ran make one repaint";

  // The surface spans 640 by 350 units, so this line runs corner to corner. Repainting the widget
  // only puts the drawn image on screen and must not call onRepaint.
  surface.DrawLine(0, 0, 639, 349, kRed);
  Window().SurfaceWidget().repaint();
  Settle();
  EXPECT_EQ(repaints, 3) << "showing the program's own drawing asks for nothing";
}

// With the persistent image on, the drawn image is kept, so onRepaint must stay silent through
// showing, resizing and explicit requests alike.
TEST_F(QtPlatformTest, PersistentImageKeepsRepaintHandlerQuietAndResizeClearsImage) {
  Window().SetPlacementTwips(Place{1440, 720, 10800, 8100});
  Window().GetToolbar().SetHeightTwips(735);
  QtSurface& surface = Window().SurfaceWidget();
  // The persistent image is switched on before the window is shown and the counter is attached
  // before show(), so the zero expected below also covers the first showing.
  surface.SetPersistentImage(true);
  int repaints = 0;
  surface.onRepaint = [&] { ++repaints; };
  Window().show();
  Settle();
  // The back colour is blue while the whole surface is painted red. Pixel (5,5) turning blue after
  // the resize therefore shows the image was cleared, not kept or scaled.
  surface.SetBackColor(kBlue);
  surface.FillRect(0, 0, 639, 349, kRed);
  const QSize before = surface.size();

  Window().GetToolbar().SetShown(false);
  surface.RequestRepaint();
  Settle();
  EXPECT_EQ(repaints, 0);
  // Asserted rather than expected: if the size had not changed, the blue-pixel check below would
  // prove nothing.
  ASSERT_NE(surface.size(), before);
  EXPECT_EQ(PixelAt(surface, 5, 5), kBlue) << "a new size starts from the back colour";
  // The image is held in device pixels: the logical size times the device pixel ratio.
  EXPECT_EQ(surface.Image().size(), surface.size() * surface.devicePixelRatio());
}

TEST_F(QtPlatformTest, DrawingLandsOnMappedDevicePixels) {
  // 1280 x 350 device pixels, whatever the pixel ratio: two pixels a unit across, one down.
  const double ratio = QtSurface(nullptr).devicePixelRatioF();
  auto surface = ShownSurface(qRound(1280 / ratio), qRound(350 / ratio));
  ASSERT_EQ(surface->Image().size(), QSize(1280, 350));
  surface->SetBackColor(kWhite);
  surface->ClearSurface();

  // Corners (19,29) and (10,20) cover units 10 to 19 across and 20 to 29 down, which is pixels 20
  // to 39 across and 20 to 29 down. Pixels (19,25), (40,25) and (30,30) lie just outside that
  // block. The current position ends at the second corner given.
  surface->FillRect(19, 29, 10, 20, kRed);  // corners in either order, both included
  EXPECT_EQ(PixelAt(*surface, 20, 20), kRed);
  EXPECT_EQ(PixelAt(*surface, 39, 29), kRed);
  EXPECT_EQ(PixelAt(*surface, 19, 25), kWhite);
  EXPECT_EQ(PixelAt(*surface, 40, 25), kWhite);
  EXPECT_EQ(PixelAt(*surface, 30, 30), kWhite);
  EXPECT_EQ(surface->CurrentX(), 10);
  EXPECT_EQ(surface->CurrentY(), 20);

  struct LineCase {
    int width;
    LineStyle style;
    int thickness;  // pixels down one column of a horizontal line
    bool gaps;
  };
  // Each line runs from unit 100 to 200 at height 200, which is pixels 200 to 400 on row 200. The
  // scan covers the 160 columns from 220 to 379, well inside both ends, and rows 190 to 209.
  const std::vector<LineCase> cases = {{1, LineStyle::Solid, 1, false},
                                       {2, LineStyle::Solid, 2, false},
                                       {1, LineStyle::Dotted, 1, true}};
  for (const LineCase& line : cases) {
    surface->ClearSurface();
    surface->SetLineWidth(line.width);
    surface->SetLineStyle(line.style);
    surface->SetCurrentPosition(100, 200);
    surface->DrawLineTo(200, 200, kBlue);
    // DrawLineTo leaves the current position at the line's end.
    EXPECT_EQ(surface->CurrentX(), 200);
    int thickness = 0;  // the thickest column of the line
    int coloured = 0;   // pixels along its top row
    for (int x = 220; x < 380; ++x) {
      int column = 0;
      for (int y = 190; y < 210; ++y) column += PixelAt(*surface, x, y) == kBlue ? 1 : 0;
      thickness = std::max(thickness, column);
      coloured += PixelAt(*surface, x, 200) == kBlue ? 1 : 0;
    }
    EXPECT_EQ(thickness, line.thickness) << "width " << line.width;
    // Every scanned column of a solid line is coloured, making 160 of them; a dotted line must
    // leave some gaps, but not all.
    EXPECT_EQ(coloured < 160, line.gaps) << "width " << line.width;
    EXPECT_GT(coloured, 0);
    // Five rows above the line must stay clear, even with the two-pixel pen.
    EXPECT_EQ(PixelAt(*surface, 300, 195), kWhite);
  }
}

// TextWidth measures in drawing units, not pixels, and PrintText draws from the current position
// and advances it.
TEST_F(QtPlatformTest, TextWidthIsInUnitsAndPrintTextMovesToItsEnd) {
  auto surface = ShownSurface(640, 350);
  surface->SetDrawingFont(FontSpec{"Arial", 12, false, false});
  // Measured while 640 logical pixels span the width, which is one pixel a unit for a 640-unit
  // surface.
  const double narrow = surface->TextWidth("Physical 23");
  // Twice the size in both directions: the same shape, so the text keeps its size in pixels.
  surface->resize(1280, 700);
  Settle();
  const double wide = surface->TextWidth("Physical 23");
  // The lower bound keeps the halving check from passing on a width that is near zero.
  EXPECT_GT(narrow, 20.0);
  EXPECT_NEAR(wide, narrow / 2, 1.0) << "the same text is half as many units wide";

  surface->SetBackColor(kWhite);
  surface->ClearSurface();
  surface->SetForeColor(kRed);
  surface->SetCurrentPosition(10, 10);
  surface->PrintText("Physical 23");
  // Only X advances, by exactly the measured width; Y stays on the same line.
  EXPECT_DOUBLE_EQ(surface->CurrentX(), 10 + wide);
  EXPECT_EQ(surface->CurrentY(), 10);
  int inked = 0;
  // Counts non-white pixels from pixel column 20, which is unit 10 at two pixels a unit, across
  // twice the text's width in units.
  for (int x = 20; x < 20 + static_cast<int>(wide * 2); ++x) {
    for (int y = 10; y < 40; ++y) inked += PixelAt(*surface, x, y) == kWhite ? 0 : 1;
  }
  EXPECT_GT(inked, 20) << "the text is drawn below and right of the current position";
  // Pixel column 15 lies left of unit 10 at this scale, so any ink there would mean the text was
  // drawn from too far left.
  EXPECT_EQ(PixelAt(*surface, 15, 20), kWhite) << "nothing left of the current position";
}

TEST_F(QtPlatformTest, ControlsFollowTheSurfaceSize) {
  // Across, 960 pixels for 640 units gives 1.5 a unit; down, 700 for 350 gives 2. The label's
  // Place{80,35,160,70} thus becomes pixels (120,70) sized 240 by 140.
  auto surface = ShownSurface(960, 700);  // 1.5 pixels a unit across, 2 down
  QtLabel label(*surface, "readoutLabel_1");
  QtButton button(*surface, "changeDatesOkButton");
  label.SetPlace(Place{80, 35, 160, 70});
  button.SetPlace(Place{320, 300, 64, 21});
  EXPECT_EQ(label.geometry(), QRect(120, 70, 240, 140));
  EXPECT_EQ(button.geometry(), QRect(480, 600, 96, 42));
  // A control stays hidden even though its surface is shown.
  EXPECT_FALSE(label.Shown()) << "controls start hidden";

  // At 640 by 350 pixels there is one pixel a unit, so geometry equals the places, and GetPlace
  // still returns the units that were set.
  surface->resize(640, 350);
  Settle();
  EXPECT_EQ(label.geometry(), QRect(80, 35, 160, 70));
  EXPECT_EQ(button.geometry(), QRect(320, 300, 64, 21));
  EXPECT_EQ(label.GetPlace(), (Place{80, 35, 160, 70}));
}

TEST_F(QtPlatformTest, AutoSizeLabelFitsItsCaption) {
  auto surface = ShownSurface(1280, 700);  // two pixels a unit each way
  QtLabel label(*surface, "toolTipLabel");
  // The place starts small, 10 by 5, so that only auto-sizing can give the width compared below.
  label.SetPlace(Place{100, 50, 10, 5});
  label.SetAutoSize(true);
  label.SetCaption("Help!");
  const Place shortPlace = label.GetPlace();
  label.SetCaption("Bio-Rhythm Information");
  const Place longPlace = label.GetPlace();
  // Auto-sizing keeps the top-left corner, (100,50) in units and (200,100) in pixels, and takes
  // the widget's size hint.
  EXPECT_EQ(longPlace.left, 100);
  EXPECT_EQ(longPlace.top, 50);
  EXPECT_GT(longPlace.width, shortPlace.width + 20);
  EXPECT_EQ(label.geometry().topLeft(), QPoint(200, 100));
  EXPECT_EQ(label.geometry().size(), label.sizeHint());
  // The width in units is the pixel width halved, at two pixels a unit.
  EXPECT_DOUBLE_EQ(longPlace.width, label.width() / 2.0);
}

TEST_F(QtPlatformTest, WindowNamesItsWidgetsAndPlacesItsOuterFrame) {
  // An index of 0 or more is appended to the name with an underscore, giving "dateFieldLabel_3"
  // and "toolButton_0"; -1 leaves the name bare.
  Window().CreateLabel("dateFieldLabel", 3);
  Window().CreateButton("changeDatesOkButton", -1);
  Window().CreateToolButton(0, Place{120, 120, 495, 495}, "calendar");
  EXPECT_NE(Window().findChild<QLabel*>("dateFieldLabel_3"), nullptr);
  EXPECT_NE(Window().findChild<QWidget*>("changeDatesOkButton"), nullptr);
  EXPECT_NE(Window().findChild<QWidget*>("toolButton_0"), nullptr);

  const Place place{1440, 720, 10800, 8100};
  Window().SetPlacementTwips(place);
  const Place reported = Window().PlacementTwips();
  // At 96 dpi a pixel is 15 twips, so a placement rounded to whole pixels may read back up to
  // about that far off.
  EXPECT_NEAR(reported.left, place.left, 15);
  EXPECT_NEAR(reported.top, place.top, 15);
  EXPECT_NEAR(reported.width, place.width, 15);
  EXPECT_NEAR(reported.height, place.height, 15);

  Window().GetToolbar().SetHeightTwips(735);
  Window().show();
  Settle();
  const Toolbar& toolbar = Window().GetToolbar();
  // The surface's pixel height over its 350 units gives pixels per unit down.
  const double unitsToPixels = Window().SurfaceWidget().height() / 350.0;
  const double dpi = Window().logicalDpiY();
  // The toolbar's height in units, turned back into pixels, must match 735 twips at the screen's
  // dpi; at 96 dpi that is 49 pixels.
  EXPECT_NEAR(toolbar.HeightUnits() * unitsToPixels, 735 * dpi / 1440, 1.0);
  // The toolbar's top is reported in surface units, one full toolbar height above the surface's
  // zero.
  EXPECT_EQ(toolbar.Top(), -toolbar.HeightUnits());
}

TEST_F(QtPlatformTest, ToolbarButtonsSitAtTheirTwipsPlacesAndReportPointerAndClicks) {
  ToolButton& button = Window().CreateToolButton(3, Place{2040, 120, 495, 495}, "help");
  Control& label = Window().CreateLabel("toolTipLabel", -1);
  Control& done = Window().CreateButton("plotOkButton", -1);
  Window().GetToolbar().SetHeightTwips(735);
  Window().show();
  Settle();
  auto* buttonWidget = Window().findChild<QWidget*>("toolButton_3");
  ASSERT_NE(buttonWidget, nullptr);
  // Pixels per twip from the screen's dpi. At 96 dpi, for example, the button at 2040, 120 twips
  // sits at pixel 136, 8 and is 33 pixels square.
  const double pixelsPerTwip = Window().logicalDpiX() / 1440.0;
  EXPECT_EQ(buttonWidget->geometry(),
            QRect(qRound(2040 * pixelsPerTwip), qRound(120 * pixelsPerTwip),
                  qRound(495 * pixelsPerTwip), qRound(495 * pixelsPerTwip)));
  // Tool buttons are children of the widget named "Toolbar", so their places are relative to it.
  EXPECT_EQ(buttonWidget->parentWidget(), Window().findChild<QWidget*>("Toolbar"));

  int buttonMoves = 0, toolbarMoves = 0, surfaceMoves = 0;
  button.onPointerMove = [&] { ++buttonMoves; };
  Window().GetToolbar().onPointerMove = [&] { ++toolbarMoves; };
  Window().GetSurface().onPointerMove = [&] { ++surfaceMoves; };
  struct MoveCase {
    QWidget* widget;
    const int* counter;
  };
  // Pointers to the counters let one loop check that each widget's move lands on its own handler.
  const std::vector<MoveCase> moves = {{buttonWidget, &buttonMoves},
                                       {Window().findChild<QWidget*>("Toolbar"), &toolbarMoves},
                                       {&Window().SurfaceWidget(), &surfaceMoves}};
  for (const MoveCase& move : moves) {
    const int before = *move.counter;
    QMouseEvent event(QEvent::MouseMove, QPointF(2, 2), move.widget->mapToGlobal(QPointF(2, 2)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(move.widget, &event);
    EXPECT_EQ(*move.counter, before + 1) << move.widget->objectName().toStdString();
  }
  // A total of three means no single move was counted twice, for instance by a button's move also
  // reaching the toolbar handler beneath it.
  EXPECT_EQ(buttonMoves + toolbarMoves + surfaceMoves, 3) << "each move reaches one handler";

  int clicks = 0;
  // Weights of 1, 10 and 100 make the sum show which handlers ran and how often: 111 only if each
  // ran exactly once.
  button.onClick = [&] { clicks += 1; };
  done.onClick = [&] { clicks += 10; };
  label.onClick = [&] { clicks += 100; };
  static_cast<QAbstractButton*>(buttonWidget)->click();
  Window().findChild<QPushButton*>("plotOkButton")->click();
  auto* labelWidget = Window().findChild<QLabel*>("toolTipLabel");
  // The label is clicked by a mouse release rather than click(), and the resize gives it a size
  // that holds the point (5,5).
  labelWidget->resize(40, 20);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                      labelWidget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(labelWidget, &release);
  EXPECT_EQ(clicks, 111);
}

TEST_F(QtPlatformTest, HelpShowsAReadablePageInItsOwnWindow) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string page = folder.path().toStdString() + "/help.html";
  ASSERT_TRUE(
      forms->Files().WriteFileAtomically(page, "<html><body><h1>Contents</h1></body></html>").ok());
  // A page that does not exist is refused with false.
  EXPECT_FALSE(forms->ShowHelp(folder.path().toStdString() + "/missing.html"));
  ASSERT_TRUE(forms->ShowHelp(page));
  // Showing the same page a second time must still succeed; the count below then checks that only
  // one viewer window is visible.
  ASSERT_TRUE(forms->ShowHelp(page)) << "the window is reused";
  int viewers = 0;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* browser = window->findChild<QTextBrowser*>("helpBrowser");
    // Only visible top-level windows holding a "helpBrowser" count, so hidden windows left from
    // earlier showings are skipped.
    if (browser == nullptr || !window->isVisible()) continue;
    ++viewers;
    EXPECT_TRUE(browser->toPlainText().contains("Contents"));
    EXPECT_FALSE(window->isModal());
  }
  EXPECT_EQ(viewers, 1);
}

// Should a read of a FIFO block after all, this opens the FIFO for writing and closes it again
// and again once the hang limit has passed, so that each read ends (with nothing) and the test
// fails instead of hanging; a test that is done first ends it at once.
class FifoHangGuard {
 public:
  // The guard thread holds the lock except while waiting. Each wait that ends without finished_
  // opens the FIFO for writing without blocking, which lets a reader blocked in open() go on and,
  // once the writer closes, read end of file. With no reader, a non-blocking open for writing
  // fails and nothing happens.
  explicit FifoHangGuard(std::string fifo)
      : thread_([this, fifo = std::move(fifo)] {
          std::unique_lock<std::mutex> lock(mutex_);
          auto wait =
              std::chrono::duration_cast<std::chrono::milliseconds>(testing::kChildHangLimit);
          while (!done_.wait_for(lock, wait, [this] { return finished_; })) {
            const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) close(writer);
            // After the first firing the thread fires every 50 ms, so any read of the FIFO that
            // starts later is freed quickly too.
            wait = std::chrono::milliseconds(50);  // past the limit: free every later read too
          }
        }) {}
  FifoHangGuard(const FifoHangGuard&) = delete;
  FifoHangGuard& operator=(const FifoHangGuard&) = delete;
  // finished_ is set under the lock so that the waiting thread cannot miss it between its check
  // and its wait; the thread is joined before the members it uses are destroyed.
  ~FifoHangGuard() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
    }
    done_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  // Declared last, so the mutex, condition and flag already exist when the thread starts in the
  // constructor.
  std::thread thread_;
};

// A FIFO at the help page's place is refused by the viewer at once: it is never opened for a
// read that would wait for a writer.
TEST_F(QtPlatformTest, HelpViewerRefusesAFifoWithoutWaiting) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string fifo = folder.path().toStdString() + "/help.html";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The guard must exist before ShowHelp, so that a blocking open ends in a failure instead of a
  // hang.
  const FifoHangGuard guard(fifo);
  EXPECT_FALSE(forms->ShowHelp(fifo));
  for (QWidget* window : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(window->objectName() == "helpViewer" && window->isVisible());
  }
}

// The same from the user's side: F1 in a portable copy whose help.html is a FIFO says so in a
// message, and the window goes on.
TEST_F(QtPlatformTest, F1WithAFifoForTheHelpPageSaysSoAndTheWindowGoesOn) {
  // The help page in the fixture's app folder is replaced by a FIFO before Start(), and the guard
  // is in place before F1 is pressed.
  const std::string fifo = AppFile("help.html");
  ASSERT_TRUE(QFile::remove(QString::fromStdString(fifo)));
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const FifoHangGuard guard(fifo);
  Start();
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  QString said;
  // Records the message box's text and answers it with OK. The ASSERT inside ends only this
  // callback, so a missing box is reported there, and Acted() is what the wait below watches.
  const testing::OnModalShown answer([&said](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    said = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  QTest::keyClick(Window().windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(testing::WaitFor([&answer] { return answer.Acted(); }));
  Settle();
  // The message names the path and says why it was not read, without a read ever having been
  // tried.
  EXPECT_EQ(said.toStdString(), "The help page " + fifo +
                                    " could not be opened: it is not a regular file (a pipe, a "
                                    "device, a socket or a broken link), so it is not read.");
  for (QWidget* window : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(window->objectName() == "helpViewer" && window->isVisible());
  }
  // The window still takes the keys: F1 again says it again.
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  // The second answer only closes the box; arriving at all shows that the window still handles F1
  // after the first message.
  const testing::OnModalShown again([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Ok)->click();
  });
  QTest::keyClick(Window().windowHandle(), Qt::Key_F1);
  EXPECT_TRUE(testing::WaitFor([&again] { return again.Acted(); }));
  Settle();
}

// ShowMessage returns Ok only when the OK button itself is clicked. Closing or rejecting the box
// gives Cancel, and a Retry box gives Retry only through its Retry button or its Alt+R mnemonic.
TEST_F(QtPlatformTest, MessageAnswersOkOnlyThroughItsOkButton) {
  struct MessageCase {
    const char* how;
    MessageButtons buttons;
    void (*answer)(QMessageBox&);
    MessageResult result;
  };
  const std::vector<MessageCase> cases = {
      {"OK of an OK box", MessageButtons::Ok,
       [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); }, MessageResult::Ok},
      {"OK", MessageButtons::OkCancel,
       [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); }, MessageResult::Ok},
      {"Cancel", MessageButtons::OkCancel,
       [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); }, MessageResult::Cancel},
      {"closed", MessageButtons::OkCancel, [](QMessageBox& box) { box.close(); },
       MessageResult::Cancel},
      {"rejected", MessageButtons::OkCancel, [](QMessageBox& box) { box.reject(); },
       MessageResult::Cancel},
      {"Retry", MessageButtons::RetryCancel,
       [](QMessageBox& box) { box.button(QMessageBox::Retry)->click(); }, MessageResult::Retry},
      {"Cancel of a Retry box", MessageButtons::RetryCancel,
       [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); }, MessageResult::Cancel},
      {"a Retry box closed", MessageButtons::RetryCancel, [](QMessageBox& box) { box.close(); },
       MessageResult::Cancel},
      // Retry has its Alt key, as every button of the program's; Cancel is on Escape.
      {"Alt+R", MessageButtons::RetryCancel,
       [](QMessageBox& box) {
         box.activateWindow();  // as the window system gives a new box the keys
         EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
         QTest::keyClick(&box, Qt::Key_R, Qt::AltModifier);
         // The mnemonic clicks the button as a click one sees, a moment later; a key that did
         // nothing leaves the box up, and it is then closed (Cancel) rather than left hanging.
         if (!QTest::qWaitFor([&box] { return !box.isVisible(); })) box.reject();
       },
       MessageResult::Retry},
      {"Escape of a Retry box", MessageButtons::RetryCancel,
       [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, MessageResult::Cancel},
  };
  // Each case gets its own modal answer; the answer also records the title and icon, which are
  // checked for every kind of box.
  for (const MessageCase& message : cases) {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const testing::OnModalShown answer([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      icon = box->icon();
      message.answer(*box);
    });
    EXPECT_EQ(
        forms->ShowMessage("Printer ready?", message.buttons, MessageIcon::Exclamation, "Print"),
        message.result)
        << message.how;
    EXPECT_EQ(title, "Print");
    // MessageIcon::Exclamation is shown as Qt's Warning icon.
    EXPECT_EQ(icon, QMessageBox::Warning);
  }
}

TEST_F(QtPlatformTest, HiddenMenuHidesTheBarAndSilencesItsShortcut) {
  // An empty parent name makes a top-level menu; the last argument is the shortcut, so Contents is
  // bound to F1 under Help.
  MenuItem& view = Window().CreateMenuItem("viewMenu", -1, "", "&View", "");
  MenuItem& help = Window().CreateMenuItem("helpMenu", -1, "", "&Help", "");
  MenuItem& contents =
      Window().CreateMenuItem("helpContentsItem", -1, "helpMenu", "&Contents", "F1");
  int clicks = 0;
  contents.onClick = [&] { ++clicks; };
  auto* action = Window().findChild<QAction*>("helpContentsItem");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F1));

  action->trigger();
  EXPECT_EQ(clicks, 1);
  // With its menu hidden, the item's action triggers without reaching onClick, which keeps F1 from
  // acting through a menu the user cannot see.
  help.SetShown(false);
  action->trigger();
  EXPECT_EQ(clicks, 1) << "its menu is hidden";
  EXPECT_FALSE(Window().menuBar()->isHidden()) << "View is still shown";
  view.SetShown(false);
  // The bar hides only once every top-level menu is hidden, and showing any one of them brings it
  // back.
  EXPECT_TRUE(Window().menuBar()->isHidden());
  help.SetShown(true);
  EXPECT_FALSE(Window().menuBar()->isHidden());
}

TEST_F(QtPlatformTest, TimerRunsOnlyEnabledWithAnInterval) {
  Timer& timer = Window().CreateTimer("toolTipTimer");
  auto* qtTimer = Window().findChild<QTimer*>("toolTipTimer");
  ASSERT_NE(qtTimer, nullptr);
  // Enabling alone does not start the timer; it runs only once it is enabled and has an interval,
  // in either order.
  timer.SetEnabled(true);
  EXPECT_FALSE(qtTimer->isActive()) << "no interval yet";
  timer.SetInterval(1000);
  EXPECT_TRUE(qtTimer->isActive());
  EXPECT_EQ(qtTimer->interval(), 1000);
  // Never before its interval: a coarse timer may tick a twentieth of it early.
  EXPECT_EQ(qtTimer->timerType(), Qt::PreciseTimer);
  timer.SetEnabled(false);
  EXPECT_FALSE(qtTimer->isActive());
  EXPECT_FALSE(timer.Enabled());
}

TEST_F(QtPlatformTest, BusyPointerIsSetOnceAndRestored) {
  // Qt's override cursors form a stack. Setting busy twice must push only once, or the single
  // restore below would leave the wait cursor in place.
  Window().SetBusyPointer(true);
  Window().SetBusyPointer(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Window().SetBusyPointer(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(QtPlatformTest, FoldersEndInASeparator) {
  // Forms built without the fixture's folder report the executable's own folder, while the
  // fixture's forms report its app folder with a trailing slash.
  EXPECT_EQ(QtForms(*qApp).Files().ApplicationFolder(), VELLANOR_BINARY_DIR)
      << "the executable's own";
  EXPECT_EQ(forms->Files().ApplicationFolder(), appFolder.path().toStdString() + "/");
  const std::string config = forms->Files().ConfigFolder();
  ASSERT_FALSE(config.empty());
  EXPECT_EQ(config.back(), '/');
}

TEST_F(QtPlatformTest, FilesWriteAtomicallyReadBackAndKeepCopies) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string base = folder.path().toStdString() + "/";
  const std::string settings = base + "config/vellanor/bio.ini";
  // The length constructor keeps all 24 bytes, the embedded NUL and "binary" after it included, so
  // a read that stopped at the NUL would not match.
  const std::string text("1,5,1970\r\n0,0,0\r\n\0binary", 24);

  // The settings path lies under folders that do not yet exist, and the write must create them.
  EXPECT_TRUE(forms->Files().WriteFileAtomically(settings, text).ok());
  EXPECT_EQ(forms->Files().ReadFile(settings), text);
  EXPECT_TRUE(forms->Files().WriteFileAtomically(settings, "2,6,1980\r\n").ok());
  EXPECT_EQ(forms->Files().ReadFile(settings), "2,6,1980\r\n");
  EXPECT_TRUE(forms->Files().FileExists(settings));
  EXPECT_FALSE(forms->Files().ReadFile(base + "missing.ini").ok());
  // The parent "folder" here is a file, so the write fails.
  EXPECT_FALSE(forms->Files().WriteFileAtomically(settings + "/inside-a-file", "x").ok());

  const std::string old = base + "old.ini";
  EXPECT_TRUE(forms->Files().WriteFileAtomically(old, "old").ok());
  // KeepCopy refuses an existing destination, and the destination keeps its contents.
  EXPECT_FALSE(forms->Files().KeepCopy(old, settings).ok()) << "never replaces an existing file";
  EXPECT_EQ(forms->Files().ReadFile(settings), "2,6,1980\r\n");
  EXPECT_TRUE(forms->Files().KeepCopy(old, base + "kept.ini").ok());
  EXPECT_EQ(forms->Files().ReadFile(base + "kept.ini"), "old");
  // KeepCopy copies; the source stays in place.
  EXPECT_TRUE(forms->Files().FileExists(old));
  // Only files are removed; the created config folders remain, but the Files listing below ignores
  // folders.
  for (const char* name : {"kept.ini", "old.ini"}) {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(base + name)));
  }

  EXPECT_TRUE(forms->Files().FolderWritable(base));
  EXPECT_FALSE(forms->Files().FolderWritable(base + "no/such/folder"));
  // Listing only files shows that FolderWritable left no probe file behind.
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty())
      << "the writability probe leaves nothing behind";
}

// One word of the printout: page counts from 0, and left and top are the word box's xMin and yMin,
// in points.
struct PrintedWord {
  int page;
  std::string text;
  double left, top;  // points
};

// The words of a PDF with their places, as poppler's pdftotext reads them back.
std::vector<PrintedWord> ReadPrintedWords(const std::string& pdf) {
  // With "-", pdftotext writes its bbox HTML to standard output, and CommandOutput captures that
  // text.
  const QString boxes = QString::fromStdString(CommandOutput({"pdftotext", "-bbox", pdf, "-"}));
  // The alternation matches either the start of a page element or a whole word element, capturing
  // xMin, yMin and the word's text.
  static const QRegularExpression item(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
  std::vector<PrintedWord> words;
  // Starts at -1 so the first page element makes it 0; each word takes the page of the last page
  // element seen before it.
  int page = -1;
  for (auto match = item.globalMatch(boxes); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    if (found.captured(0).startsWith("<page")) {
      ++page;
    } else {
      words.push_back(PrintedWord{page, found.captured(3).toStdString(),
                                  found.captured(1).toDouble(), found.captured(2).toDouble()});
    }
  }
  return words;
}

TEST_F(QtPlatformTest, PrinterWritesColumnsAndPagesToPdf) {
  if (!testing::OnPath("pdftotext") || !testing::OnPath("pdfinfo")) {
    GTEST_SKIP() << "needs pdftotext and pdfinfo (poppler-utils) to read the PDF back";
  }
  // A non-empty string names fonts that are missing, and the test is skipped with that text.
  if (const std::string missing = testing::MissingMappedFaces(); !missing.empty()) {
    GTEST_SKIP() << missing;
  }
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string pdf = folder.path().toStdString() + "/chart.pdf";
  forms->SetPdfOutputForTests(pdf);
  Printer& printer = forms->GetPrinter();
  printer.SetFont(FontSpec{"Courier New", 12, false, false});
  printer.PrintLine("Chart", 1);
  // The false leaves the line open, so "Right" goes on the same printed line.
  printer.PrintLine("Left", 1, false);
  printer.PrintLine("Right", 30);
  printer.NewPage();
  printer.PrintLine("Second", 5);
  // A page break with nothing after it must not leave a blank third page.
  printer.NewPage();  // ending here adds no empty page
  EXPECT_EQ(printer.EndDocument(), PrintOutcome(PrintEnd::Written));

  const Result<std::string> bytes = forms->Files().ReadFile(pdf);
  ASSERT_TRUE(bytes.ok());
  EXPECT_EQ(bytes.value().substr(0, 4), "%PDF");
  const std::vector<PrintedWord> words = ReadPrintedWords(pdf);
  ASSERT_EQ(words.size(), 4u) << "pdftotext (poppler-utils) reads the printout back";
  const PrintedWord &chart = words[0], &left = words[1], &right = words[2], &second = words[3];
  EXPECT_EQ(chart.text + left.text + right.text + second.text, "ChartLeftRightSecond");
  // Courier New 12 is 7.2 points a character: column c starts (c - 1) widths in.
  constexpr double kCharacter = 7.2;
  EXPECT_NEAR(left.left, chart.left, 0.5);
  EXPECT_NEAR(right.left - left.left, 29 * kCharacter, 1.0);
  EXPECT_NEAR(second.left - left.left, 4 * kCharacter, 1.0);
  EXPECT_NEAR(right.top, left.top, 0.5) << "an open line continues on the same printed line";
  // "Left" starts the line after "Chart", more than 10 points lower.
  EXPECT_GT(left.top, chart.top + 10);
  EXPECT_EQ(right.page, 0);
  EXPECT_EQ(second.page, 1);
  EXPECT_EQ(testing::PdfPages(pdf), 2);
}

TEST_F(QtPlatformTest, PrintoutWithoutPrinterAsksForPdfNameAndCancelDropsTheDocument) {
  if (!testing::OnPath("pdftotext") || !testing::OnPath("pdfinfo")) {
    GTEST_SKIP() << "needs pdftotext and pdfinfo (poppler-utils) to read the PDF back";
  }
  // The forms are rebuilt with no printer, so ending a document must ask for a PDF file name.
  CreateForms(PrinterChoice::None);  // a desktop without printers, whatever this one has
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  bool asked = false;
  const testing::OnModalShown cancel([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << "the file dialog asks for the PDF's name";
    asked = true;
    dialog->reject();
  });
  Printer& printer = forms->GetPrinter();
  printer.PrintLine("Chart", 1);
  // Rejecting the file dialog ends the document as Cancelled, not as an error.
  EXPECT_EQ(printer.EndDocument(), PrintOutcome(PrintEnd::Cancelled));
  EXPECT_TRUE(asked);

  // The cancelled lines are gone: the next document holds only its own.
  const std::string pdf = folder.path().toStdString() + "/next.pdf";
  forms->SetPdfOutputForTests(pdf);
  // Printed after the cancel; a leftover "Chart" would make two words.
  printer.PrintLine("Next", 1);
  EXPECT_EQ(printer.EndDocument(), PrintOutcome(PrintEnd::Written));
  const std::vector<PrintedWord> words = ReadPrintedWords(pdf);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].text, "Next");
}

// Without its module the printer prints nothing and every document fails with a message that
// names the module; the program runs on.
TEST_F(QtPlatformTest, PrintingWithoutItsModuleFailsWithAMessageThatNamesIt) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath("chart.pdf");
  // The module path points into an empty folder, so no module file exists.
  QtPrintLoader printer({}, PrinterChoice::None, folder.filePath("vellanor-printing.so"));
  printer.SetPdfOutput(pdf);
  printer.PrintLine("Chart", 1);
  printer.NewPage();
  const PrintOutcome outcome = printer.EndDocument();
  ASSERT_FALSE(outcome.ok());
  // rfind at position 0 returns 0 only when the error begins with that prefix.
  EXPECT_EQ(outcome.error().rfind("Printing is not available: ", 0), 0u) << outcome.error();
  EXPECT_NE(outcome.error().find("vellanor-printing.so"), std::string::npos) << outcome.error();
  // A failed document must leave no PDF behind.
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

// A module that is cut short, no library, or another library is refused with a message that says
// so, before anything of it runs; a whole module put in place afterwards prints.
TEST_F(QtPlatformTest, ADamagedOrForeignPrintingModuleIsRefusedAndAWholeOneLaterPrints) {
  QFile real(QStringLiteral(VELLANOR_BINARY_DIR "vellanor-printing.so"));
  ASSERT_TRUE(real.open(QIODevice::ReadOnly));
  const QByteArray whole = real.readAll();
  QFile zlib(QFileInfo(QStringLiteral("/lib/x86_64-linux-gnu/libz.so.1")).canonicalFilePath());
  ASSERT_TRUE(zlib.open(QIODevice::ReadOnly));
  struct Case {
    const char* what;
    QByteArray content;
    const char* said;
  };
  // The first 20480 bytes of the real module, a line of text, and an unrelated library; each case
  // has its own expected wording after the module's path.
  const Case cases[] = {
      {"cut short", whole.left(20480), "is damaged: it is shorter than it says."},
      {"text", "not a library\n", "is not a library."},
      {"another library", zlib.readAll(), "is not Vellanor's printing module."},
  };
  for (const Case& c : cases) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString module = folder.filePath("vellanor-printing.so");
    const QString pdf = folder.filePath("chart.pdf");
    QFile file(module);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.content);
    file.close();
    // Each case writes its file at the module path before the loader is made, so the loader meets
    // the damaged file at the first EndDocument.
    QtPrintLoader printer({}, PrinterChoice::None, module);
    printer.SetPdfOutput(pdf);
    printer.PrintLine("Chart", 1);
    const PrintOutcome outcome = printer.EndDocument();
    ASSERT_FALSE(outcome.ok()) << c.what;
    EXPECT_EQ(outcome.error(), "Printing is not available: " + module.toStdString() + " " + c.said)
        << c.what;
    EXPECT_FALSE(QFileInfo::exists(pdf)) << c.what;
    // The unrelated library was loaded and stays mapped, so its file is not replaced for a second
    // try.
    if (std::string(c.what) == "another library") continue;  // that one stays mapped
    ASSERT_TRUE(QFile::remove(module));
    // The same loader then meets a whole copy of the module, so a refused module is looked at
    // again for a later document.
    ASSERT_TRUE(real.copy(module)) << c.what;
    printer.PrintLine("Chart", 1);
    EXPECT_EQ(printer.EndDocument(), PrintOutcome(PrintEnd::Written)) << c.what;
    EXPECT_TRUE(QFileInfo::exists(pdf)) << c.what;
  }
}

// How far into the file the system's loader maps the module at path: the end of its last
// loaded segment, as the loader itself reports it for the loaded module.
std::size_t LoadedExtentOf(const std::string& path) {
  // RTLD_NOW resolves every symbol up front. A file that cannot be loaded gives 0, which the
  // caller's check then rejects, with dlerror's reason.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return 0;
  struct Search {
    std::string path;
    std::size_t end = 0;
  } search{path};
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto* found = static_cast<Search*>(data);
        // Objects are matched by exact name, so the caller passes the canonical path, which is the
        // form the loader reports here.
        if (found->path != info->dlpi_name) return 0;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const auto& segment = info->dlpi_phdr[i];
          if (segment.p_type == PT_LOAD) {
            // A loaded segment maps file bytes from p_offset up to p_offset + p_filesz. For
            // segments at offset 0 of size 0x1000 and at 0x3000 of size 0x500, for example, the
            // extent is 0x3500.
            found->end = std::max<std::size_t>(found->end, segment.p_offset + segment.p_filesz);
          }
        }
        // Returning 1 stops the walk once the module has been found.
        return 1;
      },
      &search);
  dlclose(handle);
  return search.end;
}

// Whatever stands where the printing module should be, printing says what is wrong with it and
// the program runs on; only a module whose every loaded byte is there prints. Each case prints
// in a child process, so that a file that would crash the program fails the case, not the tests.
TEST(PrintingModuleFiles, EachDamagedOrForeignFileIsSaidThroughThePrinterWithoutACrash) {
  // The module is written from a byte array, and each case runs the printer in its own child
  // process.
  const std::string real = VELLANOR_BINARY_DIR "vellanor-printing.so";
  QFile realFile(QString::fromStdString(real));
  ASSERT_TRUE(realFile.open(QIODevice::ReadOnly));
  const QByteArray whole = realFile.readAll();
  // The byte count of the real module that the loader maps; the cuts below are measured against
  // it.
  const std::size_t loaded = LoadedExtentOf(QFileInfo(realFile).canonicalFilePath().toStdString());
  ASSERT_GT(loaded, 4096u) << dlerror();
  ASSERT_LE(loaded, static_cast<std::size_t>(whole.size()));
  const auto cut = [&whole](std::size_t size) { return whole.left(static_cast<qsizetype>(size)); };
  // Libraries that are not ours: the C library, and a Qt plugin of another kind.
  Dl_info libc{};
  // The file that holds fputs is the C library, found through dladdr.
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&std::fputs), &libc), 0);
  QFile foreign(QFileInfo(libc.dli_fname).canonicalFilePath());
  ASSERT_TRUE(foreign.open(QIODevice::ReadOnly)) << libc.dli_fname;
  QFile plugin(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqoffscreen.so");
  ASSERT_TRUE(plugin.open(QIODevice::ReadOnly)) << plugin.fileName().toStdString();
  const char* damaged = "is damaged: it is shorter than it says.";
  const char* foreignModule = "is not Vellanor's printing module.";
  const struct {
    const char* what;
    QByteArray content;
    // A file cut one byte short of its loaded extent already misses a mapped byte and is refused,
    // whereas a cut past that extent still prints.
    const char* said;  // empty: it prints
  } cases[] = {
      {"empty", {}, "is not a library."},
      {"text", "not a library\n", "is not a library."},
      {"cut in its ELF header", cut(16), damaged},
      {"cut in its program headers", cut(100), damaged},
      {"cut halfway through what it loads", cut(loaded / 2), damaged},
      {"cut in the last bytes it loads", cut(loaded - 8), damaged},
      {"cut by its last loaded byte", cut(loaded - 1), damaged},
      {"another library", foreign.readAll(), foreignModule},
      {"a Qt plugin of another kind", plugin.readAll(), foreignModule},
      // What lies past the loaded part (the section table, symbols, debugging information) is
      // never mapped: a module cut there is whole for the loader.
      {"cut in its last byte, past what it loads", cut(whole.size() - 1), ""},
      {"whole", whole, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString module = folder.filePath("vellanor-printing.so");
    const QString pdf = folder.filePath("chart.pdf");
    QFile file(module);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(c.content), c.content.size());
    file.close();
    testing::ChildOptions options;
    // The child takes the module path and the PDF path; watchOutput lets AllText return everything
    // it said.
    options.args = {module.toStdString(), pdf.toStdString()};
    options.watchOutput = true;
    testing::ChildProcess printing(VELLANOR_BINARY_DIR "module_printer", options);
    const std::optional<int> status = printing.Wait();
    const std::string said = printing.AllText();
    // An empty expected message marks a case that must print: exit status 0, "done", and a PDF.
    // Any other case must exit with 1, say the refusal once and write no PDF.
    if (*c.said == '\0') {
      EXPECT_TRUE(testing::EndedWith(status, 0)) << said;
      EXPECT_EQ(said, "done\n");
      EXPECT_TRUE(QFileInfo::exists(pdf));
    } else {
      EXPECT_TRUE(testing::EndedWith(status, 1)) << said;
      EXPECT_EQ(said,
                "failed: Printing is not available: " + module.toStdString() + " " + c.said + "\n");
      EXPECT_FALSE(QFileInfo::exists(pdf));
    }
  }
}

// A dotted line on the window's picture has the very pixels Qt's own drawing of it has (as on a
// printed or saved picture, which is drawn straight): each shape drawn first and again elsewhere,
// across and along whole pixels, in pens of odd and even widths and in two colours.
TEST_F(QtPlatformTest, DottedLinesHaveThePixelsOfQtsOwnDrawing) {
  // 961 pixels over 640 units and 527 over 350 give just over 1.5 pixels a unit each way, so lines
  // fall on part pixels as well as whole ones.
  auto surface = ShownSurface(961, 527);  // about 1.5 pixels a unit each way
  const auto draw = [&surface] {
    surface->SetLineStyle(LineStyle::Dotted);
    for (int width : {1, 2}) {
      surface->SetLineWidth(width);
      // Shifts of 7 and 7.3 units move a shape by whole and by part pixels at this scale, and
      // 101.6 moves it far along; each is drawn in both colours and both pen widths.
      for (double shift : {0.0, 7.0, 7.3, 101.6}) {
        for (Rgb colour : {kRed, kBlue}) {
          surface->DrawLine(37 + shift, 188, 606, 188, colour);          // the zero line's shape
          surface->DrawLine(40 + shift, 20, 40 + shift, 300, colour);    // the marker's
          surface->DrawLine(10 + shift, 10, 200 + shift, 90.5, colour);  // a slanting one
        }
      }
    }
    // Solid one-unit drawing is restored so that the settings do not carry into later drawing on
    // this surface.
    surface->SetLineStyle(LineStyle::Solid);
    surface->SetLineWidth(1);
  };
  // The same drawing serves both as the repaint handler and, called directly below, as the
  // surface's own drawing.
  surface->onRepaint = draw;
  surface->ClearSurface();
  draw();
  // An image of the same size and format, drawn through RepaintOnto with the surface's repaint
  // drawing.
  QImage straight(surface->Image().size(), surface->Image().format());
  QPainter painter(&straight);
  surface->RepaintOnto(painter, straight.size());
  painter.end();
  // The handler is dropped once the straight image is made.
  surface->onRepaint = nullptr;
  ASSERT_EQ(surface->Image().size(), QSize(961, 527));
  // The two images must be equal pixel for pixel.
  EXPECT_EQ(surface->Image(), straight);
}

}  // namespace
}  // namespace vel
