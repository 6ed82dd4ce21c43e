// SPDX-License-Identifier: GPL-3.0-or-later
// Entering and drawing the Change Dates screen, and moving between its fields.
#include <vector>

#include "app/controls_setup.h"
#include "app/recent_dates.h"
#include "app/text_grid.h"
#include "calendar/date_text.h"
#include "calendar/month_tables.h"
#include "platform/forms.h"
#include "screens/change_dates.h"

namespace vel {
namespace {

// The editor box: row 7, column 31, 11 rows by 19 columns; its texts are centred on its middle.
constexpr double kBoxRow = 7, kBoxCol = 31, kBoxRows = 11, kBoxCols = 19;
constexpr double kBoxMiddle = kBoxCol + kBoxCols / 2;  // 40.5
// Inside the box's border, which is 2 units wide on its edges at x 240 and 392.
constexpr double kBoxInnerLeft = CellX(kBoxCol) + 2, kBoxInnerRight = CellX(kBoxCol + kBoxCols) - 3;

void SetBold(Surface& surface, bool bold) {
  FontSpec font = surface.DrawingFont();
  font.bold = bold;
  surface.SetDrawingFont(font);
}

// Both date lines start where the widest date, this text, starts when centred on x 316, the
// middle of the screen's box.
constexpr double kDateLineMiddle = 316;
constexpr const char* kWidestDateLine = "May 00, 0000";

}  // namespace

void ChangeDatesScreen::ShowDateLabels() {
  const AppState& s = app_.state;
  const auto month = [](int m) { return std::string(kMonthAbbrev[static_cast<std::size_t>(m)]); };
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
  PrintAtCell(surface, Palette::White, day.top / kCellHeight + 1,
              (day.left + day.width) / kCellWidth + 1, ",");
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
  DrawShadowBox(surface, Palette::Red, Palette::DarkBlue, kBoxRow, kBoxCol, kBoxRows, kBoxCols);
  SetBold(surface, true);
  PrintCentredAtCell(surface, Palette::Yellow, kBoxRow + 0.75, kBoxMiddle, "CHANGE DATES");
  SetBold(surface, false);
  PrintCentredAtCell(surface, Palette::Cyan, kBoxRow + 2, kBoxMiddle, "Birth:");
  PrintCentredAtCell(surface, Palette::Cyan, kBoxRow + 4, kBoxMiddle, "Start:");
  PrintCentredAtCell(surface, Palette::Yellow, kBoxRow + 6.5, kBoxMiddle, "Change:");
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
  // With none selected yet, the first field is the next and the last the previous.
  const std::optional<DateField> field = app_.state.SelectedField;
  const int index = field ? static_cast<int>(FieldIndex(*field)) : -1;
  if (shift == kShiftNone && (key == kKeyEnter || key == kKeyTab)) {
    // After the start year the birth month follows.
    ClickFieldLabel((index + 1) % kFieldCount);
  } else if (shift == kShiftOnly && key == kKeyTab) {
    ClickFieldLabel(index <= 0 ? kFieldCount - 1 : index - 1);
  }
}

ChangeDatesScreen::ChangeDatesScreen(App& app) : app_(app), owned_(app.window) {
  for (int i = 0; i < kFieldCount; ++i) {
    c_.dateFieldLabels[static_cast<std::size_t>(i)] = &owned_.Label("dateFieldLabel", i);
  }
  c_.dateFieldScrollBar = &owned_.Bar("dateFieldScrollBar");
  c_.changeDatesOkButton = &owned_.Button("changeDatesOkButton");
  c_.startWarningOkButton = &owned_.Button("startWarningOkButton");
  c_.changeDatesOkButton->SetCaption("&OK");
  c_.startWarningOkButton->SetCaption("&OK");
  for (int i = 0; i < kFieldCount; ++i) {
    Control& label = *c_.dateFieldLabels[FieldIndex(FieldAt(i))];
    label.onClick = [this, i] { ClickFieldLabel(i); };
    label.SetSpokenName(FieldName(FieldAt(i)));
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

void ChangeDatesScreen::PlaceDateLine(int date) {
  // Measured in the window's font, whatever the surface draws in now.
  Surface& surface = app_.surface;
  const FontSpec drawing = surface.DrawingFont();
  surface.SetDrawingFont(WindowFont(app_.state.BaseFontSize));
  const auto label = [this, date](int part) {
    const int index = 3 * date + part;
    return c_.dateFieldLabels[static_cast<std::size_t>(index)];
  };
  const double width[3] = {surface.TextWidth(label(0)->Caption()),
                           surface.TextWidth(label(1)->Caption()),
                           surface.TextWidth(label(2)->Caption())};
  // The month, a space, the day with its comma, a space and the year.
  const double left = kDateLineMiddle - surface.TextWidth(kWidestDateLine) / 2;
  const double space = surface.TextWidth(" ");
  const double afterDay = surface.TextWidth(", ");
  surface.SetDrawingFont(drawing);
  const double top = date == 0 ? 126 : 154;
  const double dayLeft = left + width[0] + space;
  label(0)->SetPlace(Place{left, top, width[0], 14});
  label(1)->SetPlace(Place{dayLeft, top, width[1], 14});
  label(2)->SetPlace(Place{dayLeft + width[1] + afterDay, top, width[2], 14});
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
