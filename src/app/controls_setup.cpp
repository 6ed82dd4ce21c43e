// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls_setup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/chart_colours_choice.h"
#include "app/local_dates.h"
#include "app/screen_switch.h"
#include "app/tool_tips.h"
#include "calendar/date_text.h"
#include "calendar/month_tables.h"
#include "cycles/cycle_state.h"

namespace vel {
namespace {

constexpr double kToolbarHeightTwips = 735;
constexpr double kToolButtonSizeTwips = 495;
constexpr double kToolButtonTopTwips = 120;
constexpr int kToolButtons = 4;
constexpr std::array<double, kToolButtons> kToolButtonLeftTwips = {120, 600, 1080, 2040};
constexpr std::array<const char*, kToolButtons> kToolButtonPictures = {"calendar", "chart", "info",
                                                                       "help"};

const FontSpec kInstructButtonFont{"Arial", 9, true, false};
// The base font of the window the buttons' captions were sized for: on an 800 x 600 screen.
constexpr double kDesignBaseFontSize = 13.5;

// Both date lines of the Change Dates screen start where the widest date (WidestDateLine)
// starts when centred on x 316, the middle of the screen's box.
constexpr double kDateLineMiddle = 316;

// The window's base font, which the surface draws in unless a screen says otherwise.
FontSpec WindowFont(const App& app) {
  return FontSpec{"Arial", app.state.BaseFontSize, false, false};
}

// Every word the readout can give a cycle: a value in each of its bands, rising and falling.
std::vector<std::string> CycleStateWords(const Translator& texts) {
  std::vector<std::string> words;
  for (const double value : {20.0, 10.0, 0.0, -10.0, -20.0}) {
    for (const double trend : {1.0, -1.0}) {
      std::string word = texts.TranslateMarked("Cycles", CycleStateWord(value, trend));
      if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    }
  }
  return words;
}

// The readout's five lines in one size, with room for the longest texts each may show: every
// weekday, every month's name in a date (the dates of the calendar's range differ from these
// only in their digits, which the program's faces draw all of one width) and every state word.
// So the lines neither differ in size nor change it as the marker moves.
void FitReadoutTogether(App& app) {
  const Translator& texts = app.forms.Texts();
  std::vector<std::string> weekdays;
  for (int weekday = 1; weekday < static_cast<int>(kDayName.size()); ++weekday) {
    weekdays.push_back(WeekdayName(texts, weekday));
  }
  std::vector<std::string> dates;
  for (int month = 1; month <= 12; ++month) dates.push_back(LongDate(texts, month, 28, 2000));
  const std::vector<std::string> words = CycleStateWords(texts);
  std::vector<GroupedLabel> readout = {{app.c.readoutLabels[kWeekdayReadout], weekdays},
                                       {app.c.readoutLabels[kDateReadout], dates}};
  for (const Cycle c : kCycles) readout.push_back({CycleReadoutLabel(app.c, c), words});
  app.window.FitCaptionsTogether(readout);
}

// The label of a date's field: date 0 (birth) or 1 (start), field 0 (month), 1 (day), 2 (year).
Control& DateFieldLabel(App& app, int date, int field) {
  const int index = 3 * date + field;
  return *app.c.dateFieldLabels[static_cast<std::size_t>(index)];
}

// The menus' captions; "&" comes before each one's access key, which a translation picks anew.
void CreateMenus(App& app) {
  Window& w = app.window;
  Controls& c = app.c;
  const Translator& texts = app.forms.Texts();
  c.viewMenu = &w.CreateMenuItem("viewMenu", -1, "", texts.Translate("Menu", "&View"), "");
  c.changeDatesItem = &w.CreateMenuItem("changeDatesItem", -1, "viewMenu",
                                        texts.Translate("Menu", "&Change Dates"), "");
  c.plotItem = &w.CreateMenuItem("plotItem", -1, "viewMenu",
                                 texts.Translate("Menu", "&Plot Bio-Rhythms"), "");
  c.informationItem = &w.CreateMenuItem("informationItem", -1, "viewMenu",
                                        texts.Translate("Menu", "&Bio-Rhythms Information"), "");
  c.chartColoursMenu =
      &w.CreateSubmenu("chartColoursMenu", "viewMenu", texts.Translate("Menu", "Chart C&olours"));
  const std::array<std::string, 3> colourCaptions = {texts.Translate("Menu", "&Standard"),
                                                     texts.Translate("Menu", "Colour-&blind Safe"),
                                                     texts.Translate("Menu", "&Dark")};
  for (std::size_t i = 0; i < colourCaptions.size(); ++i) {
    c.chartColourItems[i] = &w.CreateMenuItem("chartColourItem", static_cast<int>(i),
                                              "chartColoursMenu", colourCaptions[i], "");
  }
  c.recentDatesSeparator = &w.CreateMenuItem("recentDatesSeparator", -1, "viewMenu", "-", "");
  for (int i = 0; i < kRecentEntries; ++i) {
    c.recentDateItems[static_cast<std::size_t>(i)] =
        &w.CreateMenuItem("recentDateItem", i, "viewMenu", "", "");
  }
  c.exitSeparator = &w.CreateMenuItem("exitSeparator", -1, "viewMenu", "-", "");
  c.exitItem = &w.CreateMenuItem("exitItem", -1, "viewMenu", texts.Translate("Menu", "E&xit"), "");
  c.helpMenu = &w.CreateMenuItem("helpMenu", -1, "", texts.Translate("Menu", "&Help"), "");
  c.helpContentsItem = &w.CreateMenuItem("helpContentsItem", -1, "helpMenu",
                                         texts.Translate("Menu", "&Contents"), "F1");
  c.helpSeparator = &w.CreateMenuItem("helpSeparator", -1, "helpMenu", "-", "");
  c.aboutItem = &w.CreateMenuItem("aboutItem", -1, "helpMenu",
                                  texts.Translate("Menu", "&About Vellanor"), "");

  // The separator and the recent items stay hidden until an entry exists.
  c.recentDatesSeparator->SetShown(false);
  for (MenuItem* item : c.recentDateItems) item->SetShown(false);

  c.changeDatesItem->onClick = [&app] { SwitchScreen(app, Screen::ChangeDates); };
  c.plotItem->onClick = [&app] { SwitchScreen(app, Screen::Plot); };
  c.informationItem->onClick = [&app] { SwitchScreen(app, Screen::Information); };
  c.exitItem->onClick = [&app] { ExitProgram(app); };
  InstallChartColoursMenu(app);
  for (int i = 0; i < kRecentEntries; ++i) {
    c.recentDateItems[static_cast<std::size_t>(i)]->onClick = [&app, i] {
      app.state.RecentPick = static_cast<std::int16_t>(i);
      app.c.changeDatesItem->onClick();
    };
  }
  c.helpContentsItem->onClick = [&app] {
    if (app.hooks.helpContents) app.hooks.helpContents();
  };
  c.aboutItem->onClick = [&app] {
    if (app.hooks.about) app.hooks.about();
  };
}

void CreateToolbar(App& app) {
  Controls& c = app.c;
  c.Toolbar = &app.window.GetToolbar();
  c.Toolbar->SetHeightTwips(kToolbarHeightTwips);
  for (int i = 0; i < kToolButtons; ++i) {
    const auto index = static_cast<std::size_t>(i);
    c.toolButtons[index] =
        &app.window.CreateToolButton(i,
                                     Place{kToolButtonLeftTwips[index], kToolButtonTopTwips,
                                           kToolButtonSizeTwips, kToolButtonSizeTwips},
                                     kToolButtonPictures[index]);
    c.toolButtons[index]->SetSpokenName(ToolTipText(app.forms.Texts(), i));  // what its tip says
  }
  c.toolButtons[0]->onClick = [&app] { app.c.changeDatesItem->onClick(); };
  c.toolButtons[1]->onClick = [&app] { app.c.plotItem->onClick(); };
  c.toolButtons[2]->onClick = [&app] { app.c.informationItem->onClick(); };
  c.toolButtons[3]->onClick = [&app] { app.c.helpContentsItem->onClick(); };
}

void CreateScreenControls(App& app) {
  Window& w = app.window;
  Controls& c = app.c;
  c.toolTipLabel = &w.CreateLabel("toolTipLabel", -1);
  c.toolTipTimer = &w.CreateTimer("toolTipTimer");
  c.instructionText = &w.CreateTextBox("instructionText");
  c.instructionOkButton = &w.CreateButton("instructionOkButton", -1);
  c.instructionPrintButton = &w.CreateButton("instructionPrintButton", -1);
  for (int i = 0; i < 6; ++i)
    c.dateFieldLabels[static_cast<std::size_t>(i)] = &w.CreateLabel("dateFieldLabel", i);
  c.dateFieldScrollBar = &w.CreateScrollBar("dateFieldScrollBar");
  c.changeDatesOkButton = &w.CreateButton("changeDatesOkButton", -1);
  c.startWarningOkButton = &w.CreateButton("startWarningOkButton", -1);
  for (int i = 0; i < 5; ++i)
    c.readoutLabels[static_cast<std::size_t>(i)] = &w.CreateLabel("readoutLabel", i);
  c.searchButton = &w.CreateButton("searchButton", -1);
  c.stopSearchButton = &w.CreateButton("stopSearchButton", -1);
  c.searchTimer = &w.CreateTimer("searchTimer");
  c.dayScrollBar = &w.CreateScrollBar("dayScrollBar");
  c.windowScrollBar = &w.CreateScrollBar("windowScrollBar");
  // OK before Print: Tab moves through the controls in the order they were made.
  c.plotOkButton = &w.CreateButton("plotOkButton", -1);
  c.printButton = &w.CreateButton("printButton", -1);
}

// The designed look of the controls: captions, fonts, colours, the timer and the bars.
void DesignControls(App& app) {
  Controls& c = app.c;
  const Translator& texts = app.forms.Texts();
  c.toolTipLabel->SetAutoSize(true);
  c.toolTipLabel->SetBorder(true);
  c.toolTipLabel->SetBackColor(Rgb{255, 255, 192});
  c.toolTipLabel->SetForeColor(Rgb{0, 0, 0});
  c.toolTipLabel->SetCaptionFont(FontSpec{"MS Sans Serif", 9.75, false, false});
  c.toolTipTimer->SetEnabled(false);
  c.toolTipTimer->SetInterval(1000);
  //: What a screen reader calls the text of the Information screen.
  c.instructionText->SetSpokenName(texts.Translate("Information", "Bio-Rhythms Information"));
  c.instructionText->SetBackColor(Rgb{255, 255, 255});
  c.instructionText->SetForeColor(Rgb{0, 0, 0});
  // The buttons' captions; "&" comes before the access key.
  c.instructionOkButton->SetCaption(texts.Translate("Information", "&OK"));
  c.instructionPrintButton->SetCaption(texts.Translate("Information", "&Print"));
  c.changeDatesOkButton->SetCaption(texts.Translate("ChangeDates", "&OK"));
  c.startWarningOkButton->SetCaption(texts.Translate("ChangeDates", "&OK"));
  c.searchButton->SetCaption(texts.Translate("Plot", "Triple &Search"));
  c.stopSearchButton->SetCaption(texts.Translate("Plot", "&Stop Search"));
  c.printButton->SetCaption(texts.Translate("Plot", "&Print"));
  c.plotOkButton->SetCaption(texts.Translate("Plot", "&OK"));
  c.dayScrollBar->SetMin(-1);
  c.dayScrollBar->SetMax(52);
  c.dayScrollBar->SetSmallChange(1);
  c.dayScrollBar->SetLargeChange(10);
  c.dayScrollBar->SetPosition(1);
  c.windowScrollBar->SetMin(0);
  c.windowScrollBar->SetMax(32767);
  c.windowScrollBar->SetSmallChange(50);
  c.windowScrollBar->SetLargeChange(365);
}

}  // namespace

void CreateControls(App& app) {
  CreateMenus(app);
  CreateToolbar(app);
  CreateScreenControls(app);
  DesignControls(app);
  app.window.onClose = [&app] { app.c.exitItem->onClick(); };
  app.surface.onRepaint = [&app] { Repaint(app); };
}

void LayOutControls(App& app) {
  Controls& c = app.c;
  const FontSpec baseFont = WindowFont(app);

  // The buttons' captions grow and shrink with the window as the base font does, so that on
  // every screen a caption keeps the share of its button it was given on the one it was made for.
  const auto withWindow = [&app](FontSpec font) {
    font.points *= app.state.BaseFontSize / kDesignBaseFontSize;
    return font;
  };
  c.instructionOkButton->SetCaptionFont(withWindow(kInstructButtonFont));
  c.instructionPrintButton->SetCaptionFont(withWindow(kInstructButtonFont));
  for (Control* button : {c.changeDatesOkButton, c.startWarningOkButton, c.searchButton,
                          c.stopSearchButton, c.printButton, c.plotOkButton}) {
    button->SetCaptionFont(withWindow(kButtonFont));
  }

  c.instructionText->SetPlace(Place{88, 49, 464, 238});
  c.instructionText->SetCaptionFont(baseFont);
  c.instructionOkButton->SetPlace(Place{248, 294, 64, 21});
  c.instructionPrintButton->SetPlace(Place{336, 294, 64, 21});

  // The date labels take their places when their screen is entered (PlaceDateLabels).
  for (Control* label : c.dateFieldLabels) {
    label->SetBackColor(PaletteColor(Palette::DarkBlue));
    label->SetForeColor(PaletteColor(Palette::White));
    label->SetCaptionFont(baseFont);
  }
  // The two dates' six fields in one size; their boxes take the width of their texts.
  std::vector<GroupedLabel> fields;
  for (Control* label : c.dateFieldLabels) fields.push_back({label, {}});
  app.window.FitCaptionsTogether(fields);
  c.dateFieldScrollBar->SetPlace(Place{264, 192.5, 104, 14});
  c.changeDatesOkButton->SetPlace(Place{288, 213.5, 64, 21});
  c.startWarningOkButton->SetPlace(Place{488, 196, 48, 21});

  const std::array<double, 5> readoutTop = {84, 98, 126, 154, 182};
  for (std::size_t i = 0; i < 5; ++i) {
    Control* label = c.readoutLabels[i];
    label->SetPlace(Place{480, readoutTop[i], 144, 14});
    label->SetBackColor(PaletteColor(Palette::Black));
    label->SetForeColor(PaletteColor(Palette::White));
    label->SetCaptionFont(baseFont);
    label->SetCaption("");
  }
  FitReadoutTogether(app);
  c.searchButton->SetPlace(Place{488, 210, 128, 21});
  c.stopSearchButton->SetPlace(Place{488, 210, 128, 21});
  c.dayScrollBar->SetPlace(Place{528, 259, 96, 14});
  c.windowScrollBar->SetPlace(Place{528, 280, 96, 14});
  c.printButton->SetPlace(Place{558, 312, 64, 21});
  c.plotOkButton->SetPlace(Place{484, 312, 64, 21});
}

void PlaceDateLine(App& app, int date) {
  // Measured in the window's font, whatever the surface draws in now.
  Surface& surface = app.surface;
  const FontSpec drawing = surface.DrawingFont();
  surface.SetDrawingFont(WindowFont(app));
  const Translator& texts = app.forms.Texts();
  const double top = date == 0 ? 126 : 154;
  // The fields and the texts between them, one after another in the language's order.
  double x = kDateLineMiddle - surface.TextWidth(WidestDateLine(texts)) / 2;
  for (const DateLinePiece& piece : DateLinePieces(texts)) {
    if (piece.field < 0) {
      x += surface.TextWidth(piece.text);
      continue;
    }
    Control& label = DateFieldLabel(app, date, piece.field);
    const double width = surface.TextWidth(label.Caption());
    label.SetPlace(Place{x, top, width, 14});
    x += width;
  }
  surface.SetDrawingFont(drawing);
}

std::vector<DateLineText> DateLineTexts(App& app, int date) {
  Surface& surface = app.surface;
  const FontSpec drawing = surface.DrawingFont();
  surface.SetDrawingFont(WindowFont(app));
  const std::vector<DateLinePiece> pieces = DateLinePieces(app.forms.Texts());
  const auto label = [&app, date](int field) {
    return DateFieldLabel(app, date, field).GetPlace();
  };
  std::vector<DateLineText> result;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string& text = pieces[i].text;
    const std::size_t first = text.find_first_not_of(' ');
    if (pieces[i].field >= 0 || first == std::string::npos) continue;
    const std::string shown = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // After the field before it, or, first on the line, before the field after it.
    const double x = i > 0 ? label(pieces[i - 1].field).left + label(pieces[i - 1].field).width
                           : label(pieces[i + 1].field).left - surface.TextWidth(text);
    result.push_back({x + surface.TextWidth(text.substr(0, first)), shown});
  }
  surface.SetDrawingFont(drawing);
  return result;
}

std::vector<int> DateFieldOrder(const Translator& texts) {
  std::vector<int> order;
  for (const int date : {0, 1}) {
    for (const DateLinePiece& piece : DateLinePieces(texts)) {
      if (piece.field >= 0) order.push_back(3 * date + piece.field);
    }
  }
  return order;
}

void PlaceDateLabels(App& app) {
  PlaceDateLine(app, 0);
  PlaceDateLine(app, 1);
}

}  // namespace vel
