// SPDX-License-Identifier: GPL-3.0-or-later
// The program at the keyboard, on the real Qt platform: every key goes to the window as the
// window system would deliver it (to the top-level window, or to an open menu or modal box),
// so focus, mnemonics and Qt's own key handling decide who gets it. Each case checks what the
// program holds and what the window shows: caption, label texts and the marker on the chart.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/caption.h"
#include "calendar/date_text.h"
#include "calendar/julian.h"
#include "calendar/month_tables.h"
#include "platform/qt/qt_convert.h"
#include "screens/change_dates.h"
#include "support/qt_keys_fixture.h"
#include "support/set_dates.h"

namespace vel {
namespace {

constexpr CalendarDate kBirth{5, 12, 1990};
constexpr CalendarDate kStart{3, 15, 2024};

using testing::Alt;
using testing::Key;

const Key kTab{Qt::Key_Tab};
const Key kShiftTab{Qt::Key_Backtab, Qt::ShiftModifier};
const Key kEnter{Qt::Key_Return};
const Key kRight{Qt::Key_Right}, kLeft{Qt::Key_Left}, kUp{Qt::Key_Up}, kDown{Qt::Key_Down};
const Key kPageUp{Qt::Key_PageUp}, kPageDown{Qt::Key_PageDown};
const Key kHome{Qt::Key_Home}, kEnd{Qt::Key_End};

class QtKeyboard : public testing::QtKeysFixture {
 protected:
  void SetDates(CalendarDate birth, CalendarDate start) {
    testing::SetDates(app->state, birth, start);
    UpdateCaption(app->window, app->forms.Texts(), app->state);
  }
  std::string CaptionFor(CalendarDate birth, CalendarDate start) const {
    return "Vellanor, Dates:  " + DateText(birth.month, birth.day, birth.year) + " (Birth), " +
           DateText(start.month, start.day, start.year) + " (Start)";
  }
  std::string Caption() { return window().windowTitle().toStdString(); }

  QWidget* Named(const char* name) { return window().findChild<QWidget*>(name); }
  std::string FocusName() {
    QWidget* focused = window().focusWidget();
    return focused != nullptr && focused->isVisible() ? focused->objectName().toStdString() : "";
  }
  std::string LabelText(const char* name) {
    auto* label = window().findChild<QLabel*>(name);
    return label != nullptr ? label->text().toStdString() : "(none)";
  }
  std::vector<std::string> DateLabels() {
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i) {
      texts.push_back(LabelText(("dateFieldLabel_" + std::to_string(i)).c_str()));
    }
    return texts;
  }
  // The colour a widget shows just inside its top-left corner.
  QColor ShownColour(const char* name) {
    QWidget* widget = Named(name);
    return widget != nullptr ? widget->grab().toImage().pixelColor(1, 1) : QColor();
  }

  const QImage& Image() { return window().SurfaceWidget().Image(); }
  QColor SurfaceColour(double x, double y) {
    return Image().pixelColor(static_cast<int>(x * Image().width() / 640.0),
                              static_cast<int>(y * Image().height() / 350.0));
  }
  // Magenta pixels in the column of the chart at x: the dotted marker line lies there.
  int MarkerPixelsAt(double x) {
    int count = 0;
    for (double y = 60; y < 300; y += 0.5) {
      count += SurfaceColour(x, y) == ToQColor(PaletteColor(Palette::Magenta)) ? 1 : 0;
    }
    return count;
  }
  // The marker's x for a marked day in a window: window day d stands at 37 + (d + 1) 430 / 52
  // units, rounded to the nearest unit; on the two days that fall on a half (12 and 38) the
  // single-precision step makes it round up. In whole numbers: (215 (d + 1) + 975) / 26.
  static int MarkerXFor(JulianDayNumber marked, JulianDayNumber windowStart) {
    const int d = marked - windowStart;
    return (215 * (d + 1) + 37 * 26 + 13) / 26;
  }

  void EnterChangeDatesByMenu() {
    Press({Alt(Qt::Key_V), Key{Qt::Key_C}});
    ASSERT_EQ(app->state.ScreenMode, Screen::ChangeDates);
  }
  void EnterPlotByMenu() {
    Press({Alt(Qt::Key_V), Key{Qt::Key_P}});
    ASSERT_EQ(app->state.ScreenMode, Screen::Plot);
  }
};

// A case's description as its test name: letters and digits kept, the rest turned to '_'.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* p = info.param.what; *p != '\0'; ++p) {
    name += std::isalnum(static_cast<unsigned char>(*p)) != 0 ? *p : '_';
  }
  return name;
}

// ---- Change Dates ----------------------------------------------------------------------

struct FieldKeysCase {
  const char* what;
  std::vector<Key> keys;
  int field;                        // selected afterwards
  std::vector<std::string> labels;  // dateFieldLabels(0) .. dateFieldLabels(5) afterwards
};

void PrintTo(const FieldKeysCase& c, std::ostream* out) {
  *out << c.what;
}

const std::vector<std::string> kUnchanged = {"May", "12", "1990", "Mar", "15", "2024"};
std::vector<std::string> With(std::size_t index, const std::string& text) {
  std::vector<std::string> labels = kUnchanged;
  labels[index] = text;
  return labels;
}

class QtChangeDatesKeys : public QtKeyboard, public ::testing::WithParamInterface<FieldKeysCase> {};

TEST_P(QtChangeDatesKeys, StepTheSelectedFieldAndMoveBetweenFields) {
  const FieldKeysCase& c = GetParam();
  SetDates(kBirth, kStart);
  EnterChangeDatesByMenu();
  // Entering gives the bar the keys, with the start month selected.
  EXPECT_EQ(FocusName(), "dateFieldScrollBar");
  EXPECT_EQ(testing::SelectedFieldNumber(app->state), 4);
  Press(c.keys);
  EXPECT_EQ(testing::SelectedFieldNumber(app->state), c.field) << c.what;
  EXPECT_EQ(DateLabels(), c.labels) << c.what;
  const std::string selected = "dateFieldLabel_" + std::to_string(c.field - 1);
  const QColor highlight = ToQColor(PaletteColor(c.field == 4 ? Palette::DarkRed : Palette::Red));
  // The bar shows the field's value; the field's label is the highlighted one.
  const int value = ChangeDatesScreenOf(*app).Parts().dateFieldScrollBar->Position();
  const std::string valueText = c.field % 3 == 1
                                    ? std::string(kMonthAbbrev[static_cast<std::size_t>(value)])
                                    : std::to_string(value);
  EXPECT_EQ(valueText, c.labels[static_cast<std::size_t>(c.field - 1)]) << c.what;
  if (c.field != 4) {
    EXPECT_EQ(ShownColour(selected.c_str()), highlight) << c.what;
    EXPECT_EQ(ShownColour("dateFieldLabel_3"), ToQColor(PaletteColor(Palette::DarkBlue))) << c.what;
  }
  EXPECT_EQ(FocusName(), "dateFieldScrollBar") << c.what;
  // Nothing is accepted by the keys alone.
  EXPECT_EQ(Caption(), CaptionFor(kBirth, kStart)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QtChangeDatesKeys,
    ::testing::Values(
        FieldKeysCase{"Right raises the month", {kRight}, 4, With(3, "Apr")},
        FieldKeysCase{"Down lowers the month", {kDown}, 4, With(3, "Feb")},
        FieldKeysCase{"Left lowers the month", {kLeft}, 4, With(3, "Feb")},
        FieldKeysCase{"Up raises the month", {kUp}, 4, With(3, "Apr")},
        FieldKeysCase{"End goes to December", {kEnd}, 4, With(3, "Dec")},
        FieldKeysCase{"Home goes to January", {kHome}, 4, With(3, "Jan")},
        FieldKeysCase{"Tab selects the day, Right raises it", {kTab, kRight}, 5, With(4, "16")},
        FieldKeysCase{"Enter selects the day", {kEnter, kRight}, 5, With(4, "16")},
        FieldKeysCase{"PageUp raises the day by 5", {kTab, kPageUp}, 5, With(4, "20")},
        FieldKeysCase{"PageDown lowers the day by 5", {kTab, kPageDown}, 5, With(4, "10")},
        FieldKeysCase{"End goes to the month's last day", {kTab, kEnd}, 5, With(4, "31")},
        FieldKeysCase{"PageUp raises the year by 10", {kTab, kTab, kPageUp}, 6, With(5, "2034")},
        FieldKeysCase{"Shift+Tab to the birth year, End", {kShiftTab, kEnd}, 3, With(2, "2200")},
        FieldKeysCase{"Shift+Tab to the birth year, Home", {kShiftTab, kHome}, 3, With(2, "1600")},
        FieldKeysCase{
            "Tab after the start year wraps", {kTab, kTab, kTab, kRight}, 1, With(0, "Jun")},
        FieldKeysCase{"Shift+Tab before the birth month wraps",
                      {kShiftTab, kShiftTab, kShiftTab, kShiftTab, kLeft},
                      6,
                      With(5, "2023")}),
    CaseName<FieldKeysCase>);

// Up and Page Up raise each of the six fields, Down and Page Down lower it, as a number is
// raised and lowered; the bar's accessible value and name, what a screen reader says, follow.
TEST_F(QtKeyboard, UpKeysRaiseAndDownKeysLowerEveryField) {
  struct Step {
    Key key;
    int value;          // the field's value afterwards
    const char* label;  // its label's text afterwards
    const char* words;  // the field's value as the bar's name says it
  };
  struct Field {
    int field;
    const char* name;
    std::vector<Step> steps;  // each from the value the screen opens with
  };
  const Field fields[] = {
      {1,
       "Birth month",
       {{kUp, 6, "Jun", "June"},
        {kDown, 4, "Apr", "April"},
        {kPageUp, 6, "Jun", "June"},
        {kPageDown, 4, "Apr", "April"}}},
      {2,
       "Birth day",
       {{kUp, 13, "13", "13"},
        {kDown, 11, "11", "11"},
        {kPageUp, 17, "17", "17"},
        {kPageDown, 7, "7", "7"}}},
      {3,
       "Birth year",
       {{kUp, 1991, "1991", "1991"},
        {kDown, 1989, "1989", "1989"},
        {kPageUp, 2000, "2000", "2000"},
        {kPageDown, 1980, "1980", "1980"}}},
      {4,
       "Start month",
       {{kUp, 4, "Apr", "April"},
        {kDown, 2, "Feb", "February"},
        {kPageUp, 4, "Apr", "April"},
        {kPageDown, 2, "Feb", "February"}}},
      {5,
       "Start day",
       {{kUp, 16, "16", "16"},
        {kDown, 14, "14", "14"},
        {kPageUp, 20, "20", "20"},
        {kPageDown, 10, "10", "10"}}},
      {6,
       "Start year",
       {{kUp, 2025, "2025", "2025"},
        {kDown, 2023, "2023", "2023"},
        {kPageUp, 2034, "2034", "2034"},
        {kPageDown, 2014, "2014", "2014"}}},
  };
  for (const Field& f : fields) {
    for (const Step& step : f.steps) {
      const std::string what = std::string(f.name) + ", key " + std::to_string(step.key.key);
      SetDates(kBirth, kStart);
      EnterChangeDatesByMenu();
      // From the start month, Tab goes on field by field, after the start year to the first.
      for (int tab = 0; tab < (f.field + 2) % 6; ++tab) Press(kTab);
      ASSERT_EQ(testing::SelectedFieldNumber(app->state), f.field) << what;
      Press(step.key);
      const std::string label = "dateFieldLabel_" + std::to_string(f.field - 1);
      EXPECT_EQ(LabelText(label.c_str()), step.label) << what;
      EXPECT_EQ(FieldPart(app->state, FieldAt(f.field - 1)), step.value) << what;
      QAccessibleInterface* bar =
          QAccessible::queryAccessibleInterface(Named("dateFieldScrollBar"));
      ASSERT_NE(bar, nullptr) << what;
      // The field's value is said in words with its name; the bar offers no raw number.
      EXPECT_EQ(bar->valueInterface(), nullptr) << what;
      EXPECT_EQ(bar->text(QAccessible::Name).toStdString(), std::string(f.name) + ", " + step.words)
          << what;
      ChangeDatesScreenOf(*app)
          .Parts()
          .changeDatesOkButton->onClick();  // accepted as they stand: the next case starts afresh
      ASSERT_TRUE(testing::WaitFor([this] { return app->state.ScreenMode == Screen::Main; }))
          << what;
    }
  }
}

TEST_F(QtKeyboard, AltOAcceptsTheDatesAndReturnsToTheMainScreen) {
  SetDates(kBirth, kStart);
  EnterChangeDatesByMenu();
  Press({kRight, kTab, kPageUp, Alt(Qt::Key_O)});
  ASSERT_TRUE(testing::WaitFor([this] { return app->state.ScreenMode == Screen::Main; }));
  EXPECT_EQ(Caption(), CaptionFor(kBirth, CalendarDate{4, 20, 2024}));
  EXPECT_TRUE(window().menuBar()->isVisible());
  EXPECT_FALSE(Named("dateFieldScrollBar")->isVisible());
  EXPECT_EQ(SurfaceColour(320, 150), ToQColor(PaletteColor(Palette::White)));  // the box is gone
}

TEST_F(QtKeyboard, TheWarningTakesTheKeysUntilItsOwnAltO) {
  SetDates(kBirth, kStart);
  EnterChangeDatesByMenu();
  Press({kShiftTab, kEnd, Alt(Qt::Key_O)});  // birth year 2200: after the start
  ASSERT_TRUE(testing::WaitFor([this] { return app->state.StartWarning; }));
  testing::Settle();
  const QColor yellow = ToQColor(PaletteColor(Palette::Yellow));
  EXPECT_EQ(SurfaceColour(500, 105), yellow);  // the warning box right of the editor
  EXPECT_EQ(app->state.ScreenMode, Screen::ChangeDates);
  EXPECT_FALSE(Named("dateFieldScrollBar")->isEnabled());
  EXPECT_EQ(FocusName(), "startWarningOkButton");
  Press(kHome);  // the bar is locked
  EXPECT_EQ(LabelText("dateFieldLabel_2"), "2200");

  Press(Alt(Qt::Key_O));  // the warning's OK
  ASSERT_TRUE(testing::WaitFor([this] { return !app->state.StartWarning; }));
  testing::Settle();
  EXPECT_NE(SurfaceColour(500, 105), yellow);
  EXPECT_FALSE(Named("startWarningOkButton")->isVisible());
  EXPECT_EQ(FocusName(), "dateFieldScrollBar");
  Press({kHome, Alt(Qt::Key_O)});  // birth year 1600
  ASSERT_TRUE(testing::WaitFor([this] { return app->state.ScreenMode == Screen::Main; }));
  EXPECT_EQ(Caption(), CaptionFor(CalendarDate{5, 12, 1600}, kStart));
}

// Return, Enter and Space press the focused button, as on any desktop: here the warning's OK.
TEST_F(QtKeyboard, ReturnEnterAndSpacePressTheFocusedWarningsOk) {
  for (const Key& press : {kEnter, Key{Qt::Key_Enter, Qt::KeypadModifier}, Key{Qt::Key_Space}}) {
    SetDates(kBirth, kStart);
    EnterChangeDatesByMenu();
    Press({kShiftTab, kEnd, Alt(Qt::Key_O)});  // birth year 2200: after the start
    ASSERT_TRUE(testing::WaitFor([this] { return app->state.StartWarning; }));
    ASSERT_EQ(FocusName(), "startWarningOkButton");
    Press(press);
    ASSERT_TRUE(testing::WaitFor([this] { return !app->state.StartWarning; }))
        << "key " << press.key;
    EXPECT_EQ(FocusName(), "dateFieldScrollBar");
    EXPECT_EQ(app->state.ScreenMode, Screen::ChangeDates);
    Press({kHome, Alt(Qt::Key_O)});  // birth year 1600: accepted
    ASSERT_TRUE(testing::WaitFor([this] { return app->state.ScreenMode == Screen::Main; }));
  }
}

// ---- Plot screen -----------------------------------------------------------------------

struct PlotKeysCase {
  const char* what;
  std::vector<Key> keys;
  int markedDays;  // the marked day afterwards, in days from the start date
  int windowDays;  // the window's first day afterwards, in days from the start date
};

void PrintTo(const PlotKeysCase& c, std::ostream* out) {
  *out << c.what;
}

class QtPlotKeys : public QtKeyboard, public ::testing::WithParamInterface<PlotKeysCase> {};

TEST_P(QtPlotKeys, MoveTheMarkerAndTheWindow) {
  const PlotKeysCase& c = GetParam();
  SetDates(kBirth, kStart);
  EnterPlotByMenu();
  EXPECT_EQ(FocusName(), "dayScrollBar");
  const JulianDayNumber start = JulianDay(kStart.month, kStart.day, kStart.year);
  Press(c.keys);
  const AppState& s = app->state;
  EXPECT_EQ(s.Chart.MarkedDay() - start, c.markedDays) << c.what;
  EXPECT_EQ(s.Chart.WindowStart() - start, c.windowDays) << c.what;
  const CalendarDate marked = DateFromJulian(s.Chart.MarkedDay());
  EXPECT_EQ(LabelText("readoutLabel_1"), DateText(marked.month, marked.day, marked.year)) << c.what;
  const int x = MarkerXFor(s.Chart.MarkedDay(), s.Chart.WindowStart());
  EXPECT_GT(MarkerPixelsAt(x), 100) << c.what << " marker at x " << x;
  if (x != 45) {
    EXPECT_EQ(MarkerPixelsAt(45), 0) << c.what << " no marker left on day 0";
  }
  EXPECT_EQ(Caption(), CaptionFor(kBirth, kStart)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QtPlotKeys,
    ::testing::Values(PlotKeysCase{"Right: a day on", {kRight}, 1, 0},
                      PlotKeysCase{"Down: a day on", {kDown}, 1, 0},
                      PlotKeysCase{"Right, Right, Left", {kRight, kRight, kLeft}, 1, 0},
                      PlotKeysCase{"Left on the first day turns the window back", {kLeft}, 0, -50},
                      PlotKeysCase{"Up on the first day turns the window back", {kUp}, 0, -50},
                      PlotKeysCase{"PageDown: ten days on", {kPageDown}, 10, 0},
                      PlotKeysCase{
                          "PageDown twice, PageUp", {kPageDown, kPageDown, kPageUp}, 10, 0},
                      PlotKeysCase{"End turns the window forward", {kEnd}, 50, 50},
                      PlotKeysCase{"Home turns the window back", {kHome}, 0, -50},
                      PlotKeysCase{"Tab to the Large Change bar, Right", {kTab, kRight}, 50, 50},
                      PlotKeysCase{"Tab, PageDown: a year on", {kTab, kPageDown}, 365, 365},
                      PlotKeysCase{"Tab, Left: fifty days back", {kTab, kLeft}, 0, -50}),
    CaseName<PlotKeysCase>);

// A key and the mouse on the matching part of the bar raise the same change events, so every
// rule of the moves holds alike: the values the bar took, one by one, and where the marker and
// the window end up.
TEST_F(QtKeyboard, KeysRaiseTheChangesTheMouseRaises) {
  struct Case {
    const char* what;
    Key key;
    QStyle::SubControl part;
  };
  const Case cases[] = {
      {"right arrow", kRight, QStyle::SC_ScrollBarAddLine},
      {"left arrow", kLeft, QStyle::SC_ScrollBarSubLine},
      {"trough right of the thumb", kPageDown, QStyle::SC_ScrollBarAddPage},
  };
  struct Outcome {
    std::vector<int> values;
    JulianDayNumber marked = 0, windowStart = 0;
  };
  auto run = [this](const std::function<void(QScrollBar&)>& act) {
    SetDates(kBirth, kStart);
    EnterPlotByMenu();
    Press(kRight);  // off the window's first day, so that Left stays inside it
    auto* bar = window().findChild<QScrollBar*>("dayScrollBar");
    std::vector<int> values;
    const QMetaObject::Connection recording = QObject::connect(
        bar, &QScrollBar::valueChanged, bar, [&values](int value) { values.push_back(value); });
    act(*bar);
    testing::Settle();
    QObject::disconnect(recording);
    Outcome outcome{values, app->state.Chart.MarkedDay(), app->state.Chart.WindowStart()};
    Press(Alt(Qt::Key_O));
    testing::WaitFor([this] { return app->state.ScreenMode == Screen::Main; });
    return outcome;
  };
  for (const Case& c : cases) {
    const Outcome byKey = run([this, &c](QScrollBar&) { Press(c.key); });
    const Outcome byMouse = run([this, &c](QScrollBar& bar) {
      QStyleOptionSlider option;
      option.initFrom(&bar);
      option.orientation = bar.orientation();
      option.minimum = bar.minimum();
      option.maximum = bar.maximum();
      option.sliderPosition = bar.sliderPosition();
      option.sliderValue = bar.value();
      option.singleStep = bar.singleStep();
      option.pageStep = bar.pageStep();
      option.upsideDown = bar.invertedAppearance();
      const QRect part = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, c.part, &bar);
      // Through the window, so that Qt finds the bar under the pointer.
      const QPoint at = bar.mapTo(&window(), part.center());
      QTest::mouseClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    });
    EXPECT_FALSE(byKey.values.empty()) << c.what;
    EXPECT_EQ(byKey.values, byMouse.values) << c.what;
    EXPECT_EQ(byKey.marked, byMouse.marked) << c.what;
    EXPECT_EQ(byKey.windowStart, byMouse.windowStart) << c.what;
  }
}

TEST_F(QtKeyboard, TabGoesThroughThePlotScreensControlsInOrder) {
  SetDates(kBirth, kStart);
  EnterPlotByMenu();
  const std::vector<std::string> forward = {"windowScrollBar", "plotOkButton", "printButton",
                                            "searchButton", "dayScrollBar"};
  ASSERT_EQ(FocusName(), "dayScrollBar");
  for (const std::string& expected : forward) {
    Press(kTab);
    EXPECT_EQ(FocusName(), expected);
  }
  for (auto it = forward.rbegin() + 1; it != forward.rend(); ++it) {
    Press(kShiftTab);
    EXPECT_EQ(FocusName(), *it);
  }
  Press(kShiftTab);
  EXPECT_EQ(FocusName(), "dayScrollBar");
}

// Birth day = start date, searching forward: the fifth day after birth is triple high.
TEST_F(QtKeyboard, AltSSearchesAndTheFocusGoesBackWhereItWas) {
  struct Case {
    const char* what;
    std::vector<Key> before;
    const char* focus;
  };
  const Case cases[] = {{"from the Small Change bar", {}, "dayScrollBar"},
                        {"from the search button", {kShiftTab}, "searchButton"},
                        {"from the OK button", {kTab, kTab}, "plotOkButton"}};
  for (const Case& c : cases) {
    SetDates(kBirth, kBirth);
    EnterPlotByMenu();
    Press(c.before);
    ASSERT_EQ(FocusName(), c.focus) << c.what;
    Press(Alt(Qt::Key_S));
    const JulianDayNumber birth = JulianDay(kBirth.month, kBirth.day, kBirth.year);
    // The button clicks a moment after its key; the search has run once the marker moved.
    ASSERT_TRUE(testing::WaitFor([this, birth] {
      return app->state.Chart.MarkedDay() != birth &&
             app->state.TripleSearchPhase != SearchPhase::Running &&
             Named("searchButton")->isVisible();
    })) << c.what;
    EXPECT_EQ(app->state.Chart.MarkedDay(), birth + 5) << c.what;
    EXPECT_EQ(LabelText("readoutLabel_1"), "May 17, 1990") << c.what;
    EXPECT_EQ(LabelText("readoutLabel_2"), "High") << c.what;
    EXPECT_GT(MarkerPixelsAt(MarkerXFor(birth + 5, birth)), 100) << c.what;
    EXPECT_EQ(FocusName(), c.focus) << c.what;
    Press(Alt(Qt::Key_O));
    ASSERT_TRUE(testing::WaitFor([this] { return app->state.ScreenMode == Screen::Main; }))
        << c.what;
  }
}

TEST_F(QtKeyboard, AltSDuringASearchStopsIt) {
  const CalendarDate start{10, 29, 2028};  // no triple day for 237 days
  SetDates(kBirth, start);
  EnterPlotByMenu();
  // Once the search runs, its stand-in button takes Alt+S.
  QTimer stopper;
  bool stopPressed = false;
  QObject::connect(&stopper, &QTimer::timeout, [this, &stopper, &stopPressed] {
    if (app->state.TripleSearchPhase != SearchPhase::Running ||
        !Named("stopSearchButton")->isVisible())
      return;
    stopper.stop();
    stopPressed = true;
    QTest::keyClick(KeyWindow(window()), Qt::Key_S, Qt::AltModifier);
  });
  stopper.start(5);
  Press(Alt(Qt::Key_S));
  ASSERT_TRUE(testing::WaitFor([&stopPressed, this] {
    return stopPressed && app->state.TripleSearchPhase != SearchPhase::Running &&
           Named("searchButton")->isVisible();
  }));
  const int walked = app->state.Chart.MarkedDay() - JulianDay(start.month, start.day, start.year);
  EXPECT_LT(walked, 200);  // ended long before the triple day
  EXPECT_TRUE(Named("printButton")->isEnabled());
  EXPECT_EQ(FocusName(), "dayScrollBar");
  const CalendarDate marked = DateFromJulian(app->state.Chart.MarkedDay());
  EXPECT_EQ(LabelText("readoutLabel_1"), DateText(marked.month, marked.day, marked.year));
}

TEST_F(QtKeyboard, AltPAsksAboutThePrinterAndPrints) {
  const QString pdf = QDir(appFolder.path()).filePath("chart.pdf");
  forms->SetPdfOutputForTests(pdf.toStdString());
  SetDates(kBirth, kStart);
  EnterPlotByMenu();
  std::string question;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [this, &answerer, &question] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    answerer.stop();
    question = box->text().toStdString();
    QTest::keyClick(KeyWindow(window()), Qt::Key_Return);  // OK
  });
  answerer.start(5);
  Press(Alt(Qt::Key_P));
  ASSERT_TRUE(testing::WaitFor([&pdf] { return QFile(pdf).size() > 0; }));
  EXPECT_EQ(question, "Make sure printer is on-line and ready.");
  EXPECT_EQ(app->state.ScreenMode, Screen::Plot);
}

TEST_F(QtKeyboard, AltOLeavesThePlotScreenAndTheMainScreensKeysWorkAgain) {
  int helpShown = 0;
  app->SetHelpContents([&helpShown] { ++helpShown; });
  SetDates(kBirth, kStart);
  EnterPlotByMenu();
  Press(Key{Qt::Key_F1});
  EXPECT_EQ(helpShown, 0);  // no F1 on a working screen
  Press(Alt(Qt::Key_O));
  ASSERT_TRUE(testing::WaitFor([this] { return app->state.ScreenMode == Screen::Main; }));
  EXPECT_TRUE(window().menuBar()->isVisible());
  EXPECT_EQ(SurfaceColour(320, 150), ToQColor(PaletteColor(Palette::White)));
  Press(Key{Qt::Key_F1});
  EXPECT_EQ(helpShown, 1);
  Press({Alt(Qt::Key_H), Key{Qt::Key_C}});
  EXPECT_EQ(helpShown, 2);
  Press({Alt(Qt::Key_V), Key{Qt::Key_B}});
  EXPECT_EQ(app->state.ScreenMode, Screen::Information);
}

TEST_F(QtKeyboard, HelpAboutByMnemonicAndClosedByItsAltO) {
  std::string shownCaption;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [this, &closer, &shownCaption] {
    QWidget* about = QApplication::activeModalWidget();
    if (about == nullptr || !about->isVisible()) return;
    closer.stop();
    shownCaption = about->windowTitle().toStdString();
    QTest::keyClick(KeyWindow(window()), Qt::Key_O, Qt::AltModifier);
  });
  closer.start(5);
  Press({Alt(Qt::Key_H), Key{Qt::Key_A}});
  ASSERT_TRUE(testing::WaitFor([&shownCaption] {
    return !shownCaption.empty() && QApplication::activeModalWidget() == nullptr;
  }));
  EXPECT_EQ(shownCaption, "About Vellanor");
  EXPECT_EQ(app->state.ScreenMode, Screen::Main);
}

TEST_F(QtKeyboard, MenuSeparatorsAreLinesWithoutText) {
  for (const char* name : {"exitSeparator", "helpSeparator", "recentDatesSeparator"}) {
    auto* action = window().findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_TRUE(action->isSeparator()) << name;
    EXPECT_TRUE(action->text().isEmpty()) << name;
  }
}

// Two accepted birth dates fill the recent list; Alt+V and the second one's number pick it.
TEST_F(QtKeyboard, ARecentBirthDateIsPickedByItsNumber) {
  SetDates(kBirth, kStart);
  for (const char* year : {"1989", "1988"}) {
    EnterChangeDatesByMenu();
    Press({kShiftTab, kLeft});
    EXPECT_EQ(LabelText("dateFieldLabel_2"), year);
    Press(Alt(Qt::Key_O));
    ASSERT_TRUE(testing::WaitFor([this] { return app->state.ScreenMode == Screen::Main; }));
  }
  auto* second = window().findChild<QAction*>("recentDateItem_1");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text().toStdString(), "&2 May 12, 1989");
  Press({Alt(Qt::Key_V), Key{Qt::Key_2}});
  EXPECT_EQ(app->state.ScreenMode, Screen::Main);
  EXPECT_EQ(Caption(), CaptionFor(CalendarDate{5, 12, 1989}, kStart));
  EXPECT_EQ(window().findChild<QAction*>("recentDateItem_0")->text().toStdString(),
            "&1 May 12, 1989");
}

}  // namespace
}  // namespace vel
