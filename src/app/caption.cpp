// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/caption.h"

#include "app/local_dates.h"
#include "calendar/date_text.h"

namespace vel {

void UpdateCaption(App& app) {
  const AppState& s = app.state;
  const Translator& texts = app.forms.Texts();
  //: The window's title: %1 is the birth date, %2 the start date of the chart.
  app.window.SetCaption(
      Substitute(texts.Translate("Window", "Vellanor, Dates:  %1 (Birth), %2 (Start)"),
                 {LongDate(texts, s.BirthMonth, s.BirthDay, s.BirthYear),
                  LongDate(texts, s.StartMonth, s.StartDay, s.StartYear)}));
}

std::string RecentCaption(int n, const std::string& text) {
  return "&" + DigitsText(n) + " " + text;
}

std::string RecentItemCaption(App& app, int entry) {
  const AppState& s = app.state;
  const auto i = static_cast<std::size_t>(entry);
  return RecentCaption(entry + 1, LongDate(app.forms.Texts(), s.RecentDate[0][i],
                                           s.RecentDate[1][i], s.RecentDate[2][i]));
}

}  // namespace vel
