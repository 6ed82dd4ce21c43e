// SPDX-License-Identifier: GPL-3.0-or-later
// The Change Dates screen: the birth and start dates as six clickable labels (month, day and
// year of each) in a framed box, one scroll bar dateFieldScrollBar that edits the selected label,
// and the OK button changeDatesOkButton, which accepts the dates only when the start date is not
// before the birth date; otherwise a warning box locks the editor until its own OK,
// startWarningOkButton.
//
// Fields (DateField): birth month, day and year, start month, day and year, each shown by the
// label dateFieldLabels(FieldIndex(field)). Edits are written into the date parts as they happen.
// The screen is an object that makes and owns its controls and their handlers.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/owned_controls.h"

namespace vel {

// Label colours (palette indices).
inline constexpr Palette kFieldNormal = Palette::DarkBlue;
inline constexpr Palette kFieldSelectedOnEntry = Palette::DarkRed;
inline constexpr Palette kFieldSelected = Palette::Red;

// The date part that field edits.
int& FieldPart(AppState& s, DateField field);

// The name a screen reader gives field ("Start month"): in English, and in the user's language.
const char* FieldName(DateField field);
std::string FieldName(const Translator& texts, DateField field);
// The six date labels' indices in the order the lines show them, birth date first: the order
// Tab and Enter go through them.
std::vector<int> DateFieldOrder(const Translator& texts);

// The Change Dates screen's controls, made by the screen: dateFieldLabels(FieldIndex(field))
// shows field.
struct ChangeDatesControls {
  std::array<Control*, kFieldCount> dateFieldLabels{};
  ScrollBar* dateFieldScrollBar = nullptr;
  Control* changeDatesOkButton = nullptr;
  Control* startWarningOkButton = nullptr;
};

class ChangeDatesScreen final : public ScreenPart {
 public:
  // Makes the screen's controls, hidden, and installs their handlers.
  explicit ChangeDatesScreen(App& app);

  void LayOut() override;
  // Enters the screen (the Change Dates branch of SwitchScreen(ChangeDates)): the start month
  // selected. With RecentPick set, the pick from the recent list instead: its date becomes the
  // birth date and OK's action finishes it, without the screen.
  void Enter() override;
  // Draws the screen; with the warning up, the warning box too.
  void Draw() override;

  // Configures dateFieldScrollBar's range, steps and position for SelectedField. Leaves the date
  // parts as they were, also though the bar raises change events while its range changes; a day
  // beyond its month's length (only possible from an edited settings file) becomes the month's
  // last.
  void SetupFieldScroll();
  // Shows a new text in dateFieldLabels(index), index 0..5; the labels of its date move to follow
  // the text's width, and the date's comma with them.
  void ShowDateFieldText(int index, const std::string& text);
  // Back colour of the label of field (none: nothing to colour).
  void HighlightField(std::optional<DateField> field, Palette colour);

  // The user's actions.
  void ClickFieldLabel(int index);  // dateFieldLabels(index), index 0..5
  void FieldScrollChanged();        // dateFieldScrollBar's change event
  void FieldScrollKeyDown(int key, int shift);

  // True when the start date is on or after the birth date; otherwise draws the warning box,
  // locks the editor and gives false.
  bool CheckStartDate();
  // changeDatesOkButton's click; also finishes a recent-date pick (RecentPick set) without the
  // screen.
  void AcceptDates();
  // startWarningOkButton's click: the warning goes, the editor works again.
  void CloseStartWarning();

  const ChangeDatesControls& Parts() const { return c_; }
  const OwnedControls& Owned() const { return owned_; }

 private:
  void ShowDateLabels();
  // The places of the date labels, which take the width of their texts and follow one another
  // as the words of a date do in the user's language (in English the month, the day, its comma
  // drawn on the surface right after it, and the year): those of date 0 (birth) or 1 (start),
  // for the texts they show now. Measured when the screen is entered and as a text changes, as
  // measuring loads the window's font, which the main screen the program starts on does not
  // show.
  void PlaceDateLine(int date);
  void PlaceDateLabels();
  // The label of a date's field: date 0 (birth) or 1 (start), field 0 (month), 1 (day), 2 (year).
  Control& DateFieldLabel(int date, int field);
  // The texts drawn between the labels of a date line (the day's comma), where they start, for
  // the labels' places now; without their spaces, which the gaps between the labels are.
  struct DateLineText {
    double left = 0;
    std::string text;
  };
  std::vector<DateLineText> DateLineTexts(int date);
  void DrawDateLine(int date);
  void DrawStartWarning();
  void HideEditor();
  void NameFieldScroll();

  App& app_;
  OwnedControls owned_;
  ChangeDatesControls c_;
};

// The Change Dates screen of the main window (InstallScreens made it).
ChangeDatesScreen& ChangeDatesScreenOf(const App& app);

}  // namespace vel
