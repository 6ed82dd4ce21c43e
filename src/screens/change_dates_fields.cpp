// SPDX-License-Identifier: GPL-3.0-or-later
// The six date fields of the Change Dates screen and the scroll bar that edits them.
#include <algorithm>
#include <array>
#include <string>

#include "app/local_dates.h"
#include "calendar/date_text.h"
#include "calendar/julian.h"
#include "screens/change_dates.h"

namespace vel {
namespace {

enum class FieldKind { Month, Day, Year };

FieldKind KindOf(DateField field) {
  switch (FieldIndex(field) % 3) {
    case 0:
      return FieldKind::Month;
    case 1:
      return FieldKind::Day;
    default:
      return FieldKind::Year;
  }
}

// The three parts of the date that field belongs to: the birth date or the start date.
struct DateOfField {
  std::int16_t& month;
  std::int16_t& day;
  std::int16_t& year;
  int firstLabel;  // the label of the date's month
};

DateOfField DateOf(AppState& s, DateField field) {
  if (FieldIndex(field) < 3) return DateOfField{s.BirthMonth, s.BirthDay, s.BirthYear, 0};
  return DateOfField{s.StartMonth, s.StartDay, s.StartYear, 3};
}

Control& Label(App& app, DateField field) {
  return *app.c.dateFieldLabels[FieldIndex(field)];
}

void ShowDay(App& app, const DateOfField& date) {
  ShowDateFieldText(app, date.firstLabel + 1, DigitsText(date.day));
}

// A day that no longer fits its month after the month or year changed becomes the month's
// last day: a change of month or year only ever lowers the day.
void FitDayToMonth(App& app, const DateOfField& date) {
  const int length = MonthLength(date.month, date.year);
  if (length < date.day) {
    date.day = static_cast<std::int16_t>(length);
    ShowDay(app, date);
  }
}

// The bar is named for the field it edits, with the value in words, so that a screen reader
// says what the keys change: "Start month, March".
void NameFieldScroll(App& app) {
  AppState& s = app.state;
  const DateField field = *s.SelectedField;
  const int value = FieldPart(s, field);
  const Translator& texts = app.forms.Texts();
  const std::string words =
      KindOf(field) == FieldKind::Month ? MonthName(texts, value) : DigitsText(value);
  //: What a screen reader calls the scroll bar of Change Dates: %1 is the field it changes
  //: ("Start month"), %2 its value ("March", "12").
  const std::string name =
      Substitute(texts.Translate("ChangeDates", "%1, %2"), {FieldName(texts, field), words});
  ScrollBar& bar = *app.c.dateFieldScrollBar;
  // Not every screen reader speaks a new name of the focused control: it is said to it. As the
  // screen opens, the bar is said with its name when it takes the focus.
  if (bar.HoldsFocus() && name != bar.SpokenName()) app.window.Announce(name);
  bar.SetSpokenName(name);
}

}  // namespace

const char* FieldName(DateField field) {
  static constexpr std::array<const char*, kFieldCount> names = {
      VEL_TEXT("ChangeDates", "Birth month"), VEL_TEXT("ChangeDates", "Birth day"),
      VEL_TEXT("ChangeDates", "Birth year"),  VEL_TEXT("ChangeDates", "Start month"),
      VEL_TEXT("ChangeDates", "Start day"),   VEL_TEXT("ChangeDates", "Start year")};
  return names[FieldIndex(field)];
}

std::string FieldName(const Translator& texts, DateField field) {
  return texts.TranslateMarked("ChangeDates", FieldName(field));
}

std::int16_t& FieldPart(AppState& s, DateField field) {
  const DateOfField date = DateOf(s, field);
  switch (KindOf(field)) {
    case FieldKind::Month:
      return date.month;
    case FieldKind::Day:
      return date.day;
    default:
      return date.year;
  }
}

void HighlightField(App& app, std::optional<DateField> field, Palette colour) {
  if (!field) return;
  Label(app, *field).SetBackColor(PaletteColor(colour));
}

void SetupFieldScroll(App& app) {
  AppState& s = app.state;
  if (!s.SelectedField) return;
  const DateField field = *s.SelectedField;
  ScrollBar& bar = *app.c.dateFieldScrollBar;
  int value = FieldPart(s, field);
  int low = 1;
  int high = 12;
  int largeChange = 1;
  switch (KindOf(field)) {
    case FieldKind::Month:
      break;
    case FieldKind::Year:
      low = kFirstYear;
      high = kLastYear;
      largeChange = 10;
      break;
    case FieldKind::Day: {
      const DateOfField date = DateOf(s, field);
      high = MonthLength(date.month, date.year);
      largeChange = 5;
      // A stored day beyond its month cannot be shown by the bar: it becomes the last day.
      if (value > high) {
        value = high;
        date.day = static_cast<std::int16_t>(high);
        ShowDay(app, date);
      }
      break;
    }
  }
  // The range moves around the value: widened first to hold both the old position and the new
  // value, then narrowed. A range set straight away would clamp the old position into it, and
  // the change event would store that interim value into the field and say it to a screen
  // reader.
  bar.SetMin(std::min(bar.Min(), low));
  bar.SetMax(std::max(bar.Max(), high));
  bar.SetSmallChange(1);
  bar.SetLargeChange(largeChange);
  bar.SetPosition(value);
  bar.SetMin(low);
  bar.SetMax(high);
  FieldPart(s, field) = static_cast<std::int16_t>(value);
  NameFieldScroll(app);
}

void FieldScrollChanged(App& app) {
  AppState& s = app.state;
  if (!s.SelectedField) return;
  const DateField field = *s.SelectedField;
  const int value = app.c.dateFieldScrollBar->Position();
  const DateOfField date = DateOf(s, field);
  const auto label = static_cast<int>(FieldIndex(field));
  FieldPart(s, field) = static_cast<std::int16_t>(value);
  switch (KindOf(field)) {
    case FieldKind::Month:
      ShowDateFieldText(app, label, MonthAbbreviation(app.forms.Texts(), value));
      FitDayToMonth(app, date);
      break;
    case FieldKind::Day:
      ShowDateFieldText(app, label, DigitsText(value));
      break;
    case FieldKind::Year:
      ShowDateFieldText(app, label, DigitsText(value));
      // 29 February in a year that is no leap year becomes the 28th, as on a change of month.
      FitDayToMonth(app, date);
      break;
  }
  NameFieldScroll(app);
}

}  // namespace vel
