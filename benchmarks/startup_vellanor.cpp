// SPDX-License-Identifier: GPL-3.0-or-later
// One start-up of Vellanor as the program starts, up to its main window's first paint. Linked
// as the program is. Started by startup_bench.
//
// With VELLANOR_BENCH_PHASES set, it also says how long each phase of the start-up took.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "first_paint.h"
#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_process_setup.h"
#include "screens/install.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  vel::PrepareQtProcess();
  vel::bench::FirstPaint firstPaint(vel::bench::FirstPaint::End::LeavingTheEventLoop);
  application.installEventFilter(&firstPaint);
  const bool phases = std::getenv("VELLANOR_BENCH_PHASES") != nullptr;
  QElapsedTimer clock;
  clock.start();
  auto mark = [&](const char* phase) {
    if (phases) std::fprintf(stderr, "%-12s %6.2f ms\n", phase, clock.nsecsElapsed() / 1e6);
  };
  vel::QtForms forms(application);
  mark("platform");
  vel::App app(forms);
  vel::InstallScreens(app);
  mark("controls");
  app.Load();
  mark("start-up");
  return forms.Run();
}
