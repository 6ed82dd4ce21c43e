// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/caption.h"

#include "app/local_dates.h"
#include "calendar/date_text.h"

namespace vel {

// Rebuilt whole from the state's six date fields on each call: the translated template's %1 takes
// the birth date and %2 the start date, each formatted by LongDate.
void UpdateCaption(Window& window, const Translator& texts, const AppState& dates) {
  const AppState& s = dates;
  //: The window's title: %1 is the birth date, %2 the start date of the chart.
  window.SetCaption(
      Substitute(texts.Translate("Window", "Vellanor, Dates:  %1 (Birth), %2 (Start)"),
                 {LongDate(texts, s.BirthMonth, s.BirthDay, s.BirthYear),
                  LongDate(texts, s.StartMonth, s.StartDay, s.StartYear)}));
}

std::string RecentCaption(int n, const std::string& text) {
  return "&" + DigitsText(n) + " " + text;
}

std::string RecentItemCaption(const Translator& texts, const AppState& state, int entry) {
  const CalendarDate& date = state.RecentDate[static_cast<std::size_t>(entry)];
  // The 0-based entry becomes the 1-based access key, so entry 0 is captioned "&1 " followed by
  // its date.
  return RecentCaption(entry + 1, LongDate(texts, date.month, date.day, date.year));
}

}  // namespace vel
