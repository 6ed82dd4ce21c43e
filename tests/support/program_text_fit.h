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

#include "app/screen_switch.h"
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
  const char* text;
  bool bold;
  double sizeFactor;  // of the base font size
  double anchor;
  Anchor align;
  double roomLeft, roomRight;
  double top, roomBottom;
};

// The drawn texts that come nearest their room: the panel's headings (each above a readout
// label) and longest readout in the panel 474..629, the legend words up to the next swatch and
// inside the legend bar, the bars' small labels up to the bars and the next small label, the
// scale words from the window's edge, the Change Dates heading, field names and commas above
// and beside the date labels, the warning's lines in its box, the Start and End labels in the
// strip above the window's bottom edge and the marker's date label in its box.
inline const std::vector<DrawnText>& DrawnTexts() {
  static const std::vector<DrawnText> texts = {
      {"Birth Date:", false, 1, 552, Anchor::Centre, 476, 627, 14, 28},
      {"Wednesday", false, 1, 552, Anchor::Centre, 476, 627, 28, 42},
      {"September 30, 2000", false, 1, 552, Anchor::Centre, 476, 627, 42, 63},
      {"Current Date:", false, 1, 552, Anchor::Centre, 476, 627, 70, 84},
      {"Physical Cycle", false, 1, 552, Anchor::Centre, 476, 627, 112, 126},
      {"Emotional Cycle", false, 1, 552, Anchor::Centre, 476, 627, 140, 154},
      {"Intellectual Cycle", false, 1, 552, Anchor::Centre, 476, 627, 168, 182},
      {"Change Date", false, 1, 552, Anchor::Centre, 476, 627, 238, 255.5},
      {"Physical", false, 1, 112, Anchor::Left, 105, 194, 14, 35},
      {"Emotional", false, 1, 248, Anchor::Left, 241, 338, 14, 35},
      {"Intellectual", false, 1, 384, Anchor::Left, 375, 468, 14, 35},
      {"Small", false, 0.75, 480, Anchor::Left, 475, 528, 255.5, 266},
      {"Change", false, 0.75, 480, Anchor::Left, 475, 528, 266, 276.5},
      {"Large", false, 0.75, 480, Anchor::Left, 475, 528, 276.5, 287},
      {"Change", false, 0.75, 480, Anchor::Left, 475, 528, 287, 301},
      {"High", false, 1, 32, Anchor::Right, 0, 35, 70, 84},
      {"Crit", false, 1, 32, Anchor::Right, 0, 35, 182, 196},
      {"Low", false, 1, 32, Anchor::Right, 0, 35, 294, 308},
      {"CHANGE DATES", true, 1, 316, Anchor::Centre, 242, 390, 94.5, 112},
      {"Birth:", true, 1, 316, Anchor::Centre, 242, 390, 112, 126},
      {"Start:", true, 1, 316, Anchor::Centre, 242, 390, 140, 154},
      {"Change:", true, 1, 316, Anchor::Centre, 242, 390, 175, 192.5},
      {",", true, 1, 324, Anchor::Left, 322, 328, 126, 140},
      {"Start date is", false, 1, 456, Anchor::Left, 434, 582, 112, 126},
      {"before birth ", false, 1, 456, Anchor::Left, 434, 582, 126, 140},
      {"date.", false, 1, 456, Anchor::Left, 434, 582, 140, 154},
      {"Please adjust. ", false, 1, 456, Anchor::Left, 434, 582, 161, 175},
      {"Start: Sep 30, 2024", false, 1, 64, Anchor::Left, 61, 293, 332.5, 350},
      {"End: Sep 30, 2024", false, 1, 296, Anchor::Left, 293, 467, 332.5, 350},
      // The marker's date label right of the marker, at its farthest column (46): 360 on.
      {"Sep 30, 2024", false, 1, 360, Anchor::Left, 357, 467, 308, 322},
  };
  return texts;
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
  for (const DrawnText& drawn : DrawnTexts()) {
    FontSpec font = saved;
    font.bold = drawn.bold;
    font.points = app.state.BaseFontSize * drawn.sizeFactor;
    surface.SetDrawingFont(font);
    const double width = surface.TextWidth(drawn.text);
    const double left = drawn.align == Anchor::Left     ? drawn.anchor
                        : drawn.align == Anchor::Centre ? drawn.anchor - width / 2
                                                        : drawn.anchor - width;
    const QFontMetricsF metrics(surfaceWidget.TextFont(font), &surfaceWidget);
    const QRectF ink = metrics.boundingRect(QString(drawn.text));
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
  SwitchScreen(app, Screen::ChangeDates);
  Settle();
  add("change dates", ShownTextMisfits(window));
  const std::vector<std::string> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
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

  SwitchScreen(app, Screen::Plot);
  Settle();
  add("plot", ShownTextMisfits(window));
  add("plot", LongestTextMisfits(window, *PlotScreenOf(app).Parts().readoutLabels[0],
                                 "readoutLabel_0", {"Wednesday", "Thursday", "Saturday"}));
  add("plot",
      LongestTextMisfits(window, *PlotScreenOf(app).Parts().readoutLabels[1], "readoutLabel_1",
                         {"September 30, 2000", "December 31, 2200", "February 29, 2000"}));
  add("plot",
      LongestTextMisfits(window, *PlotScreenOf(app).Parts().readoutLabels[2], "readoutLabel_2",
                         {"Positive-Dropping", "Negative-Dropping", "Positive-Rising"}));
  if (const auto* stop = window.findChild<QPushButton*>("stopSearchButton")) {
    add("searchButton", ButtonMisfits(*stop));
  }
  PlotScreenOf(app).Parts().plotOkButton->onClick();
  Settle();

  SwitchScreen(app, Screen::Information);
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
  app.c.aboutItem->onClick();
  Settle();
  return misfits;
}

}  // namespace vel::testing
