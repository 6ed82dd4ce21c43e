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
// Inside the box's border, which is 2 units wide on its edges at x 240 and 392.
constexpr double kBoxInnerLeft = CellX(kBoxCol) + 2, kBoxInnerRight = CellX(kBoxCol + kBoxCols) - 3;

void SetBold(Surface& surface, bool bold) {
  FontSpec font = surface.DrawingFont();
  font.bold = bold;
  surface.SetDrawingFont(font);
}

void ShowDateLabels(App& app) {
  const AppState& s = app.state;
  const auto month = [&app](int m) { return MonthAbbreviation(app.forms.Texts(), m); };
  const std::array<std::string, 6> texts = {month(s.BirthMonth),     DigitsText(s.BirthDay),
                                            DigitsText(s.BirthYear), month(s.StartMonth),
                                            DigitsText(s.StartDay),  DigitsText(s.StartYear)};
  for (std::size_t i = 0; i < 6; ++i) app.c.dateFieldLabels[i]->SetCaption(texts[i]);
  PlaceDateLabels(app);
}

// The gaps of a date line between its labels, cleared, and the comma right after the day: the
// labels move as their texts change width.
void DrawDateLine(App& app, int date) {
  Surface& surface = app.surface;
  const int dayLabel = 3 * date + 1;
  const Place day = app.c.dateFieldLabels[static_cast<std::size_t>(dayLabel)]->GetPlace();
  surface.FillRect(kBoxInnerLeft, day.top, kBoxInnerRight, day.top + day.height - 1,
                   PaletteColor(Palette::DarkBlue));
  for (const DateLineText& text : DateLineTexts(app, date)) {
    PrintAtCell(surface, Palette::White, day.top / kCellHeight + 1, text.left / kCellWidth + 1,
                text.text);
  }
}

}  // namespace

void ShowDateFieldText(App& app, int index, const std::string& text) {
  Control& label = *app.c.dateFieldLabels[static_cast<std::size_t>(index)];
  if (label.Caption() == text) return;
  label.SetCaption(text);
  const int date = index / 3;
  PlaceDateLine(app, date);
  DrawDateLine(app, date);
}

void EnterChangeDates(App& app) {
  AppState& s = app.state;
  s.ScreenMode = Screen::ChangeDates;
  s.SelectedField = DateField::StartMonth;  // what users change most
  ShowDateLabels(app);
  app.c.dateFieldScrollBar->SetShown(true);
  app.c.changeDatesOkButton->SetShown(true);
  for (Control* label : app.c.dateFieldLabels) label->SetShown(true);
  SetupFieldScroll(app);
  HighlightField(app, s.SelectedField, kFieldSelectedOnEntry);
  // The first key already edits the selected field.
  app.c.dateFieldScrollBar->TakeFocus();
}

void DrawChangeDates(App& app) {
  Surface& surface = app.surface;
  const Translator& texts = app.forms.Texts();
  DrawShadowBox(surface, Palette::Red, Palette::DarkBlue, kBoxRow, kBoxCol, kBoxRows, kBoxCols);
  SetBold(surface, true);
  //: The heading of the Change Dates box, in capitals.
  PrintCentredAtCell(surface, Palette::Yellow, kBoxRow + 0.75, kBoxMiddle,
                     texts.Translate("ChangeDates", "CHANGE DATES"));
  SetBold(surface, false);
  //: Over the birth date's fields.
  PrintCentredAtCell(surface, Palette::Cyan, kBoxRow + 2, kBoxMiddle,
                     texts.Translate("ChangeDates", "Birth:"));
  //: Over the start date's fields: the first day of the chart.
  PrintCentredAtCell(surface, Palette::Cyan, kBoxRow + 4, kBoxMiddle,
                     texts.Translate("ChangeDates", "Start:"));
  //: Over the scroll bar that changes the selected field.
  PrintCentredAtCell(surface, Palette::Yellow, kBoxRow + 6.5, kBoxMiddle,
                     texts.Translate("ChangeDates", "Change:"));
  DrawDateLine(app, 0);
  DrawDateLine(app, 1);
  SetupFieldScroll(app);
  HighlightField(app, app.state.SelectedField, kFieldSelected);
  // The dates cannot change while the warning is up, so the check fails again and redraws it.
  if (app.state.StartWarning) CheckStartDate(app);
}

void ClickFieldLabel(App& app, int index) {
  AppState& s = app.state;
  HighlightField(app, s.SelectedField, kFieldNormal);
  if (s.SelectedField) {
    FieldPart(s, *s.SelectedField) =
        static_cast<std::int16_t>(app.c.dateFieldScrollBar->Position());
  }
  s.SelectedField = FieldAt(index);
  SetupFieldScroll(app);
  HighlightField(app, s.SelectedField, kFieldSelected);
}

void FieldScrollKeyDown(App& app, int key, int shift) {
  // The fields in the order the lines show them; with none selected yet, the first is the next
  // and the last the previous.
  const std::vector<int> order = DateFieldOrder(app.forms.Texts());
  const std::optional<DateField> field = app.state.SelectedField;
  const auto at = field ? std::find(order.begin(), order.end(), FieldIndex(*field)) : order.end();
  const int place = at == order.end() ? -1 : static_cast<int>(at - order.begin());
  const auto fieldAt = [&order](int i) { return order[static_cast<std::size_t>(i)]; };
  if (shift == kShiftNone && (key == kKeyEnter || key == kKeyTab)) {
    // After the start date's last field the birth date's first follows.
    ClickFieldLabel(app, fieldAt((place + 1) % kFieldCount));
  } else if (shift == kShiftOnly && key == kKeyTab) {
    ClickFieldLabel(app, fieldAt(place <= 0 ? kFieldCount - 1 : place - 1));
  }
}

void InstallChangeDates(App& app) {
  Controls& c = app.c;
  app.hooks.enterChangeDates = [&app] { EnterChangeDates(app); };
  app.hooks.drawChangeDates = [&app] { DrawChangeDates(app); };
  app.hooks.pickRecent = [&app] {
    TakeRecentPick(app);
    AcceptDates(app);
  };
  for (int i = 0; i < kFieldCount; ++i) {
    Control& label = *c.dateFieldLabels[FieldIndex(FieldAt(i))];
    label.onClick = [&app, i] { ClickFieldLabel(app, i); };
    label.SetSpokenName(FieldName(app.forms.Texts(), FieldAt(i)));
  }
  c.dateFieldScrollBar->onChange = [&app] { FieldScrollChanged(app); };
  // The bar edits a number: Up and Page Up raise it, Down and Page Down lower it.
  c.dateFieldScrollBar->SetUpKeysRaise(true);
  c.dateFieldScrollBar->onKeyDown = [&app](int key, int shift) {
    FieldScrollKeyDown(app, key, shift);
  };
  c.changeDatesOkButton->onClick = [&app] { AcceptDates(app); };
  c.startWarningOkButton->onClick = [&app] { CloseStartWarning(app); };
}

}  // namespace vel
