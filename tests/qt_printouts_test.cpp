// SPDX-License-Identifier: GPL-3.0-or-later
// The printouts, the Information screen and the About window on the real Qt platform
// (offscreen): the chart printed to a PDF and read back, the About window's look and
// behaviour, and the command-line chart of the built program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/screen_switch.h"
#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_main_window.h"
#include "screens/chart_page.h"
#include "screens/install.h"
#include "support/qt_app_fixture.h"

namespace vel {
namespace {

std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  pclose(pipe);
  return output;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Where the screenshots go, to be looked at; not part of the build.
std::string ShotPath(const char* name) {
  const QByteArray folder = qgetenv("VELLANOR_SHOTS");
  return (folder.isEmpty() ? std::string("/tmp") : folder.toStdString()) + "/" + name;
}

class QtPrintouts : public ::testing::Test, public testing::QtAppFixture {
 protected:
  void SetUp() override { Start(); }
  static void Settle() { testing::Settle(); }

  // Runs `act` once the next modal window is up (inside its event loop).
  static void WhenModalShown(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) return;
      timer->stop();
      timer->deleteLater();
      act(modal);
    });
    timer->start();
  }

  static void PressOk(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Ok)->click();
  }
};

TEST_F(QtPrintouts, ChartPrintsToPdfWithItsColumnsIntact) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string pdf = folder.path().toStdString() + "/chart.pdf";
  forms->SetPdfOutputForTests(pdf);
  AppState& s = app->state;
  s.BirthMonth = 1, s.BirthDay = 5, s.BirthYear = 1990;
  s.StartMonth = 7, s.StartDay = 8, s.StartYear = 2002;
  SwitchScreen(*app, ScreenCode::Plot);
  Settle();
  SampleCycles(s.Cycles, s.WindowStart, s.BirthJulian, s.PiValue);
  WhenModalShown(PressOk);
  app->c.plot_done[0]->onClick();
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  EXPECT_EQ(CommandOutput("pdfinfo '" + pdf + "' | grep '^Pages:' | tr -s ' '"), "Pages: 1\n");

  // The layout text keeps the fixed pitch: each chart line reads back as printed, from the
  // same column as the heading; the legend starts 22 columns further in.
  const std::vector<std::string> read =
      Lines(CommandOutput("pdftotext -layout -fixed 7.2 '" + pdf + "' -"));
  const std::vector<PrintedPiece> page =
      ChartPage(s.Cycles, {1, 5, 1990}, s.WindowStart, "Vellanor Bio-Rhythm Chart");
  auto find = [&read](const std::string& text) -> std::pair<std::size_t, std::size_t> {
    for (std::size_t row = 0; row < read.size(); ++row) {
      const std::size_t at = read[row].find(text);
      if (at != std::string::npos) return {row, at};
    }
    return {std::string::npos, std::string::npos};
  };
  const auto heading = find(page[5].text);
  ASSERT_NE(heading.first, std::string::npos)
      << CommandOutput("pdftotext -layout -fixed 7.2 '" + pdf + "' -");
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

TEST_F(QtPrintouts, InformationScreenScreenshot) {
  app->c.mnuViewBio->onClick();
  Settle();
  QWidget& window = forms->MainWindowWidget();
  const QImage shot = window.grab().toImage();
  ASSERT_TRUE(shot.save(QString::fromStdString(ShotPath("vellanor_information.png"))));
  auto* text = window.findChild<QWidget*>("instruct");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isVisible());
  auto* ok = window.findChild<QPushButton*>("instruct_done");
  ASSERT_NE(ok, nullptr);
  ok->click();
  Settle();
  EXPECT_EQ(app->state.ScreenMode, kMainScreen);
  EXPECT_FALSE(text->isVisible());
}

TEST_F(QtPrintouts, AboutWindowIsFixedModalAndKeepsItsPlace) {
  QPoint firstPlace, movedTo, secondPlace;
  bool checked = false;
  WhenModalShown([&](QWidget* modal) {
    auto* about = qobject_cast<QDialog*>(modal);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->objectName(), "frmAbout");
    EXPECT_EQ(about->windowTitle(), "About Vellanor");
    EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(about->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    auto* logo = about->findChild<QLabel*>("Image1");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->pixmap().size(), QSize(180, 200));
    EXPECT_EQ(about->palette().color(QPalette::Window), QColor(255, 255, 0));
    auto* web = about->findChild<QPushButton*>("Command2");
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->text(), "&Visit Quintaro's Web Site");
    EXPECT_TRUE(about->rect().contains(web->geometry())) << "nothing cut off";
    about->grab().save(QString::fromStdString(ShotPath("vellanor_about.png")));
    firstPlace = about->pos();
    movedTo = firstPlace + QPoint(40, 30);
    about->move(movedTo);
    // Escape does not close it: OK is the only way out.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(about, &escape);
    EXPECT_TRUE(about->isVisible());
    about->findChild<QPushButton*>("Command1")->click();
    checked = true;
  });
  app->c.mnuHelpAbout->onClick();
  ASSERT_TRUE(checked);
  WhenModalShown([&](QWidget* modal) {
    secondPlace = modal->pos();
    modal->findChild<QPushButton*>("Command1")->click();
  });
  app->c.mnuHelpAbout->onClick();
  EXPECT_EQ(secondPlace, movedTo);
  EXPECT_EQ(forms->MainWindowWidget().findChildren<QDialog*>("frmAbout").size(), 1);
}

TEST(BuiltProgram, WritesTheChartWithoutADisplay) {
  const std::string program = std::string(VELLANOR_BINARY_DIR) + "vellanor";
  if (!QFile::exists(QString::fromStdString(program))) GTEST_SKIP() << "vellanor is not built";
  const std::string base = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + program + "'";
  const std::string out =
      CommandOutput(base + " --chart --birth 1990-01-05 --start 2002-07-08; echo status $?");
  const std::vector<std::string> lines = Lines(out);
  ASSERT_EQ(lines.size(), 58u) << out;
  EXPECT_EQ(lines[6].substr(0, 28), "         Jul 8    -8 +12 +12");
  EXPECT_EQ(lines.back(), "status 0");
  const std::string bad = CommandOutput(base + " --chart --birth 1990-02-30 2>&1; echo status $?");
  EXPECT_NE(bad.find("is not a real date"), std::string::npos) << bad;
  EXPECT_NE(bad.find("status 2"), std::string::npos) << bad;
}

}  // namespace
}  // namespace vel
