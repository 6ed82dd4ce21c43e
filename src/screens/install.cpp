// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/install.h"

#include "about/about_box.h"
#include "app/tool_tips.h"
#include "screens/change_dates.h"
#include "screens/information_screen.h"
#include "screens/plot_printout.h"
#include "screens/plot_screen.h"

namespace vel {

void InstallScreens(App& app) {
  InstallToolTips(app);
  InstallChangeDates(app);
  InstallPlotScreen(app);
  InstallPlotPrintout(app);
  InstallInformationScreen(app);
  InstallAbout(app);
}

}  // namespace vel
