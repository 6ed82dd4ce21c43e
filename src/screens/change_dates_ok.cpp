// SPDX-License-Identifier: GPL-3.0-or-later
// Accepting the edited dates, and the warning when the start date lies before the birth date.
#include "app/app.h"
#include "app/caption.h"
#include "app/dates.h"
#include "app/recent_dates.h"
#include "app/text_grid.h"
#include "calendar/date_text.h"
#include "screens/change_dates.h"
#include "screens/information_screen.h"

namespace vel {
namespace {

// The warning box, right of the editor box: row 8, column 55, 9 rows by 19 columns.
constexpr double kWarnRow = 8, kWarnCol = 55, kWarnRows = 9, kWarnCols = 19;
constexpr double kWarnTextCol = kWarnCol + 3;
// Closing the warning clears 13 rows from its top: the box, its shadow and the rows below them,
// so that nothing the warning drew is left whatever the font.
constexpr double kWarnEraseRows = 13;
// The warning's first sentence takes three lines of the box at most; the lines after it are
// left out.
constexpr int kWarnLines = 3;

std::string WarningInWords(const Translator& texts) {
  //: What a screen reader says of the warning on Change Dates.
  return texts.Translate("ChangeDates", "Start date is before birth date. Please adjust.");
}

}  // namespace

void ChangeDatesScreen::DrawStartWarning() {
  Surface& surface = app_.surface;
  const Translator& texts = app_.forms.Texts();
  DrawShadowBox(surface, Palette::DarkRed, Palette::Yellow, kWarnRow, kWarnCol, kWarnRows,
                kWarnCols);
  //: The warning box on Change Dates, about 15 letters a line: each \n starts a new line, of
  //: three at most. (The spaces at the lines' ends may go.)
  const std::vector<std::string> lines =
      SplitLines(texts.Translate("ChangeDates", "Start date is\nbefore birth \ndate."));
  for (std::size_t i = 0; i < lines.size() && i < kWarnLines; ++i) {
    PrintAtCell(surface, Palette::DarkBlue, kWarnRow + 1 + static_cast<double>(i), kWarnTextCol,
                lines[i]);
  }
  //: The last line of the warning box on Change Dates, below the others.
  PrintAtCell(surface, Palette::DarkBlue, kWarnRow + 4.5, kWarnTextCol,
              texts.Translate("ChangeDates", "Please adjust. "));
  surface.SetAccessibleText(WarningInWords(texts));
}

void ChangeDatesScreen::HideEditor() {
  for (Control* label : c_.dateFieldLabels) label->SetShown(false);
  c_.dateFieldScrollBar->SetShown(false);
  c_.changeDatesOkButton->SetShown(false);
}

bool ChangeDatesScreen::CheckStartDate() {
  AppState& s = app_.state;
  if (StartNotBeforeBirth(s)) return true;
  DrawStartWarning();
  c_.dateFieldScrollBar->SetAvailable(false);
  c_.changeDatesOkButton->SetAvailable(false);
  c_.startWarningOkButton->SetShown(true);
  // The warning's OK is what the keyboard can reach now; it carries the warning's text, which
  // a screen reader says with the button as the focus comes to it.
  c_.startWarningOkButton->SetSpokenDescription(WarningInWords(app_.forms.Texts()));
  c_.startWarningOkButton->TakeFocus();
  return false;
}

void ChangeDatesScreen::AcceptDates() {
  AppState& s = app_.state;
  if (!CheckStartDate()) {
    s.StartWarning = true;
    return;
  }
  // A pick from the recent list runs this without the screen being shown.
  const bool onScreen = s.RecentPick == -1;
  if (onScreen) {
    HighlightField(s.SelectedField, kFieldNormal);
    HideEditor();
  }
  app_.AcceptDates();
  if (onScreen) app_.ReturnToMain();
  s.RecentPick = -1;
}

void ChangeDatesScreen::CloseStartWarning() {
  c_.startWarningOkButton->SetShown(false);
  c_.dateFieldScrollBar->SetAvailable(true);
  c_.changeDatesOkButton->SetAvailable(true);
  c_.dateFieldScrollBar->TakeFocus();
  EraseBox(app_.surface, kWarnRow, kWarnCol, kWarnEraseRows, kWarnCols);
  app_.surface.SetAccessibleText("");
  app_.state.StartWarning = false;
}

}  // namespace vel
