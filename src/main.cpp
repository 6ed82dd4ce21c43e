// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Vellanor: the Qt platform, the main window frmBio, and the event loop.
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/qt/qt_file_access.h"
#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_termination.h"
#include "screens/command_line_chart.h"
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

// The user's configuration folder is ~/.config/vellanor.
void SetNames() {
  QCoreApplication::setApplicationName("vellanor");
  // Desktops find the window's desktop entry, and so its icon, by this name.
  QGuiApplication::setDesktopFileName(VELLANOR_DESKTOP_ID);
}

// The command-line chart: no window, no display; the settings are found as the window finds
// them, so the same names are set first.
int RunCommandLine(int argc, char* argv[], const std::vector<std::string>& args) {
  QCoreApplication core(argc, argv);
  SetNames();
  vel::QtFileAccess files;
  const QDate today = QDate::currentDate();
  const vel::CommandLineResult result =
      vel::RunCommandLine(args, files,
                          vel::CalendarDate{static_cast<std::int16_t>(today.month()),
                                            static_cast<std::int16_t>(today.day()),
                                            static_cast<std::int16_t>(today.year())});
  std::fputs(result.out.c_str(), stdout);
  std::fputs(result.err.c_str(), stderr);
  return std::fflush(stdout) == 0 ? result.status : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (vel::WantsCommandLine(args)) return RunCommandLine(argc, argv, args);
  if (!DisplayAvailable()) {
    std::fprintf(stderr,
                 "vellanor: no display found (DISPLAY is not set); on a machine without one, "
                 "start it as: xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }
  QApplication application(argc, argv);
  SetNames();
  vel::QtForms forms(application);
  vel::App app(forms);
  vel::InstallScreens(app);
  app.Load();
  vel::CloseOnTerminationSignals(forms.MainWindowWidget());
  return forms.Run();
}
