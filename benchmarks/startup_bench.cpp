// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory of Vellanor against the floor of the toolkit: a minimal Qt 6 program that
// shows an empty main window of the same size the same way, with a menu bar of two menus (the
// least a desktop window shows, and what makes the toolkit load its fonts). Each run is a fresh
// process; the time runs from starting it to its main window's first paint, and the memory is the
// peak resident size at that moment.
//
//   startup_bench [runs]          prints both medians and their ratios
//   startup_bench --child NAME    one run of "vellanor" or "floor" (used by the above)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/qt/qt_forms.h"
#include "screens/install.h"

extern char** environ;

namespace {

// Reports the first paint of the main window and ends the process at once.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      QMetaObject::invokeMethod(
          this,
          [] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("painted %ld\n", usage.ru_maxrss);
            std::fflush(stdout);
            _exit(0);
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool reported_ = false;
};

int RunChild(const std::string& which, int argc, char* argv[]) {
  QApplication application(argc, argv);
  FirstPaint firstPaint;
  application.installEventFilter(&firstPaint);
  if (which == "floor") {
    QMainWindow window;
    window.menuBar()->addMenu("&View");
    window.menuBar()->addMenu("&Help");
    const QSize screen = QGuiApplication::primaryScreen()->size();
    window.setFixedSize(screen * 0.9);
    window.move(screen.width() / 20, screen.height() / 20);
    window.show();
    return QApplication::exec();
  }
  // With VELLANOR_BENCH_PHASES set, the run also says how long each phase of start-up took.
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

struct Sample {
  double milliseconds;
  long peakKilobytes;
};

Sample RunOnce(const char* self, const char* which) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const char* args[] = {self, "--child", which, nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, self, &actions, nullptr, const_cast<char**>(args), environ) != 0) {
    std::abort();
  }
  close(pipeFds[1]);
  char buffer[128] = {};
  std::size_t used = 0;
  ssize_t got = 0;
  while (used < sizeof buffer - 1 &&
         (got = read(pipeFds[0], buffer + used, sizeof buffer - 1 - used)) > 0) {
    used += static_cast<std::size_t>(got);
    if (std::strchr(buffer, '\n') != nullptr) break;
  }
  const auto end = std::chrono::steady_clock::now();
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  long kilobytes = 0;
  if (std::sscanf(buffer, "painted %ld", &kilobytes) != 1) {
    std::fprintf(stderr, "startup_bench: the %s run did not paint\n", which);
    std::exit(1);
  }
  return Sample{std::chrono::duration<double, std::milli>(end - start).count(), kilobytes};
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 3 && std::string(argv[1]) == "--child") return RunChild(argv[2], argc, argv);
  const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
  std::vector<double> ms[2];
  std::vector<long> kb[2];
  const char* names[2] = {"vellanor", "floor"};
  RunOnce(argv[0], "vellanor");  // warm the file cache for both
  RunOnce(argv[0], "floor");
  for (int run = 0; run < runs; ++run) {
    for (int which = 0; which < 2; ++which) {
      const Sample sample = RunOnce(argv[0], names[which]);
      ms[which].push_back(sample.milliseconds);
      kb[which].push_back(sample.peakKilobytes);
    }
  }
  const double timeRatio = Median(ms[0]) / Median(ms[1]);
  const double memoryRatio =
      static_cast<double>(Median(kb[0])) / static_cast<double>(Median(kb[1]));
  std::printf(
      "| start-up to first paint (median of %d runs) | %.1f ms | %.1f ms | %.2f | <= 1.2 |\n", runs,
      Median(ms[0]), Median(ms[1]), timeRatio);
  std::printf("| peak memory at first paint | %ld KiB | %ld KiB | %.2f | <= 1.3 |\n", Median(kb[0]),
              Median(kb[1]), memoryRatio);
  return 0;
}
