// SPDX-License-Identifier: GPL-3.0-or-later
// Makes a birth date and a start date the current ones, as an accepted Change Dates screen does.
#pragma once

#include "app/state.h"
#include "calendar/calendar_date.h"

namespace vel::testing {

inline void SetDates(AppState& s, CalendarDate birth, CalendarDate start) {
  s.BirthMonth = birth.month;
  s.BirthDay = birth.day;
  s.BirthYear = birth.year;
  s.StartMonth = start.month;
  s.StartDay = start.day;
  s.StartYear = start.year;
}

// The selected Change Dates field numbered as the screen shows them, 1..6; 0 for none.
inline int SelectedFieldNumber(const AppState& s) {
  return s.SelectedField ? static_cast<int>(FieldIndex(*s.SelectedField)) + 1 : 0;
}

inline CalendarDate BirthDate(const AppState& s) {
  return CalendarDate{s.BirthMonth, s.BirthDay, s.BirthYear};
}

inline CalendarDate StartDate(const AppState& s) {
  return CalendarDate{s.StartMonth, s.StartDay, s.StartYear};
}

}  // namespace vel::testing
