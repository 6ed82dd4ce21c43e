// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the Change Dates screen on the recording platform as a user would.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/app_fixture.h"

namespace vel::testing {

inline RecordingControl& DateLabel(AppFixture& f, int index) {
  return f.window().Find("dateFieldLabel", index);
}
inline RecordingScrollBar& FieldBar(AppFixture& f) {
  return f.window().Bar("dateFieldScrollBar");
}

// View > Change Dates, then the repaint that follows the change of screen.
inline void OpenChangeDates(AppFixture& f) {
  ASSERT_TRUE(f.window().ClickMenu("changeDatesItem"));
  f.forms.ProcessEvents();
}

// Selects field 1..6 by its label and drags the bar to value.
inline void SetField(AppFixture& f, int field, int value) {
  ASSERT_TRUE(DateLabel(f, field - 1).Click());
  ASSERT_TRUE(FieldBar(f).Drag(value));
}

inline void SetStartDate(AppFixture& f, int month, int day, int year) {
  SetField(f, 6, year);
  SetField(f, 4, month);
  SetField(f, 5, day);
}

inline void SetBirthDate(AppFixture& f, int month, int day, int year) {
  SetField(f, 3, year);
  SetField(f, 1, month);
  SetField(f, 2, day);
}

inline std::array<int, 6> DateParts(const AppState& s) {
  return {s.BirthMonth, s.BirthDay, s.BirthYear, s.StartMonth, s.StartDay, s.StartYear};
}

inline std::array<std::string, 6> LabelTexts(AppFixture& f) {
  std::array<std::string, 6> texts;
  for (int i = 0; i < 6; ++i) texts[static_cast<std::size_t>(i)] = DateLabel(f, i).Caption();
  return texts;
}

// The settings file text for a birth date and up to four recent entries (month 0 = empty).
inline std::string SettingsText(CalendarDate birth, std::array<CalendarDate, 4> recent = {}) {
  const auto line = [](CalendarDate d) {
    return std::to_string(d.month) + "," + std::to_string(d.day) + "," + std::to_string(d.year) +
           "\r\n";
  };
  std::string text = line(birth);
  for (const CalendarDate& entry : recent) text += line(entry);
  return text;
}

}  // namespace vel::testing
