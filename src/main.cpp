// Starts Vellanor: the Qt platform, the main window frmBio, and the event loop.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_termination.h"
#include "screens/install.h"

namespace {

// Without a display Qt would abort with a long message; say plainly what to do instead.
bool DisplayAvailable() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0') return true;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!DisplayAvailable()) {
    std::fprintf(stderr,
                 "vellanor: no display found (DISPLAY is not set); on a machine without one, "
                 "start it as: xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName("vellanor");
  vel::QtForms forms(application);
  vel::App app(forms);
  vel::InstallScreens(app);
  app.Load();
  vel::CloseOnTerminationSignals(forms.MainWindowWidget());
  return forms.Run();
}
