#include "screens/install.h"

#include "screens/plot_screen.h"

namespace vel {

void InstallScreens(App& app) {
  InstallPlotScreen(app);
}

}  // namespace vel
