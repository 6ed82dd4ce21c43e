// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the program shows fits its box on every common screen shape (5:4, 4:3, 16:10,
// 16:9, 21:9, and a small 4:3 one) at pixel ratios 1, 1.25, 1.5 and 2: the texts drawn on the
// surface against the room the drawing leaves them, across and down, and every caption and label on
// every screen and in the About window. Every dialog (the file dialogs, the printout's PDF
// question, About, Help and the message boxes) opens inside the screen's free area with its
// buttons shown. A program has one screen for its whole run, so each shape and ratio runs this
// test program again, as a child, on an offscreen screen of that kind.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/qt/qt_chart_menu.h"
#include "screens/change_dates.h"
#include "screens/plot_screen.h"
#include "support/command_output.h"
#include "support/installed_fonts.h"
#include "support/program_text_fit.h"
#include "support/qt_app_fixture.h"
#include "support/set_dates.h"

namespace vel {
namespace {

// The texts on the screen this process runs on; the parent below reads the first line.
class QtTextFitOnThisScreen : public ::testing::Test, public testing::QtAppFixture {};

TEST_F(QtTextFitOnThisScreen, EveryTextFitsItsBox) {
  if (const std::string missing = testing::MissingMappedFaces(); !missing.empty()) {
    GTEST_SKIP() << missing;
  }
  AddTranslations();
  Start();
  const QScreen* screen = window().screen();
  ASSERT_NE(screen, nullptr);
  std::printf("screen %dx%d ratio %g language %s\n", screen->geometry().width(),
              screen->geometry().height(), window().devicePixelRatioF(),
              forms->Texts().Language().c_str());
  std::fflush(stdout);
  for (const std::string& misfit : testing::AllTextMisfits(*this)) ADD_FAILURE() << misfit;
  EXPECT_EQ(app->state.ScreenMode, Screen::Main);
}

// Labels that stand in one row, or in one role in several rows, show their texts in one size,
// and each text still fits its box: what differs or does not fit, one line each.
std::vector<std::string> RowMisfits(QtMainWindow& window, const char* name, int count,
                                    const std::string& when) {
  std::vector<std::string> misfits;
  std::vector<const QLabel*> labels;
  for (int i = 0; i < count; ++i) {
    const auto* label = window.findChild<QLabel*>(QString("%1_%2").arg(name).arg(i));
    if (label == nullptr) return {when + ": no label " + name + "_" + std::to_string(i)};
    labels.push_back(label);
  }
  const auto shown = [](const QLabel& label) {
    return label.objectName().toStdString() + " \"" + label.text().toStdString() + "\" in " +
           std::to_string(label.font().pointSizeF()) + " points";
  };
  for (const QLabel* label : labels) {
    if (label->font().pointSizeF() != labels.front()->font().pointSizeF()) {
      misfits.push_back(when + ": " + shown(*label) + ", " + shown(*labels.front()));
    }
    for (const std::string& misfit : testing::LabelMisfits(*label, label->text())) {
      misfits.push_back(when + ": " + misfit);
    }
  }
  return misfits;
}

TEST_F(QtTextFitOnThisScreen, LabelsOfOneRowShowOneSize) {
  AddTranslations();
  Start();
  std::vector<std::string> misfits;
  const auto add = [&misfits](const std::vector<std::string>& more) {
    misfits.insert(misfits.end(), more.begin(), more.end());
  };
  // The readout over a window that holds every state word, September's long dates and a
  // Wednesday: the weekday, the date and the three cycles' words in one size on every day.
  testing::SetDates(app->state, CalendarDate{5, 12, 1990}, CalendarDate{8, 20, 2024});
  app->SwitchScreen(Screen::Plot);
  testing::Settle();
  auto* day = window().SurfaceWidget().findChild<QScrollBar*>("dayScrollBar");
  ASSERT_NE(day, nullptr);
  for (int value = 1; value <= 51; ++value) {
    day->setValue(value);
    add(RowMisfits(window(), "readoutLabel", 5, "plot, window day " + std::to_string(value - 1)));
  }
  PlotScreenOf(*app).Parts().plotOkButton->onClick();
  testing::Settle();
  // The six date fields, with one- and two-digit days and short and long months.
  struct Dates {
    CalendarDate birth, start;
  };
  for (const Dates& dates :
       {Dates{{1, 1, 1990}, {12, 16, 2026}}, Dates{{5, 12, 1990}, {9, 28, 2024}},
        Dates{{11, 30, 1999}, {2, 1, 2000}}}) {
    testing::SetDates(app->state, dates.birth, dates.start);
    app->SwitchScreen(Screen::ChangeDates);
    testing::Settle();
    add(RowMisfits(window(), "dateFieldLabel", 6,
                   "change dates, " +
                       ChangeDatesScreenOf(*app).Parts().dateFieldLabels[0]->Caption() + " " +
                       ChangeDatesScreenOf(*app).Parts().dateFieldLabels[1]->Caption() + " and " +
                       ChangeDatesScreenOf(*app).Parts().dateFieldLabels[3]->Caption() + " " +
                       ChangeDatesScreenOf(*app).Parts().dateFieldLabels[4]->Caption()));
    ChangeDatesScreenOf(*app).Parts().changeDatesOkButton->onClick();
    testing::Settle();
  }
  EXPECT_EQ(app->state.ScreenMode, Screen::Main);
  for (const std::string& misfit : misfits) ADD_FAILURE() << misfit;
}

// What of a window lies off the free area of its screen, or is hidden: its frame, and the
// buttons and file-name field the user must reach. Empty when all of it can be seen.
std::vector<std::string> OffScreenParts(const QWidget& window) {
  std::vector<std::string> off;
  const QScreen* screen = window.screen();
  if (screen == nullptr) return {"no screen"};
  const QRect free = screen->availableGeometry();
  const auto place = [](const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  };
  if (!free.contains(window.frameGeometry())) {
    off.push_back(QString("frame %1 outside %2")
                      .arg(place(window.frameGeometry()), place(free))
                      .toStdString());
  }
  std::vector<const QWidget*> needed;
  for (const QDialogButtonBox* box : window.findChildren<QDialogButtonBox*>()) {
    for (const QAbstractButton* button : box->buttons()) needed.push_back(button);
  }
  if (const auto* files = qobject_cast<const QFileDialog*>(&window)) {
    needed.push_back(files->findChild<QLineEdit*>("fileNameEdit"));
  }
  for (const QWidget* part : needed) {
    if (part == nullptr || !part->isVisible()) {
      off.push_back(QString("%1 hidden")
                        .arg(part == nullptr ? QString("a part") : part->objectName())
                        .toStdString());
      continue;
    }
    const QString name = part->objectName() + " " + part->property("text").toString();
    const QRect global(part->mapToGlobal(QPoint(0, 0)), part->size());
    if (!free.contains(global)) {
      off.push_back(QString("%1 at %2 off the screen").arg(name, place(global)).toStdString());
    }
    const QRect inWindow(part->mapTo(&window, QPoint(0, 0)), part->size());
    if (!window.rect().contains(inWindow)) {
      off.push_back(QString("%1 cut off by the window").arg(name).toStdString());
    }
  }
  return off;
}

TEST_F(QtTextFitOnThisScreen, EveryDialogFitsTheScreen) {
  AddTranslations();
  CreateForms(PrinterChoice::None);  // the printout asks for a PDF's name
  Start();
  std::vector<std::string> misfits;
  const auto measure = [&misfits](const std::string& what) {
    return [&misfits, what](QWidget* dialog) {
      testing::Settle();
      for (const std::string& part : OffScreenParts(*dialog)) {
        std::string misfit = what;
        misfit += ": ";
        misfit += part;
        misfits.push_back(misfit);
      }
      if (auto* closable = qobject_cast<QDialog*>(dialog)) {
        closable->reject();
      } else {
        dialog->close();
      }
    };
  };
  QtChartMenu menu(window());
  for (const auto kind : {ChartFileKind::Picture, ChartFileKind::Calendar}) {
    const testing::OnModalShown check(measure("file dialog"));
    EXPECT_EQ(menu.AskSaveName(kind, "biorhythm-2024-09-30"), "");
    EXPECT_TRUE(check.Acted());
  }
  {
    const testing::OnModalShown check(measure("PDF question"));
    Printer& printer = forms->GetPrinter();
    printer.PrintLine("Chart", 1);
    EXPECT_EQ(printer.EndDocument(), PrintOutcome(PrintEnd::Cancelled));
    EXPECT_TRUE(check.Acted());
  }
  {
    const testing::OnModalShown check(measure("message box"));
    forms->ShowMessage("The chart could not be saved: the folder " + std::string(120, 'x') +
                           " does not exist.\r\nPlease choose another folder.",
                       MessageButtons::OkCancel, MessageIcon::Exclamation, "Save Chart As");
    EXPECT_TRUE(check.Acted());
  }
  {
    const testing::OnModalShown check(measure("About"));
    app->SharedControls().aboutItem->onClick();
    EXPECT_TRUE(check.Acted());
  }
  ASSERT_TRUE(forms->ShowHelp(AppFile("help.html")));
  testing::Settle();
  QWidget* help = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == "helpViewer") help = top;
  }
  ASSERT_NE(help, nullptr);
  measure("Help")(help);
  for (const std::string& misfit : misfits) ADD_FAILURE() << misfit;
}

struct Shape {
  const char* name;
  int width, height;  // device pixels
};

struct ScreenKind {
  Shape shape;
  double ratio;
};

// The locale a desktop in that language sets: "de_DE.UTF-8"; C.UTF-8 for English.
std::string DesktopLocale(const std::string& language) {
  if (language == "en") return "C.UTF-8";
  return language + "_" + QString::fromStdString(language).toUpper().toStdString() + ".UTF-8";
}

// Runs the texts' checks again in a child on an offscreen screen of that kind, in that language
// (LANGUAGE, as a desktop sets it): the child ran there, and everything fitted.
void ExpectEverythingFits(const QTemporaryDir& folder, const ScreenKind& kind,
                          const std::string& language) {
  const Shape& shape = kind.shape;
  const double ratio = kind.ratio;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // The screen in logical pixels, as the window system gives it to a program.
  const int width = static_cast<int>(std::lround(shape.width / ratio));
  const int height = static_cast<int>(std::lround(shape.height / ratio));
  const std::string what = std::string(shape.name) + " " + std::to_string(shape.width) + "x" +
                           std::to_string(shape.height) + " at " + std::to_string(ratio) + " in " +
                           language;
  const QString config = folder.filePath(
      QString("screen_%1x%2_%3.json").arg(shape.width).arg(shape.height).arg(ratio));
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QString("{ \"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": "
                     "false, \"screens\": [ { \"name\": \"fit\", \"x\": 0, \"y\": 0, "
                     "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                     "\"logicalBaseDpi\": 96, \"dpr\": %3 } ] }")
                 .arg(width)
                 .arg(height)
                 .arg(ratio)
                 .toUtf8());
  file.close();
  testing::CommandOptions onThatScreen;
  onThatScreen.env = {"QT_QPA_PLATFORM=offscreen:configfile=" + config.toStdString(),
                      "LANGUAGE=" + language, "LANG=" + DesktopLocale(language)};
  onThatScreen.unset = {"LC_ALL", "LC_MESSAGES"};
  onThatScreen.withErrors = true;
  const testing::CommandResult child =
      testing::RunCommand({self, "--gtest_filter=QtTextFitOnThisScreen.*"}, onThatScreen);
  const std::string& output = child.output;
  char expected[128];
  std::snprintf(expected, sizeof expected, "screen %dx%d ratio %g language %s", width, height,
                ratio, language.c_str());
  EXPECT_NE(output.find(expected), std::string::npos) << what << "\n" << output;
  EXPECT_EQ(child.status, 0) << what << "\n" << output;
}

TEST(QtTextFitOnEveryShape, EveryTextFitsOnEveryScreenShapeAndPixelRatio) {
  if (const std::string missing = testing::MissingMappedFaces(); !missing.empty()) {
    GTEST_SKIP() << missing;
  }
  const Shape shapes[] = {{"5:4", 1280, 1024},    {"4:3", 1024, 768},         {"16:10", 1680, 1050},
                          {"16:9", 1920, 1080},   {"16:9 laptop", 1366, 768}, {"21:9", 2560, 1080},
                          {"4:3 small", 800, 600}};
  const double ratios[] = {1, 1.25, 1.5, 2};
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const Shape& shape : shapes) {
    for (const double ratio : ratios) ExpectEverythingFits(folder, {shape, ratio}, "en");
  }
}

// Translations run longer than English (German most of all): each language on the shapes that
// leave texts the least room, wide and narrow, and on the small screen at twice the pixels.
TEST(QtTextFitOnEveryShape, EveryTranslationFitsOnTheTightestScreens) {
  if (const std::string missing = testing::MissingMappedFaces(); !missing.empty()) {
    GTEST_SKIP() << missing;
  }
  const QStringList languages = testing::QtAppFixture::BuiltLanguages();
  ASSERT_FALSE(languages.isEmpty()) << "no catalogue was built";
  const ScreenKind kinds[] = {{{"4:3", 1024, 768}, 1},      {{"16:9", 1920, 1080}, 1},
                              {{"21:9", 2560, 1080}, 1},    {{"16:9 laptop", 1366, 768}, 1.25},
                              {{"4:3 small", 800, 600}, 1}, {{"4:3 small", 800, 600}, 2}};
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const QString& language : languages) {
    for (const ScreenKind& kind : kinds) ExpectEverythingFits(folder, kind, language.toStdString());
  }
}

}  // namespace
}  // namespace vel
