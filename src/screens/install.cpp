#include "screens/install.h"

namespace vel {

void InstallScreens(App& app) { (void)app; }

}  // namespace vel
