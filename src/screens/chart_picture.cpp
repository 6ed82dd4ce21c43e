// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/chart_picture.h"

#include "app/screen_switch.h"

namespace vel {

// Copies the request's birth and start dates into the app state, opens the plot screen on them,
// and sets the request's marked day only after that switch.
void ShowPlotForPicture(App& app, const PictureRequest& request) {
  AppState& s = app.state;
  s.BirthMonth = request.birth.month;
  s.BirthDay = request.birth.day;
  s.BirthYear = request.birth.year;
  s.StartMonth = request.start.month;
  s.StartDay = request.start.day;
  s.StartYear = request.start.year;
  SwitchScreen(app, Screen::Plot);
  s.MarkedDay = request.marked;
}

}  // namespace vel
