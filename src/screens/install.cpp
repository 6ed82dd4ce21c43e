// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/install.h"

#include <memory>

#include "about/about_box.h"
#include "screens/change_dates.h"
#include "screens/information_screen.h"
#include "screens/plot_screen.h"

namespace vel {

void InstallScreens(App& app) {
  app.Tips().Install(app.surface);
  // In this order the screens make their controls, and Tab meets them so within each screen.
  app.AddScreen(Screen::Information, std::make_unique<InformationScreen>(app));
  app.AddScreen(Screen::ChangeDates, std::make_unique<ChangeDatesScreen>(app));
  app.AddScreen(Screen::Plot, std::make_unique<PlotScreen>(app));
  InstallAbout(app);
}

}  // namespace vel
