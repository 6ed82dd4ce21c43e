// SPDX-License-Identifier: GPL-3.0-or-later
// Entering and drawing the Change Dates screen, and moving between its fields.
#include <algorithm>
#include <vector>

#include "app/controls_setup.h"
#include "app/local_dates.h"
#include "app/recent_dates.h"
#include "app/text_grid.h"
#include "calendar/date_text.h"
#include "platform/forms.h"
#include "screens/change_dates.h"

namespace vel {
namespace {

// The editor box: row 7, column 31, 11 rows by 19 columns; its texts are centred on its middle.
constexpr double kBoxRow = 7, kBoxCol = 31, kBoxRows = 11, kBoxCols = 19;
constexpr double kBoxMiddle = kBoxCol + kBoxCols / 2;  // 40.5
// How wide a text centred on the box's middle (x 316) may be, to stay inside the box's border
// (x 248, 2 wide) with its ink, which reaches a little past its advance: a longer one, a
// translation, is drawn smaller.
constexpr double kBoxTextRoom = 2 * (316 - 252);
// Inside the box's border, which is 2 units wide on its edges at x 240 and 392.
constexpr double kBoxInnerLeft = CellX(kBoxCol) + 2, kBoxInnerRight = CellX(kBoxCol + kBoxCols) - 3;

void SetBold(Surface& surface, bool bold) {
  FontSpec font = surface.DrawingFont();
  font.bold = bold;
  surface.SetDrawingFont(font);
}

// Both date lines start where the widest date (WidestDateLine) starts when centred on x 316,
// the middle of the screen's box.
constexpr double kDateLineMiddle = 316;

}  // namespace

void ChangeDatesScreen::ShowDateLabels() {
  const AppState& s = app_.state;
  const auto month = [this](int m) { return MonthAbbreviation(app_.forms.Texts(), m); };
  const std::array<std::string, 6> texts = {month(s.BirthMonth),     DigitsText(s.BirthDay),
                                            DigitsText(s.BirthYear), month(s.StartMonth),
                                            DigitsText(s.StartDay),  DigitsText(s.StartYear)};
  for (std::size_t i = 0; i < 6; ++i) c_.dateFieldLabels[i]->SetCaption(texts[i]);
  PlaceDateLabels();
}

// The gaps of a date line between its labels, cleared, and the comma right after the day: the
// labels move as their texts change width.
void ChangeDatesScreen::DrawDateLine(int date) {
  Surface& surface = app_.surface;
  const int dayLabel = 3 * date + 1;
  const Place day = c_.dateFieldLabels[static_cast<std::size_t>(dayLabel)]->GetPlace();
  surface.FillRect(kBoxInnerLeft, day.top, kBoxInnerRight, day.top + day.height - 1,
                   PaletteColor(Palette::DarkBlue));
  for (const DateLineText& text : DateLineTexts(date)) {
    PrintAtCell(surface, Palette::White, day.top / kCellHeight + 1, text.left / kCellWidth + 1,
                text.text);
  }
}

void ChangeDatesScreen::ShowDateFieldText(int index, const std::string& text) {
  Control& label = *c_.dateFieldLabels[static_cast<std::size_t>(index)];
  if (label.Caption() == text) return;
  label.SetCaption(text);
  const int date = index / 3;
  PlaceDateLine(date);
  DrawDateLine(date);
}

void ChangeDatesScreen::Enter() {
  AppState& s = app_.state;
  if (s.RecentPick != -1) {
    TakeRecentPick(s);
    AcceptDates();
    return;
  }
  s.ScreenMode = Screen::ChangeDates;
  s.SelectedField = DateField::StartMonth;  // what users change most
  ShowDateLabels();
  c_.dateFieldScrollBar->SetShown(true);
  c_.changeDatesOkButton->SetShown(true);
  for (Control* label : c_.dateFieldLabels) label->SetShown(true);
  SetupFieldScroll();
  HighlightField(s.SelectedField, kFieldSelectedOnEntry);
  // The first key already edits the selected field.
  c_.dateFieldScrollBar->TakeFocus();
}

void ChangeDatesScreen::Draw() {
  Surface& surface = app_.surface;
  const Translator& texts = app_.forms.Texts();
  DrawShadowBox(surface, Palette::Red, Palette::DarkBlue, kBoxRow, kBoxCol, kBoxRows, kBoxCols);
  SetBold(surface, true);
  //: The heading of the Change Dates box, in capitals.
  PrintCentredWithin(surface, PaletteColor(Palette::Yellow), kBoxRow + 0.75, kBoxMiddle,
                     texts.Translate("ChangeDates", "CHANGE DATES"), kBoxTextRoom);
  SetBold(surface, false);
  //: Over the birth date's fields.
  PrintCentredWithin(surface, PaletteColor(Palette::Cyan), kBoxRow + 2, kBoxMiddle,
                     texts.Translate("ChangeDates", "Birth:"), kBoxTextRoom);
  //: Over the start date's fields: the first day of the chart.
  PrintCentredWithin(surface, PaletteColor(Palette::Cyan), kBoxRow + 4, kBoxMiddle,
                     texts.Translate("ChangeDates", "Start:"), kBoxTextRoom);
  //: Over the scroll bar that changes the selected field.
  PrintCentredWithin(surface, PaletteColor(Palette::Yellow), kBoxRow + 6.5, kBoxMiddle,
                     texts.Translate("ChangeDates", "Change:"), kBoxTextRoom);
  DrawDateLine(0);
  DrawDateLine(1);
  SetupFieldScroll();
  HighlightField(app_.state.SelectedField, kFieldSelected);
  // The dates cannot change while the warning is up, so the check fails again and redraws it.
  if (app_.state.StartWarning) CheckStartDate();
}

void ChangeDatesScreen::ClickFieldLabel(int index) {
  AppState& s = app_.state;
  HighlightField(s.SelectedField, kFieldNormal);
  if (s.SelectedField) {
    FieldPart(s, *s.SelectedField) = c_.dateFieldScrollBar->Position();
  }
  s.SelectedField = FieldAt(index);
  SetupFieldScroll();
  HighlightField(s.SelectedField, kFieldSelected);
}

void ChangeDatesScreen::FieldScrollKeyDown(int key, int shift) {
  // The fields in the order the lines show them; with none selected yet, the first is the next
  // and the last the previous.
  const std::vector<int> order = DateFieldOrder(app_.forms.Texts());
  const std::optional<DateField> field = app_.state.SelectedField;
  const auto at = field ? std::find(order.begin(), order.end(), FieldIndex(*field)) : order.end();
  const int place = at == order.end() ? -1 : static_cast<int>(at - order.begin());
  const auto fieldAt = [&order](int i) { return order[static_cast<std::size_t>(i)]; };
  if (shift == kShiftNone && (key == kKeyEnter || key == kKeyTab)) {
    // After the start date's last field the birth date's first follows.
    ClickFieldLabel(fieldAt((place + 1) % kFieldCount));
  } else if (shift == kShiftOnly && key == kKeyTab) {
    ClickFieldLabel(fieldAt(place <= 0 ? kFieldCount - 1 : place - 1));
  }
}

ChangeDatesScreen::ChangeDatesScreen(App& app) : app_(app), owned_(app.window) {
  for (int i = 0; i < kFieldCount; ++i) {
    c_.dateFieldLabels[static_cast<std::size_t>(i)] = &owned_.Label("dateFieldLabel", i);
  }
  c_.dateFieldScrollBar = &owned_.Bar("dateFieldScrollBar");
  c_.changeDatesOkButton = &owned_.Button("changeDatesOkButton");
  c_.startWarningOkButton = &owned_.Button("startWarningOkButton");
  const Translator& texts = app.forms.Texts();
  // The buttons' captions; "&" comes before the access key.
  c_.changeDatesOkButton->SetCaption(texts.Translate("ChangeDates", "&OK"));
  c_.startWarningOkButton->SetCaption(texts.Translate("ChangeDates", "&OK"));
  for (int i = 0; i < kFieldCount; ++i) {
    Control& label = *c_.dateFieldLabels[FieldIndex(FieldAt(i))];
    label.onClick = [this, i] { ClickFieldLabel(i); };
    label.SetSpokenName(FieldName(texts, FieldAt(i)));
  }
  c_.dateFieldScrollBar->onChange = [this] { FieldScrollChanged(); };
  // The bar edits a number: Up and Page Up raise it, Down and Page Down lower it.
  c_.dateFieldScrollBar->SetUpKeysRaise(true);
  c_.dateFieldScrollBar->onKeyDown = [this](int key, int shift) { FieldScrollKeyDown(key, shift); };
  c_.changeDatesOkButton->onClick = [this] { AcceptDates(); };
  c_.startWarningOkButton->onClick = [this] { CloseStartWarning(); };
}

void ChangeDatesScreen::LayOut() {
  const double base = app_.state.BaseFontSize;
  c_.changeDatesOkButton->SetCaptionFont(WithWindow(kButtonFont, base));
  c_.startWarningOkButton->SetCaptionFont(WithWindow(kButtonFont, base));
  // The date labels take their places when the screen is entered (PlaceDateLabels).
  for (Control* label : c_.dateFieldLabels) {
    label->SetBackColor(PaletteColor(Palette::DarkBlue));
    label->SetForeColor(PaletteColor(Palette::White));
    label->SetCaptionFont(WindowFont(base));
  }
  // The two dates' six fields in one size; their boxes take the width of their texts.
  std::vector<GroupedLabel> fields;
  for (Control* label : c_.dateFieldLabels) fields.push_back({label, {}});
  app_.window.FitCaptionsTogether(fields);
  c_.dateFieldScrollBar->SetPlace(Place{264, 192.5, 104, 14});
  c_.changeDatesOkButton->SetPlace(Place{288, 213.5, 64, 21});
  c_.startWarningOkButton->SetPlace(Place{488, 196, 48, 21});
}

Control& ChangeDatesScreen::DateFieldLabel(int date, int field) {
  const int index = 3 * date + field;
  return *c_.dateFieldLabels[static_cast<std::size_t>(index)];
}

void ChangeDatesScreen::PlaceDateLine(int date) {
  // Measured in the window's font, whatever the surface draws in now.
  Surface& surface = app_.surface;
  const FontSpec drawing = surface.DrawingFont();
  surface.SetDrawingFont(WindowFont(app_.state.BaseFontSize));
  const Translator& texts = app_.forms.Texts();
  const double top = date == 0 ? 126 : 154;
  // The fields and the texts between them, one after another in the language's order.
  double x = kDateLineMiddle - surface.TextWidth(WidestDateLine(texts)) / 2;
  for (const DateLinePiece& piece : DateLinePieces(texts)) {
    if (piece.field < 0) {
      x += surface.TextWidth(piece.text);
      continue;
    }
    Control& label = DateFieldLabel(date, piece.field);
    const double width = surface.TextWidth(label.Caption());
    label.SetPlace(Place{x, top, width, 14});
    x += width;
  }
  surface.SetDrawingFont(drawing);
}

std::vector<ChangeDatesScreen::DateLineText> ChangeDatesScreen::DateLineTexts(int date) {
  Surface& surface = app_.surface;
  const FontSpec drawing = surface.DrawingFont();
  surface.SetDrawingFont(WindowFont(app_.state.BaseFontSize));
  const std::vector<DateLinePiece> pieces = DateLinePieces(app_.forms.Texts());
  const auto label = [this, date](int field) { return DateFieldLabel(date, field).GetPlace(); };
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

void ChangeDatesScreen::PlaceDateLabels() {
  PlaceDateLine(0);
  PlaceDateLine(1);
}

ChangeDatesScreen& ChangeDatesScreenOf(const App& app) {
  // InstallScreens makes the Change Dates screen's object a ChangeDatesScreen.
  return dynamic_cast<ChangeDatesScreen&>(*app.ScreenOf(Screen::ChangeDates));
}

}  // namespace vel
