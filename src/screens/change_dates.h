// SPDX-License-Identifier: GPL-3.0-or-later
// The Change Dates screen: the birth and start dates as six clickable labels (month, day and
// year of each) in a framed box, one scroll bar dateFieldScrollBar that edits the selected label,
// and the OK button changeDatesOkButton, which accepts the dates only when the start date is not
// before the birth date; otherwise a warning box locks the editor until its own OK,
// startWarningOkButton.
//
// Fields (DateField): birth month, day and year, start month, day and year, each shown by the
// label dateFieldLabels(FieldIndex(field)). Edits are written into the date parts as they happen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/app.h"

namespace vel {

// Label colours (palette indices).
inline constexpr Palette kFieldNormal = Palette::DarkBlue;
inline constexpr Palette kFieldSelectedOnEntry = Palette::DarkRed;
inline constexpr Palette kFieldSelected = Palette::Red;

// The date part that field edits.
std::int16_t& FieldPart(AppState& s, DateField field);

// Enters the screen (the Change Dates branch of SwitchScreen(2)): the start month selected.
void EnterChangeDates(App& app);
// Draws the screen; with the warning up, the warning box too.
void DrawChangeDates(App& app);

// Configures dateFieldScrollBar's range, steps and position for SelectedField. Leaves the date
// parts as they were, also though the bar raises change events while its range changes; a day
// beyond its month's length (only possible from an edited settings file) becomes the month's last.
void SetupFieldScroll(App& app);
// The name a screen reader gives field ("Start month"): in English, and in the user's language.
const char* FieldName(DateField field);
std::string FieldName(const Translator& texts, DateField field);
// Shows a new text in dateFieldLabels(index), index 0..5; the labels of its date move to follow the
// text's width, and the date's comma with them.
void ShowDateFieldText(App& app, int index, const std::string& text);
// Back colour of the label of field (none: nothing to colour).
void HighlightField(App& app, std::optional<DateField> field, Palette colour);

// The user's actions.
void ClickFieldLabel(App& app, int index);  // dateFieldLabels(index), index 0..5
void FieldScrollChanged(App& app);          // dateFieldScrollBar's change event
void FieldScrollKeyDown(App& app, int key, int shift);

// True when the start date is on or after the birth date; otherwise draws the warning box,
// locks the editor and gives false.
bool CheckStartDate(App& app);
// changeDatesOkButton's click; also finishes a recent-date pick (RecentPick set) without the
// screen.
void AcceptDates(App& app);
// startWarningOkButton's click: the warning goes, the editor works again.
void CloseStartWarning(App& app);

// Sets the screen's hooks and control handlers, and the recent-date pick.
void InstallChangeDates(App& app);

}  // namespace vel
