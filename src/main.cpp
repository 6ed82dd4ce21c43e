// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Vellanor: the Qt platform, the main window, and the event loop.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "cli/chart_picture.h"
#include "cli/command_line_chart.h"
#include "platform/ical/ical_writer.h"
#include "platform/qt/qt_chart_menu.h"
#include "platform/qt/qt_display.h"
#include "platform/qt/qt_display_loss.h"
#include "platform/qt/qt_file_access.h"
#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_picture_window.h"
#include "platform/qt/qt_process_setup.h"
#include "platform/qt/qt_termination.h"
#include "platform/qt/qt_translator.h"
#include "screens/chart_menu.h"
#include "screens/install.h"

namespace {

// The user's configuration folder is ~/.config/vellanor.
void SetNames() {
  QCoreApplication::setApplicationName("vellanor");
  // Desktops find the window's desktop entry, and so its icon, by this name.
  QGuiApplication::setDesktopFileName(VELLANOR_DESKTOP_ID);
}

// On the command line, standard error carries the program's own one-line messages only. Qt's
// remarks about the environment are no news to the user and no fault of the run: every start
// of its GUI part (a picture) looks for a Flatpak's "flatpak-info" in the runtime folder, and
// so says that XDG_RUNTIME_DIR is not set wherever it is not, as in a plain terminal session
// or a cron job. Only a fatal message, which ends the program, is said.
void KeepQtRemarksOffStandardError(QtMsgType type, const QMessageLogContext& /*context*/,
                                   const QString& message) {
  if (type == QtFatalMsg) std::fprintf(stderr, "vellanor: %s\n", qPrintable(message));
}

// The command-line chart: no window, no display; the settings are found as the window finds
// them, so the same names are set first. A picture needs the widgets, on the offscreen
// platform.
int RunCommandLine(int argc, char* argv[], const std::vector<std::string>& args) {
  qInstallMessageHandler(KeepQtRemarksOffStandardError);
  std::unique_ptr<QCoreApplication> core;
  std::unique_ptr<vel::QtPictureWindows> pictureWindows;
  std::unique_ptr<vel::PlotPictureWriter> picture;
  if (vel::WantsPicture(args)) {
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("offscreen")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    auto application = std::make_unique<QApplication>(argc, argv);
    vel::PrepareQtProcess();
    pictureWindows = std::make_unique<vel::QtPictureWindows>(*application);
    picture = std::make_unique<vel::PlotPictureWriter>(*pictureWindows);
    core = std::move(application);
  } else {
    core = std::make_unique<QCoreApplication>(argc, argv);
  }
  SetNames();
  vel::QtFileAccess files;
  // The messages and the help in the desktop's language, from the catalogues in the data folder
  // the window uses; the chart's data and calendar files are the same in every language.
  const vel::QtTranslator texts(files.ApplicationFolder());
  const QDate today = QDate::currentDate();
  const vel::ICalWriter calendar;
  const vel::CommandLineResult result =
      vel::RunCommandLine(args, files, vel::CalendarDate{today.month(), today.day(), today.year()},
                          texts, &calendar, picture.get());
  return vel::WriteCommandLineResult(result, stdout, stderr, texts);
}

// A standard stream that was closed when the program started gets /dev/null opened read-only in
// its place: no file the program opens later can take its number (chart text would land in it),
// and writing to it still fails, so a closed standard output is reported.
void HoldClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    const int placeholder = open("/dev/null", O_RDONLY);
    if (placeholder >= 0 && placeholder != fd) {
      dup2(placeholder, fd);
      close(placeholder);
    }
  }
}

// The settings of this run were not saved: the save failed, or another copy of the program runs
// with them (or their lock is in the way) and this one said so and wrote nothing.
constexpr int kExitNotSaved = 1;

}  // namespace

int main(int argc, char* argv[]) {
  HoldClosedStandardStreams();
  // A reader that closes the pipe early gives EPIPE on the next write, handled there, not a
  // signal that would end the program with a message or a core.
  std::signal(SIGPIPE, SIG_IGN);
  // A write past the file size limit (ulimit -f) then fails with EFBIG, and is reported like a
  // full disk, instead of killing the program halfway through a file or a lock.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (vel::WantsCommandLine(args)) return RunCommandLine(argc, argv, args);
  // Without a display Qt would abort with a long message and a core file; say plainly which
  // display was tried and what to do instead.
  const vel::DisplayChoice display = vel::FindDisplay(args);
  if (!display.found) {
    std::fprintf(stderr,
                 "vellanor: no display found (%s); on a machine without one, start it as: "
                 "xvfb-run -a %s\n",
                 display.tried.c_str(), argv[0]);
    return kExitNotSaved;
  }
  // The platforms that can be opened, handed to Qt as its -platform option.
  std::vector<char*> arguments(argv, argv + argc);
  std::string platformOption = "-platform";
  std::string platform = display.platform;
  if (!platform.empty())
    arguments.insert(arguments.begin() + 1, {platformOption.data(), platform.data()});
  int argumentCount = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  std::optional<vel::PlatformStartGuard> startingPlatform(std::in_place, argv[0]);
  QApplication application(argumentCount, arguments.data());
  startingPlatform.reset();
  SetNames();
  vel::PrepareQtProcess();
  vel::QtForms forms(application, vel::PrinterChoice::DesktopDefault, vel::ProcessEnding());
  // The desktop's language, for Qt's dialogs and the platform's own texts too, before any is
  // shown.
  forms.Texts();
  vel::App app(forms);
  vel::InstallScreens(app);
  const vel::ICalWriter calendar;
  vel::QtChartMenu chartMenu(forms.MainWindowWidget());
  vel::InstallChartMenu(app, chartMenu, calendar);
  // Before start-up, so that the settings lock it takes also shows that a signal now ends
  // the program the ordinary way.
  vel::CloseOnTerminationSignals(forms.MainWindowWidget());
  bool loaded = false;
  // A display server that goes away ends the run as closing the window would, short of the
  // window itself.
  vel::EndRunWhenDisplayIsLost([&app, &loaded] {
    if (loaded) app.ExitProgram();
    vel::RemoveLockNow();
    return app.Settings().saved;
  });
  app.Load();
  loaded = true;
  if (app.Ended()) return kExitNotSaved;
  const int status = forms.Run();
  return app.Settings().saved ? status : kExitNotSaved;
}
