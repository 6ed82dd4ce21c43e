// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/caption.h"

#include "calendar/date_text.h"

namespace vel {

void UpdateCaption(App& app) {
  const AppState& s = app.state;
  app.window.SetCaption("Vellanor, Dates:  " + DateText(s.BirthMonth, s.BirthDay, s.BirthYear) +
                        " (Birth), " + DateText(s.StartMonth, s.StartDay, s.StartYear) +
                        " (Start)");
}

std::string RecentCaption(int n, const std::string& text) {
  return "&" + DigitsText(n) + " " + text;
}

}  // namespace vel
