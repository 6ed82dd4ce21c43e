// SPDX-License-Identifier: GPL-3.0-or-later
// The plot screen's context menu on Qt, driven by real keys and mouse clicks on the top-level
// window: it opens by right-click, the Menu key and Shift+F10, its items are named for screen
// readers and reached by their access keys, and Copy Chart fills the clipboard.
#include "platform/qt/qt_chart_menu.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/ical/ical_writer.h"
#include "screens/chart_menu.h"
#include "screens/chart_page.h"
#include "screens/plot_screen.h"
#include "screens/triple_search.h"
#include "support/file_size_limit.h"
#include "support/qt_app_fixture.h"
#include "support/set_dates.h"

namespace vel {
namespace {

using testing::Settle;
using testing::WaitFor;

// A run of the window's days within one month, as the chart's date column names them.
struct MonthDays {
  const char* month;  // its abbreviation
  int first, last;
};

// The text chart of a window, made here from the page's layout: a margin of nine blanks; each
// day's date in columns 1-6, its values as signed whole numbers in 9-11, 13-15 and 17-19, and
// its bar, on which column 43 + v carries the cycle's letter ("*" where two meet). The values
// are 20 sin(2 pi n / P) with n the days since birth (firstAge on the window's first day),
// halves going up.
QString ExpectedText(const std::string& datesLine, int firstAge,
                     const std::vector<MonthDays>& days) {
  const std::string margin(9, ' ');
  std::string text = "\n" + margin + "Vellanor Bio-Rhythm Chart\n" + margin + datesLine + "\n\n" +
                     margin + " Date    P   E   I    Low                 0                High\n" +
                     margin + "------  --- --- ---   -----------------------------------------\n";
  constexpr double kPi = 3.14159265359;
  const struct {
    int period;
    char letter;
    std::size_t field;  // 0-based start of its value
  } cycles[] = {{23, 'P', 8}, {28, 'E', 12}, {33, 'I', 16}};
  int n = firstAge;
  for (const MonthDays& run : days) {
    for (int day = run.first; day <= run.last; ++day, ++n) {
      std::string line(63, ' ');
      line[42] = '|';
      const std::string date = run.month + (" " + std::to_string(day));
      line.replace(0, date.size(), date);
      for (const auto& cycle : cycles) {
        const int v = static_cast<int>(
            std::floor(20 * std::sin(2 * kPi * (n % cycle.period) / cycle.period) + 0.5));
        std::string value = (v > 0 ? "+" : "") + std::to_string(v);
        value.insert(0, 3 - value.size(), ' ');
        line.replace(cycle.field, 3, value);
        char& mark = line[static_cast<std::size_t>(42 + v)];
        mark = mark == ' ' || mark == '|' ? cycle.letter : '*';
      }
      text += margin + line + "\n";
    }
  }
  text += std::string(31, ' ') + "P-Physical   E-Emotional   I-Intellectual\n";
  return QString::fromStdString(text);
}

// The window the fixture shows: born January 5, 1990, from July 8, 2002 (4567 days after).
QString ExpectedText() {
  return ExpectedText("Birth Date: January 5, 1990     Start Date: July 8, 2002", 4567,
                      {{"Jul", 8, 31}, {"Aug", 1, 26}});
}

class QtChartMenuTest : public ::testing::Test, public testing::QtAppFixture {
 protected:
  ICalWriter calendar;
  std::unique_ptr<QtChartMenu> menu;

  void SetUp() override {
    Start();
    menu = std::make_unique<QtChartMenu>(window());
    InstallChartMenu(*app, *menu, calendar);
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    testing::SetDates(app->state, CalendarDate{1, 5, 1990}, CalendarDate{7, 8, 2002});
    app->SwitchScreen(Screen::Plot);
    Settle();
  }
  void TearDown() override { menu.reset(); }

  // Opens the menu by open(); once it shows, act on it. Gives the items it showed, by their
  // accessible texts.
  QStringList WithMenu(const std::function<void()>& open, const std::function<void(QMenu&)>& act) {
    QStringList shown;
    bool acted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (popup == nullptr || acted) return;
      acted = true;
      for (QAction* action : popup->actions()) shown << action->text().remove('&');
      act(*popup);
    });
    poll.start(10);
    open();
    EXPECT_TRUE(WaitFor([&] { return acted && QApplication::activePopupWidget() == nullptr; }));
    return shown;
  }
  void Key(QWindow* at, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(at, key, modifiers);
  }
};

// The oracle above, held to a line worked out by hand: July 8, 2002 reads -8, +12, +12.
TEST(QtChartMenuExpectedText, HoldsTheWorkedFirstLine) {
  const QStringList lines = ExpectedText().split('\n');
  ASSERT_EQ(lines.size(), 58);  // 57 lines and the empty rest after the last line end
  EXPECT_EQ(lines[6].toStdString(), "         Jul 8    -8 +12 +12" + std::string(15, ' ') +
                                        "P       |           *        ");
  EXPECT_EQ(lines[55].left(15).toStdString(), "         Aug 26");
}

TEST_F(QtChartMenuTest, OpensByKeyAndMouseAndCopyChartFillsTheClipboard) {
  const QStringList items = {"Copy Chart", "Save Chart As…", "Add Critical Days to Calendar…"};
  struct Way {
    const char* what;
    std::function<void()> open;
  };
  QWindow* main = window().windowHandle();
  const QPoint onChart = window().SurfaceWidget().mapTo(&window(), QPoint(200, 200));
  const Way ways[] = {
      {"Menu key", [&] { Key(main, Qt::Key_Menu); }},
      {"Shift+F10", [&] { Key(main, Qt::Key_F10, Qt::ShiftModifier); }},
      {"right-click", [&] { QTest::mouseClick(main, Qt::RightButton, Qt::NoModifier, onChart); }},
  };
  for (const Way& way : ways) {
    QGuiApplication::clipboard()->clear();
    // The access key C picks Copy Chart.
    const QStringList shown =
        WithMenu(way.open, [](QMenu& popup) { QTest::keyClick(popup.windowHandle(), Qt::Key_C); });
    EXPECT_EQ(shown, items) << way.what;
    Settle();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr) << way.what;
    EXPECT_TRUE(data->hasImage()) << way.what;
    EXPECT_EQ(data->text(), ExpectedText()) << way.what;
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.size(), window().SurfaceWidget().size()) << way.what;
  }
  // The keys still reach the scroll bar afterwards: the marker moves.
  const JulianDayNumber marked = app->state.Chart.MarkedDay();
  Key(main, Qt::Key_Right);
  Settle();
  EXPECT_EQ(app->state.Chart.MarkedDay(), marked + 1);
}

TEST_F(QtChartMenuTest, EscapeClosesItAndNothingHappens) {
  QGuiApplication::clipboard()->setText("before");
  WithMenu([&] { Key(window().windowHandle(), Qt::Key_Menu); },
           [](QMenu& popup) { QTest::keyClick(popup.windowHandle(), Qt::Key_Escape); });
  Settle();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

// The menu opens with its first item highlighted, which a screen reader says at once; Return
// picks it.
TEST_F(QtChartMenuTest, OpensOnItsFirstItem) {
  QGuiApplication::clipboard()->setText("before");
  QString highlighted;
  WithMenu([&] { Key(window().windowHandle(), Qt::Key_F10, Qt::ShiftModifier); },
           [&](QMenu& popup) {
             ASSERT_TRUE(WaitFor([&] { return popup.activeAction() != nullptr; }));
             highlighted = popup.activeAction()->text().remove('&');
             QTest::keyClick(popup.windowHandle(), Qt::Key_Return);
           });
  EXPECT_EQ(highlighted, "Copy Chart");
  Settle();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), ExpectedText());
}

TEST_F(QtChartMenuTest, SaveAndCalendarByKeyboardWriteTheirFiles) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const struct {
    const char* file;
    Qt::Key access;
    const char* starts;
  } cases[] = {{"chart.svg", Qt::Key_S, "<?xml"},
               {"chart.pdf", Qt::Key_S, "%PDF"},
               {"days.ics", Qt::Key_A, "BEGIN:VCALENDAR"}};
  for (const auto& c : cases) {
    menu->SetNextSaveNameForTests(folder.filePath(c.file));
    WithMenu([&] { Key(window().windowHandle(), Qt::Key_F10, Qt::ShiftModifier); },
             [&](QMenu& popup) { QTest::keyClick(popup.windowHandle(), c.access); });
    Settle();
    QFile file(folder.filePath(c.file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
    EXPECT_TRUE(file.readAll().startsWith(c.starts)) << c.file;
  }
}

// Save Chart As in the dialog itself, by mouse and keys: the file type chosen in its list gives
// a name typed without an extension that extension and the file that format; a name typed
// with an extension keeps it, and its format, whatever type is chosen.
TEST_F(QtChartMenuTest, TheSaveDialogsFileTypePicksTheFormat) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // One save by name first, so that the dialog opens in the test's folder.
  menu->SetNextSaveNameForTests(folder.filePath("first.png"));
  WithMenu([&] { Key(window().windowHandle(), Qt::Key_Menu); },
           [](QMenu& popup) { QTest::keyClick(popup.windowHandle(), Qt::Key_S); });
  Settle();
  ASSERT_TRUE(QFile::exists(folder.filePath("first.png")));
  const struct {
    int type;  // steps down the list of types: 0 PNG, 1 SVG, 2 PDF
    const char* typed;
    const char* file;
    QByteArray starts;
  } cases[] = {
      {1, "svgcase", "svgcase.svg", "<?xml"},
      {2, "pdfcase", "pdfcase.pdf", "%PDF"},
      {0, "pngcase", "pngcase.png", "\x89PNG\r\n"},
      {2, "named.svg", "named.svg", "<?xml"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QString offered;
    const testing::OnModalShown answer([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      QWindow* at = dialog->windowHandle();
      auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(types, nullptr);
      ASSERT_NE(name, nullptr);
      offered = QDir(dialog->directory()).absolutePath();
      // The list of types opens under the mouse; the arrow keys and Return pick one.
      QTest::mouseClick(at, Qt::LeftButton, Qt::NoModifier,
                        types->mapTo(dialog, types->rect().center()));
      ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
      QWindow* list = QApplication::activePopupWidget()->windowHandle();
      for (int step = 0; step < c.type; ++step) QTest::keyClick(list, Qt::Key_Down);
      QTest::keyClick(list, Qt::Key_Return);
      ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
      ASSERT_EQ(types->currentIndex(), c.type);
      // The name: a click in its field, all of it selected and typed over, Return to save.
      QTest::mouseClick(at, Qt::LeftButton, Qt::NoModifier,
                        name->mapTo(dialog, name->rect().center()));
      QTest::keyClick(at, Qt::Key_A, Qt::ControlModifier);
      for (const char* letter = c.typed; *letter != '\0'; ++letter) QTest::keyClick(at, *letter);
      ASSERT_EQ(name->text(), c.typed);
      QTest::keyClick(at, Qt::Key_Return);
    });
    WithMenu([&] { Key(window().windowHandle(), Qt::Key_Menu); },
             [](QMenu& popup) { QTest::keyClick(popup.windowHandle(), Qt::Key_S); });
    ASSERT_TRUE(
        WaitFor([&] { return answer.Acted() && QApplication::activeModalWidget() == nullptr; }));
    Settle();
    EXPECT_EQ(offered, QDir(folder.path()).absolutePath());
    QFile file(folder.filePath(c.file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly))
        << QDir(folder.path()).entryList(QDir::Files).join(' ').toStdString();
    EXPECT_TRUE(file.read(c.starts.size()) == c.starts);
  }
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
            QStringList({"first.png", "named.svg", "pdfcase.pdf", "pngcase.png", "svgcase.svg"}));
}

// A folder that cannot take the file: said in a message box, as a failed printout is, and no
// file is left behind; the folder a dialog last used is offered next time.
TEST_F(QtChartMenuTest, AFailedSaveIsSaidAndLeavesNothing) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // A picture into a folder that does not exist; a calendar file where a folder has its name.
  ASSERT_TRUE(QDir(folder.path()).mkdir("taken.ics"));
  for (const char* name : {"none/chart.png", "taken.ics"}) {
    const bool calendarFile = QString(name).endsWith(".ics");
    menu->SetNextSaveNameForTests(folder.filePath(name));
    QString said;
    const testing::OnModalShown read([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box != nullptr) said = box->text();
      modal->close();
    });
    WithMenu([&] { Key(window().windowHandle(), Qt::Key_Menu); },
             [&](QMenu& popup) {
               QTest::keyClick(popup.windowHandle(), calendarFile ? Qt::Key_A : Qt::Key_S);
             });
    ASSERT_TRUE(WaitFor([&] { return read.Acted(); })) << name;
    Settle();
    EXPECT_TRUE(said.startsWith(calendarFile ? "The calendar file could not be saved: "
                                             : "The chart could not be saved: "))
        << said.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"taken.ics"}))
        << name;
    EXPECT_TRUE(QDir(folder.filePath("taken.ics")).isEmpty()) << name;
  }
}

// A save cut short by the file size limit, at its start or late: the message names the
// cause, the file that was there is byte for byte as it was, and no temporary file is left.
TEST_F(QtChartMenuTest, ASaveCutShortLeavesTheOldFileAndSaysWhy) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const struct {
    const char* file;
    Qt::Key access;
  } cases[] = {{"chart.svg", Qt::Key_S},
               {"chart.png", Qt::Key_S},
               {"chart.pdf", Qt::Key_S},
               {"days.ics", Qt::Key_A}};
  const QByteArray previous = "the file that was there before\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = folder.filePath(c.file);
    // Saves through the menu; gives what a message box said, if one was shown.
    const auto save = [&] {
      menu->SetNextSaveNameForTests(path);
      QString said;
      const testing::OnModalShown read([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box != nullptr) said = box->text();
        modal->close();
      });
      WithMenu([&] { Key(window().windowHandle(), Qt::Key_Menu); },
               [&](QMenu& popup) { QTest::keyClick(popup.windowHandle(), c.access); });
      Settle();
      return said;
    };
    ASSERT_EQ(save(), QString());
    const qint64 whole = QFileInfo(path).size();
    ASSERT_GT(whole, 8192);
    // The window's picture can differ by a few bytes from one save to the next (what has the
    // keys), so the late cut leaves a margin.
    for (const qint64 limit : {qint64{4096}, whole / 2, whole * 9 / 10}) {
      SCOPED_TRACE(limit);
      QFile old(path);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
      old.write(previous);
      old.close();
      QString said;
      {
        const testing::FileSizeLimit limited(static_cast<rlim_t>(limit));
        said = save();
      }
      EXPECT_TRUE(
          said.endsWith(" could not be saved: the file would be larger than the file "
                        "size limit allows (ulimit -f)"))
          << said.toStdString();
      ASSERT_TRUE(old.open(QIODevice::ReadOnly));
      EXPECT_EQ(old.readAll(), previous);
      old.close();
      EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                QStringList({c.file}));
    }
    QFile::remove(path);
  }
}

// Every part of the plot screen gives the chart menu, never a control's own menu (a scroll
// bar's Scroll here, Left edge, ...): by a right-click on it, and by the Menu key while it has
// the keys.
TEST_F(QtChartMenuTest, EveryPartOfTheScreenGivesTheChartMenu) {
  const QStringList items = {"Copy Chart", "Save Chart As…", "Add Critical Days to Calendar…"};
  QWindow* main = window().windowHandle();
  const auto escape = [](QMenu& popup) { QTest::keyClick(popup.windowHandle(), Qt::Key_Escape); };
  for (const char* part : {"dayScrollBar", "windowScrollBar", "searchButton", "printButton",
                           "plotOkButton", "readoutLabel_1"}) {
    QWidget* widget = Named(part);
    ASSERT_NE(widget, nullptr) << part;
    const QPoint middle = widget->mapTo(&window(), widget->rect().center());
    EXPECT_EQ(
        WithMenu([&] { QTest::mouseClick(main, Qt::RightButton, Qt::NoModifier, middle); }, escape),
        items)
        << part << ", right-click";
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    widget->setFocus();
    Settle();
    EXPECT_EQ(WithMenu([&] { Key(main, Qt::Key_Menu); }, escape), items) << part << ", Menu key";
  }
}

// While a Triple Search walks, the Menu key on the Small Change bar and a right-click on the
// chart give the chart menu; the walk waits while it is up, and Copy Chart copies the chart
// on the screen then.
TEST_F(QtChartMenuTest, TheChartMenuDuringATripleSearch) {
  // No triple day for 237 days from here: the search is still walking when the menu comes.
  testing::SetDates(app->state, CalendarDate{5, 12, 1990}, CalendarDate{10, 29, 2028});
  app->SwitchScreen(Screen::Plot);
  Settle();
  const QStringList items = {"Copy Chart", "Save Chart As…", "Add Critical Days to Calendar…"};
  QWindow* main = window().windowHandle();
  const QPoint onChart = window().SurfaceWidget().mapTo(&window(), QPoint(200, 200));
  struct Way {
    const char* what;
    std::function<void()> open;
  };
  const Way ways[] = {
      {"Menu key on the Small Change bar", [&] { Key(main, Qt::Key_Menu); }},
      {"right-click on the chart",
       [&] { QTest::mouseClick(main, Qt::RightButton, Qt::NoModifier, onChart); }},
  };
  for (const Way& way : ways) {
    Named("dayScrollBar")->setFocus();
    Settle();
    QGuiApplication::clipboard()->clear();
    const JulianDayNumber before = app->state.Chart.MarkedDay();
    QStringList shown;
    JulianDayNumber markedWithMenu = 0, markedAfterMenu = 0;
    QString expectedText;
    // A zero timer runs in every pass of the event loop, that is in each pause of the search.
    QTimer pump;
    pump.setInterval(0);
    QObject::connect(&pump, &QTimer::timeout, [&] {
      if (app->state.TripleSearchPhase != SearchPhase::Running ||
          app->state.Chart.MarkedDay() - before < 2)
        return;
      pump.stop();
      shown = WithMenu(way.open, [&](QMenu& popup) {
        markedWithMenu = app->state.Chart.MarkedDay();
        // Born May 12, 1990; the window from October 29, 2028, 14050 days after, still shown.
        EXPECT_EQ(app->state.Chart.WindowStart(), JulianDay(10, 29, 2028)) << way.what;
        expectedText = ExpectedText("Birth Date: May 12, 1990     Start Date: October 29, 2028",
                                    14050, {{"Oct", 29, 31}, {"Nov", 1, 30}, {"Dec", 1, 17}});
        QTest::keyClick(popup.windowHandle(), Qt::Key_C);
      });
      markedAfterMenu = app->state.Chart.MarkedDay();
      PlotScreenOf(*app).Parts().stopSearchButton->onClick();
    });
    pump.start();
    ASSERT_TRUE(SearchToItsEnd()) << way.what;
    pump.stop();
    EXPECT_EQ(shown, items) << way.what;
    EXPECT_GE(markedWithMenu, before + 2) << way.what;
    EXPECT_EQ(markedAfterMenu, markedWithMenu) << way.what << ": the walk waited";
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr) << way.what;
    EXPECT_TRUE(data->hasImage()) << way.what;
    EXPECT_EQ(data->text(), expectedText) << way.what;
    Settle();
  }
}

TEST_F(QtChartMenuTest, ScreenReadersNameEachItem) {
  QStringList names;
  WithMenu([&] { Key(window().windowHandle(), Qt::Key_Menu); },
           [&](QMenu& popup) {
             QAccessibleInterface* menuInterface = QAccessible::queryAccessibleInterface(&popup);
             for (int i = 0; menuInterface != nullptr && i < menuInterface->childCount(); ++i) {
               names << menuInterface->child(i)->text(QAccessible::Name);
             }
             QTest::keyClick(popup.windowHandle(), Qt::Key_Escape);
           });
  EXPECT_EQ(names, QStringList({"Copy Chart", "Save Chart As…", "Add Critical Days to Calendar…"}));
}

}  // namespace
}  // namespace vel
