// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the program shows, measured against the box it is shown in: the widgets' texts
// on every screen and in the About window (their present texts and the longest each can hold),
// and the texts drawn on the surface against the room the drawing leaves them. Used at pixel
// ratio 1 and 2. Header-only: only the tests named qt_*_test.cpp link Qt.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QTimer>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/local_dates.h"
#include "app/text_grid.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_surface.h"
#include "screens/change_dates.h"
#include "screens/information_screen.h"
#include "screens/plot_screen.h"
#include "support/qt_app_fixture.h"
#include "support/set_dates.h"
#include "support/text_fit.h"

namespace vel::testing {

enum class Anchor { Left, Centre, Right };

// A text drawn on the surface at an anchor (its left edge, centre or right edge) with its top
// at top, and the part of the surface its ink must stay within: across, up to the next mark or
// inside its box; down, to the next text, control or box edge below it.
struct DrawnText {
  std::string text;
  bool bold;
  double sizeFactor;  // of the base font size
  double anchor;
  Anchor align;
  double roomLeft, roomRight;
  double top, roomBottom;
  // Drawn in a smaller font where it would be wider than this (units); 0: always in its own.
  double fittedTo = 0;
};

// The drawn texts that come nearest their room, in the language the program runs in: the
// panel's headings (each above a readout label), every weekday and the longest dates in the
// panel 474..629, the legend words up to the next swatch and inside the legend bar, the bars'
// small labels up to the bars and the next small label, the scale words from the window's edge,
// the Change Dates heading and field names above the date labels (and the English comma beside
// them), the warning's lines in its box, the Start and End labels in the strip above the
// window's bottom edge and the marker's date label in its box.
inline std::vector<DrawnText> DrawnTexts(const Translator& texts) {
  constexpr double kPanelLeft = 476, kPanelRight = 627, kPanelRoom = 147;
  std::vector<DrawnText> drawn = {
      {texts.Translate("Plot", "Birth Date:"), false, 1, 552, Anchor::Centre, kPanelLeft,
       kPanelRight, 14, 28, kPanelRoom},
      {texts.Translate("Plot", "Current Date:"), false, 1, 552, Anchor::Centre, kPanelLeft,
       kPanelRight, 70, 84, kPanelRoom},
      {texts.Translate("Plot", "Physical Cycle"), false, 1, 552, Anchor::Centre, kPanelLeft,
       kPanelRight, 112, 126, kPanelRoom},
      {texts.Translate("Plot", "Emotional Cycle"), false, 1, 552, Anchor::Centre, kPanelLeft,
       kPanelRight, 140, 154, kPanelRoom},
      {texts.Translate("Plot", "Intellectual Cycle"), false, 1, 552, Anchor::Centre, kPanelLeft,
       kPanelRight, 168, 182, kPanelRoom},
      {texts.Translate("Plot", "Change Date"), false, 1, 552, Anchor::Centre, kPanelLeft,
       kPanelRight, 238, 255.5, kPanelRoom},
      {texts.TranslateMarked("Cycles", "Physical"), false, 1, 112, Anchor::Left, 105, 194, 14, 35},
      {texts.TranslateMarked("Cycles", "Emotional"), false, 1, 248, Anchor::Left, 241, 338, 14, 35},
      {texts.TranslateMarked("Cycles", "Intellectual"), false, 1, 384, Anchor::Left, 375, 468, 14,
       35},
      {texts.Translate("Plot", "High"), false, 1, 32, Anchor::Right, 0, 35, 70, 84, 30},
      {texts.Translate("Plot", "Crit"), false, 1, 32, Anchor::Right, 0, 35, 182, 196, 30},
      {texts.Translate("Plot", "Low"), false, 1, 32, Anchor::Right, 0, 35, 294, 308, 30},
      {texts.Translate("ChangeDates", "CHANGE DATES"), true, 1, 316, Anchor::Centre, 250, 398, 94.5,
       112, 132},
      {texts.Translate("ChangeDates", "Birth:"), true, 1, 316, Anchor::Centre, 250, 398, 112, 126,
       132},
      {texts.Translate("ChangeDates", "Start:"), true, 1, 316, Anchor::Centre, 250, 398, 140, 154,
       132},
      {texts.Translate("ChangeDates", "Change:"), true, 1, 316, Anchor::Centre, 250, 398, 175,
       192.5, 132},
      {texts.Translate("ChangeDates", "Please adjust. "), false, 1, 456, Anchor::Left, 434, 582,
       161, 175},
      {texts.Translate("Plot", "Start: ") + ShortDate(texts, 9, 30, 2024), false, 1, 64,
       Anchor::Left, 61, 293, 332.5, 350},
      {texts.Translate("Plot", "End: ") + ShortDate(texts, 9, 30, 2024), false, 1, 296,
       Anchor::Left, 293, 467, 332.5, 350},
      // The marker's date label right of the marker, at its farthest column (46): 360 on.
      {ShortDate(texts, 9, 30, 2024), false, 1, 360, Anchor::Left, 357, 467, 308, 322},
  };
  // The panel's birth date: its weekday, and the date with each month's name.
  for (int weekday = 1; weekday <= 7; ++weekday) {
    drawn.push_back({WeekdayName(texts, weekday), false, 1, 552, Anchor::Centre, kPanelLeft,
                     kPanelRight, 28, 42, kPanelRoom});
  }
  for (int month = 1; month <= 12; ++month) {
    drawn.push_back({LongDate(texts, month, 28, 2000), false, 1, 552, Anchor::Centre, kPanelLeft,
                     kPanelRight, 42, 63, kPanelRoom});
  }
  // Each line of a text given in lines, one row below the other.
  const auto lines = [&drawn](const std::string& text, DrawnText first, double rowHeight) {
    std::size_t from = 0;
    for (int line = 0; from <= text.size(); ++line) {
      const std::size_t end = std::min(text.find('\n', from), text.size());
      DrawnText piece = first;
      piece.text = text.substr(from, end - from);
      piece.top = first.top + line * rowHeight;
      piece.roomBottom = first.roomBottom + line * rowHeight;
      drawn.push_back(piece);
      from = end + 1;
    }
  };
  lines(texts.Translate("Plot", "Small\nChange"),
        {"", false, 0.75, 480, Anchor::Left, 475, 528, 255.5, 266}, 10.5);
  lines(texts.Translate("Plot", "Large\nChange"),
        {"", false, 0.75, 480, Anchor::Left, 475, 528, 276.5, 287}, 10.5);
  lines(texts.Translate("ChangeDates", "Start date is\nbefore birth \ndate."),
        {"", false, 1, 456, Anchor::Left, 434, 582, 112, 126}, 14);
  // English writes a comma after the day, in a place of its own; other languages lay out their
  // own pieces of the date line.
  if (texts.Language() == "en") {
    drawn.push_back({",", true, 1, 324, Anchor::Left, 322, 328, 126, 140});
  }
  return drawn;
}

// Where the ink of each drawn text lies: its start from the program's own measure (as the
// program places it), its ink from the face's glyph bounds in the font the surface draws it in.
inline std::vector<std::string> DrawnTextMisfits(App& app, const QtSurface& surfaceWidget) {
  std::vector<std::string> misfits;
  Surface& surface = app.surface;
  const FontSpec saved = surface.DrawingFont();
  // The working screens' surface: the whole client area.
  const double pixelsPerUnitX = surfaceWidget.window()->width() / 640.0;
  const double pixelsPerUnitY = surfaceWidget.window()->height() / 350.0;
  for (const DrawnText& drawn : DrawnTexts(app.forms.Texts())) {
    FontSpec font = saved;
    font.bold = drawn.bold;
    font.points = app.state.BaseFontSize * drawn.sizeFactor;
    if (drawn.fittedTo > 0) font = FontFitting(surface, font, drawn.text, drawn.fittedTo);
    surface.SetDrawingFont(font);
    const double width = surface.TextWidth(drawn.text);
    const double left = drawn.align == Anchor::Left     ? drawn.anchor
                        : drawn.align == Anchor::Centre ? drawn.anchor - width / 2
                                                        : drawn.anchor - width;
    const QFontMetricsF metrics(surfaceWidget.TextFont(font), &surfaceWidget);
    const QRectF ink = metrics.boundingRect(ToQString(drawn.text));
    // Glyph bounds come rounded out to whole pixels: under a pixel past the room is rounding.
    const double inkLeft = left + (ink.left() + 1) / pixelsPerUnitX;
    const double inkRight = left + (ink.right() - 1) / pixelsPerUnitX;
    const double inkBottom = drawn.top + (metrics.ascent() + ink.bottom() - 1) / pixelsPerUnitY;
    if (inkLeft < drawn.roomLeft || inkRight > drawn.roomRight || inkBottom > drawn.roomBottom) {
      misfits.push_back(std::string("drawn \"") + drawn.text + "\": ink " +
                        std::to_string(inkLeft) + ".." + std::to_string(inkRight) + " down to " +
                        std::to_string(inkBottom) + ", room " + std::to_string(drawn.roomLeft) +
                        ".." + std::to_string(drawn.roomRight) + " down to " +
                        std::to_string(drawn.roomBottom));
    }
  }
  surface.SetDrawingFont(saved);
  return misfits;
}

// The longest texts a label can be given, each given to it and measured as it shows it; the
// label gets its own text back afterwards.
inline std::vector<std::string> LongestTextMisfits(QtMainWindow& window, Control& control,
                                                   const char* name,
                                                   const std::vector<std::string>& texts) {
  std::vector<std::string> misfits;
  const auto* label = window.findChild<QLabel*>(name);
  if (label == nullptr) return {std::string("no label ") + name};
  const std::string own = control.Caption();
  for (const std::string& text : texts) {
    control.SetCaption(text);
    for (const std::string& misfit : LabelMisfits(*label, label->text())) {
      misfits.push_back(misfit);
    }
  }
  control.SetCaption(own);
  return misfits;
}

// Goes through every screen of the started program and the About window and gives what does
// not fit; the program is back on its main screen afterwards.
inline std::vector<std::string> AllTextMisfits(QtAppFixture& fixture) {
  App& app = *fixture.app;
  QtMainWindow& window = fixture.window();
  std::vector<std::string> misfits;
  auto add = [&misfits](const char* where, const std::vector<std::string>& more) {
    for (const std::string& misfit : more) misfits.push_back(std::string(where) + ": " + misfit);
  };
  add("surface", DrawnTextMisfits(app, window.SurfaceWidget()));
  add("main screen", ShownTextMisfits(window));

  SetDates(app.state, CalendarDate{5, 12, 1990}, CalendarDate{9, 28, 2024});
  app.SwitchScreen(Screen::ChangeDates);
  Settle();
  add("change dates", ShownTextMisfits(window));
  // The words of the language the program runs in: every month, weekday and state word, and
  // the dates that run longest (two-digit days, long month names).
  const Translator& texts = app.forms.Texts();
  std::vector<std::string> months, weekdays, longDates, states;
  for (int month = 1; month <= 12; ++month) {
    months.push_back(MonthAbbreviation(texts, month));
    longDates.push_back(LongDate(texts, month, 28, 2000));
  }
  longDates.push_back(LongDate(texts, 9, 30, 2000));
  longDates.push_back(LongDate(texts, 12, 31, 2200));
  for (int weekday = 1; weekday <= 7; ++weekday) weekdays.push_back(WeekdayName(texts, weekday));
  for (const char* state : {"High", "Positive-Rising", "Positive-Dropping", "Critical",
                            "Negative-Rising", "Negative-Dropping", "Low"}) {
    states.push_back(texts.TranslateMarked("Cycles", state));
  }
  add("change dates",
      LongestTextMisfits(window, *ChangeDatesScreenOf(app).Parts().dateFieldLabels[0],
                         "dateFieldLabel_0", months));
  add("change dates",
      LongestTextMisfits(window, *ChangeDatesScreenOf(app).Parts().dateFieldLabels[4],
                         "dateFieldLabel_4", {"28", "30"}));
  add("change dates",
      LongestTextMisfits(window, *ChangeDatesScreenOf(app).Parts().dateFieldLabels[5],
                         "dateFieldLabel_5", {"1600", "2000", "2200"}));
  SetDates(app.state, CalendarDate{5, 12, 1990}, CalendarDate{9, 28, 1980});
  ChangeDatesScreenOf(app).Parts().changeDatesOkButton->onClick();  // the warning
  Settle();
  add("start warning", ShownTextMisfits(window));
  ChangeDatesScreenOf(app).Parts().startWarningOkButton->onClick();
  SetDates(app.state, CalendarDate{5, 12, 1990}, CalendarDate{9, 28, 2024});
  ChangeDatesScreenOf(app).Parts().changeDatesOkButton->onClick();
  Settle();

  app.SwitchScreen(Screen::Plot);
  Settle();
  add("plot", ShownTextMisfits(window));
  // The panel draws the birth date's weekday and date: each month's, on a two-digit day.
  for (int month = 1; month <= 12; ++month) {
    SetDates(app.state, CalendarDate{month, 28, 1990}, CalendarDate{9, 28, 2024});
    app.SwitchScreen(Screen::Plot);
    Settle();
    add("plot", DrawnTextMisfits(app, window.SurfaceWidget()));
  }
  add("plot", LongestTextMisfits(window, *PlotScreenOf(app).Parts().readoutLabels[0],
                                 "readoutLabel_0", weekdays));
  add("plot", LongestTextMisfits(window, *PlotScreenOf(app).Parts().readoutLabels[1],
                                 "readoutLabel_1", longDates));
  add("plot", LongestTextMisfits(window, *PlotScreenOf(app).Parts().readoutLabels[2],
                                 "readoutLabel_2", states));
  if (const auto* stop = window.findChild<QPushButton*>("stopSearchButton")) {
    add("searchButton", ButtonMisfits(*stop));
  }
  PlotScreenOf(app).Parts().plotOkButton->onClick();
  Settle();

  app.SwitchScreen(Screen::Information);
  Settle();
  add("information", ShownTextMisfits(window));
  InformationScreenOf(app).Parts().instructionOkButton->onClick();
  Settle();

  // The About window is modal: measure it once it shows, then close it by its OK.
  QTimer::singleShot(0, &window, [&add] {
    QWidget* about = QApplication::activeModalWidget();
    if (about == nullptr) {
      add("about", {"not shown"});
      return;
    }
    Settle();
    add("about", ShownTextMisfits(*about));
    if (auto* ok = about->findChild<QPushButton*>("okButton")) ok->click();
  });
  app.SharedControls().aboutItem->onClick();
  Settle();
  return misfits;
}

}  // namespace vel::testing
