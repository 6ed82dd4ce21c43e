#include "screens/install.h"

#include "app/tool_tips.h"
#include "screens/change_dates.h"

namespace vel {

void InstallScreens(App& app) {
  InstallToolTips(app);
  InstallChangeDates(app);
}

}  // namespace vel
