#include "screens/install.h"

#include "about/about_box.h"
#include "screens/information_screen.h"
#include "screens/plot_printout.h"

namespace vel {

void InstallScreens(App& app) {
  InstallPlotPrintout(app);
  InstallInformationScreen(app);
  InstallAbout(app);
}

}  // namespace vel
