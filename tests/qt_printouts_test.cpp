// SPDX-License-Identifier: GPL-3.0-or-later
// The printouts, the Information screen and the About window on the real Qt platform
// (offscreen): the chart printed to a PDF and read back, the About window's look and
// behaviour, and the command-line chart of the built program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_main_window.h"
#include "screens/chart_page.h"
#include "screens/install.h"
#include "screens/plot_screen.h"
#include "support/command_output.h"
#include "support/file_size_limit.h"
#include "support/installed_fonts.h"
#include "support/qt_app_fixture.h"
#include "support/set_dates.h"

namespace vel {
namespace {

using testing::CommandOutput;
using testing::Lines;
using testing::OnModalShown;
using testing::Settle;

// Where screenshots go to be looked at, when VELLANOR_SHOTS names a folder; empty for none.
std::string ShotPath(const char* name) {
  const QByteArray folder = qgetenv("VELLANOR_SHOTS");
  return folder.isEmpty() ? std::string() : folder.toStdString() + "/" + name;
}

class QtPrintouts : public ::testing::Test, public testing::QtAppFixture {
 protected:
  void SetUp() override { Start(); }

  static void PressOk(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Ok)->click();
  }
};

// A printout's PDF cut short by the file size limit, at its start or near its end, is never
// left: the message names the cause, the file that was there stays, no temporary file is left.
TEST_F(QtPrintouts, APdfCutShortLeavesTheOldFileAndSaysWhy) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath("chart.pdf");
  forms->SetPdfOutputForTests(pdf.toStdString());
  testing::SetDates(app->state, CalendarDate{1, 5, 1990}, CalendarDate{7, 8, 2002});
  app->SwitchScreen(Screen::Plot);
  Settle();
  // Prints, answering the printer question; gives what a failure's message box said.
  const auto print = [this] {
    QString said;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&said] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      if (box->button(QMessageBox::Cancel) != nullptr) {
        box->button(QMessageBox::Ok)->click();
        return;
      }
      said = box->text();
      box->close();
    });
    answer.start(5);
    PlotScreenOf(*app).Parts().printButton->onClick();
    return said;
  };
  ASSERT_EQ(print(), QString());
  const qint64 whole = QFileInfo(pdf).size();
  ASSERT_GT(whole, 8192);
  const QByteArray previous = "the file that was there before\n";
  for (const qint64 limit : {qint64{4096}, whole - 1}) {
    SCOPED_TRACE(limit);
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write(previous);
    old.close();
    QString said;
    {
      const testing::FileSizeLimit limited(static_cast<rlim_t>(limit));
      said = print();
    }
    EXPECT_EQ(said, "The printout could not be completed: The file " + pdf +
                        " could not be written: the file would be larger than the file size "
                        "limit allows (ulimit -f).");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), previous);
    old.close();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"chart.pdf"}));
  }
}

TEST_F(QtPrintouts, ChartPrintsToPdfWithItsColumnsIntact) {
  if (!testing::OnPath("pdftotext") || !testing::OnPath("pdfinfo")) {
    GTEST_SKIP() << "needs pdftotext and pdfinfo (poppler-utils) to read the PDF back";
  }
  if (const std::string missing = testing::MissingMappedFaces(); !missing.empty()) {
    GTEST_SKIP() << missing;
  }
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string pdf = folder.path().toStdString() + "/chart.pdf";
  forms->SetPdfOutputForTests(pdf);
  AppState& s = app->state;
  s.BirthMonth = 1, s.BirthDay = 5, s.BirthYear = 1990;
  s.StartMonth = 7, s.StartDay = 8, s.StartYear = 2002;
  app->SwitchScreen(Screen::Plot);
  Settle();
  SampleCycles(s.Cycles, s.Chart.WindowStart(), s.Chart.BirthJulian(), kPiValue);
  const OnModalShown confirm(PressOk);
  PlotScreenOf(*app).Parts().printButton->onClick();
  EXPECT_TRUE(confirm.Acted()) << "the printer question was asked";
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  EXPECT_EQ(testing::PdfPages(pdf), 1);

  // The layout text keeps the fixed pitch: each chart line reads back as printed, from the
  // same column as the heading; the legend starts 22 columns further in.
  const std::vector<std::string> read =
      Lines(CommandOutput({"pdftotext", "-layout", "-fixed", "7.2", pdf, "-"}));
  const std::vector<PrintedPiece> page =
      ChartPage(s.Cycles, {1, 5, 1990}, s.Chart.WindowStart(), "Vellanor Bio-Rhythm Chart");
  auto find = [&read](const std::string& text) -> std::pair<std::size_t, std::size_t> {
    for (std::size_t row = 0; row < read.size(); ++row) {
      const std::size_t at = read[row].find(text);
      if (at != std::string::npos) return {row, at};
    }
    return {std::string::npos, std::string::npos};
  };
  const auto heading = find(page[5].text);
  ASSERT_NE(heading.first, std::string::npos)
      << CommandOutput({"pdftotext", "-layout", "-fixed", "7.2", pdf, "-"});
  for (std::size_t i = 7; i < 57; ++i) {
    std::string expected = page[i].text;
    expected.erase(expected.find_last_not_of(' ') + 1);
    const auto at = find(expected);
    ASSERT_NE(at.first, std::string::npos) << expected;
    EXPECT_EQ(at.second, heading.second) << expected;
  }
  const auto worked = find("Jul 8    -8 +12 +12");
  ASSERT_NE(worked.first, std::string::npos);
  EXPECT_EQ(read[worked.first].substr(worked.second + 34, 1), "P");
  EXPECT_EQ(read[worked.first].substr(worked.second + 54, 1), "*");
  const auto legend = find("P-Physical   E-Emotional   I-Intellectual");
  ASSERT_NE(legend.first, std::string::npos);
  EXPECT_EQ(legend.second, heading.second + 22);
  EXPECT_NE(find("Birth Date: January 5, 1990     Start Date: July 8, 2002").first,
            std::string::npos);
}

// The information screen as the user sees it: the framed dark blue box with its shadow, the
// instruction text inside, and the whole area erased again by OK.
TEST_F(QtPrintouts, InformationScreenShowsItsBoxAndOkErasesIt) {
  app->SharedControls().informationItem->onClick();
  Settle();
  auto* text = Named("instructionText");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isVisible());
  const QImage shot = window().grab().toImage();
  if (const std::string path = ShotPath("vellanor_information.png"); !path.empty()) {
    EXPECT_TRUE(shot.save(QString::fromStdString(path)));
  }
  // The box covers cells (3, 10) to (23, 71): x 72 ... 568, y 28 ... 322; its shadow lies one
  // cell lower and further right, so an L-shaped band of it shows below and right of the box.
  const Rgb back = app->surface.BackColor();
  EXPECT_EQ(GrabbedAt(shot, 80, 200), PaletteColor(Palette::DarkBlue))
      << "inside the box, left of the text";
  EXPECT_EQ(GrabbedAt(shot, 300, 36), PaletteColor(Palette::DarkBlue))
      << "inside the box, above the text";
  EXPECT_EQ(GrabbedAt(shot, 572, 200), PaletteColor(Palette::DarkGrey))
      << "shadow right of the box";
  EXPECT_EQ(GrabbedAt(shot, 300, 330), PaletteColor(Palette::DarkGrey)) << "shadow below the box";
  EXPECT_EQ(GrabbedAt(shot, 76, 40), PaletteColor(Palette::DarkBlue));
  EXPECT_EQ(GrabbedAt(shot, 76, 330), back) << "the shadow starts a cell further right";
  EXPECT_EQ(GrabbedAt(shot, 40, 200), back) << "outside the box";
  int red = 0;  // the border, two units wide, on the box's left edge
  for (double x = 70; x <= 74; x += 0.25)
    red += GrabbedAt(shot, x, 200) == PaletteColor(Palette::Red);
  EXPECT_GT(red, 0);
  // The text box shows the instructions: dark text on a light field inside the box.
  const QPoint textOrigin = text->mapTo(&window(), QPoint(0, 0));
  int dark = 0;
  for (int x = 0; x < text->width(); ++x) {
    for (int y = 0; y < std::min(text->height(), 60); ++y) {
      const Rgb pixel = testing::PixelRgb(shot, textOrigin.x() + x, textOrigin.y() + y);
      dark += pixel.r + pixel.g + pixel.b < 200 ? 1 : 0;
    }
  }
  EXPECT_GT(dark, 20) << "the first lines of the instructions are drawn";

  auto* ok = Named<QPushButton>("instructionOkButton");
  ASSERT_NE(ok, nullptr);
  ok->click();
  Settle();
  EXPECT_EQ(app->state.ScreenMode, Screen::Main);
  EXPECT_FALSE(text->isVisible());
  const QImage after = window().grab().toImage();
  for (const auto& [x, y] : {std::pair{80.0, 200.0}, {572.0, 200.0}, {300.0, 330.0}}) {
    EXPECT_EQ(GrabbedAt(after, x, y), app->surface.BackColor()) << x << ", " << y;
  }
}

// About is modal: while it is shown, clicks on the main window's toolbar and its keys (menu
// access and F1) do nothing; OK gives the window its input back.
TEST_F(QtPrintouts, TheMainWindowIgnoresInputWhileAboutIsShown) {
  int helpCalls = 0;
  app->SetHelpContents([&helpCalls] { ++helpCalls; });
  QWindow* main = window().windowHandle();
  ASSERT_NE(main, nullptr);
  auto* toolButton = Named("toolButton_0");  // Change Dates
  ASSERT_NE(toolButton, nullptr);
  const QPoint onButton = toolButton->mapTo(&window(), toolButton->rect().center());
  bool tried = false;
  const OnModalShown tryInput([&](QWidget* about) {
    QTest::mouseClick(main, Qt::LeftButton, Qt::NoModifier, onButton);
    QTest::keyClick(main, Qt::Key_F1);
    QTest::keyClick(main, Qt::Key_V, Qt::AltModifier);
    Settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
    EXPECT_EQ(app->state.ScreenMode, Screen::Main);
    EXPECT_EQ(helpCalls, 0);
    tried = true;
    about->findChild<QPushButton*>("okButton")->click();
  });
  app->SharedControls().aboutItem->onClick();
  ASSERT_TRUE(tried);
  Settle();
  // Back to normal: F1 asks for help, the same click opens the Change Dates screen.
  // (the offscreen display has no window manager to hand the keyboard back)
  main->requestActivate();
  ASSERT_TRUE(testing::WaitFor([this] { return QApplication::activeWindow() == &window(); }));
  QTest::keyClick(main, Qt::Key_F1);
  EXPECT_EQ(helpCalls, 1);
  QTest::mouseClick(main, Qt::LeftButton, Qt::NoModifier, onButton);
  Settle();
  EXPECT_EQ(app->state.ScreenMode, Screen::ChangeDates);
}

TEST_F(QtPrintouts, AboutWindowIsFixedModalAndKeepsItsPlace) {
  QPoint firstPlace, movedTo, secondPlace;
  bool checked = false;
  {
    const OnModalShown look([&](QWidget* modal) {
      auto* about = qobject_cast<QDialog*>(modal);
      ASSERT_NE(about, nullptr);
      EXPECT_EQ(about->objectName(), "frmAbout");
      EXPECT_EQ(about->windowTitle(), "About Vellanor");
      // A close box, and no minimize or maximize box.
      EXPECT_TRUE(about->windowFlags().testFlag(Qt::WindowCloseButtonHint));
      EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
      EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
      EXPECT_EQ(about->minimumSize(), about->maximumSize());
      auto* logo = about->findChild<QLabel*>("logoPicture");
      ASSERT_NE(logo, nullptr);
      EXPECT_EQ(logo->pixmap().size(), QSize(180, 200));
      EXPECT_EQ(about->palette().color(QPalette::Window), QColor(255, 255, 0));
      auto* web = about->findChild<QPushButton*>("webSiteButton");
      ASSERT_NE(web, nullptr);
      EXPECT_EQ(web->text(), "&Visit Quintaro's Web Site");
      EXPECT_TRUE(about->rect().contains(web->geometry())) << "nothing cut off";
      if (const std::string path = ShotPath("vellanor_about.png"); !path.empty()) {
        EXPECT_TRUE(about->grab().save(QString::fromStdString(path)));
      }
      firstPlace = about->pos();
      movedTo = firstPlace + QPoint(40, 30);
      about->move(movedTo);
      about->findChild<QPushButton*>("okButton")->click();
      checked = true;
    });
    app->SharedControls().aboutItem->onClick();
  }
  ASSERT_TRUE(checked);
  const OnModalShown again([&](QWidget* modal) {
    secondPlace = modal->pos();
    modal->findChild<QPushButton*>("okButton")->click();
  });
  app->SharedControls().aboutItem->onClick();
  EXPECT_TRUE(again.Acted());
  EXPECT_EQ(secondPlace, movedTo);
  EXPECT_EQ(forms->MainWindowWidget().findChildren<QDialog*>("frmAbout").size(), 1);
}

TEST(BuiltProgram, WritesTheChartWithoutADisplay) {
  const std::string program = std::string(VELLANOR_BINARY_DIR) + "vellanor";
  if (!QFile::exists(QString::fromStdString(program))) GTEST_SKIP() << "vellanor is not built";
  testing::CommandOptions noDisplay;
  noDisplay.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  const testing::CommandResult chart = testing::RunCommand(
      {program, "--chart", "--birth", "1990-01-05", "--start", "2002-07-08"}, noDisplay);
  const std::vector<std::string> lines = Lines(chart.output);
  ASSERT_EQ(lines.size(), 57u) << chart.output;
  EXPECT_EQ(lines[6].substr(0, 28), "         Jul 8    -8 +12 +12");
  EXPECT_EQ(chart.status, 0);
  noDisplay.withErrors = true;
  const testing::CommandResult bad =
      testing::RunCommand({program, "--chart", "--birth", "1990-02-30"}, noDisplay);
  EXPECT_NE(bad.output.find("is not a real date"), std::string::npos) << bad.output;
  EXPECT_EQ(bad.status, 2) << bad.output;
}

}  // namespace
}  // namespace vel
