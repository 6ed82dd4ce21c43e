// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the plot screen on the Qt platform (offscreen, a 1920 x 1080 screen): a full
// repaint, one marker step inside the window, one window turn, and the processor share of a
// triple search. Reports only; nothing here fails on timing.
//
//   plot_bench [Google Benchmark options]   times
//   valgrind --tool=callgrind --collect-atstart=no plot_bench --count-instructions
//                                           instruction counts of the same operations, one dump
//                                           of ten operations each (see CountInstructions)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/app.h"
#include "instruction_count.h"
#include "platform/qt/qt_forms.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_process_setup.h"
#include "screens/install.h"
#include "screens/plot_frame.h"
#include "screens/plot_screen.h"

namespace {

using namespace vel;

// Qt 6.4's offscreen display takes its screens from a JSON file.
void UseFullHdOffscreenScreen() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  const QString path = QDir::tempPath() + "/vellanor_bench_screen.json";
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    file.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1080,)"
               R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    file.close();
  }
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toUtf8());
}

void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

struct ShownPlot {
  std::unique_ptr<QtForms> forms;
  std::unique_ptr<App> app;

  ShownPlot() {
    forms = std::make_unique<QtForms>(*qApp);
    app = std::make_unique<App>(*forms);
    InstallScreens(*app);
    app->Load();
    forms->MainWindowWidget().show();
    Settle();
    AppState& s = app->state;
    s.BirthMonth = 5, s.BirthDay = 12, s.BirthYear = 1990;
    s.StartMonth = 3, s.StartDay = 15, s.StartYear = 2024;
    app->SwitchScreen(Screen::Plot);
    Settle();
  }
};

// Made on first use and gone before the QApplication, whose widgets it holds.
std::unique_ptr<ShownPlot>& ScreenSlot() {
  static std::unique_ptr<ShownPlot> screen;
  return screen;
}

ShownPlot& Screen() {
  if (!ScreenSlot()) ScreenSlot() = std::make_unique<ShownPlot>();
  return *ScreenSlot();
}

void BM_FullPlotRepaint(benchmark::State& state) {
  App& app = *Screen().app;
  vel::PlotScreen& plot = PlotScreenOf(app);
  for (auto _ : state) {
    DrawPlotFrame(plot.View());
    if (state.range(0) != 0) Settle();  // the copy to the window
  }
  const QImage& image = Screen().forms->MainWindowWidget().SurfaceWidget().Image();
  state.counters["surface_px"] = image.width() * image.height();
}
// Argument 0: drawing into the surface's image only; 1: with the copy to the window.
BENCHMARK(BM_FullPlotRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MarkerStepInsideWindow(benchmark::State& state) {
  App& app = *Screen().app;
  vel::PlotScreen& plot = PlotScreenOf(app);
  int value = 20;
  for (auto _ : state) {
    value = value == 20 ? 21 : 20;
    plot.Parts().dayScrollBar->SetPosition(value);
    if (state.range(0) != 0) Settle();
  }
}
BENCHMARK(BM_MarkerStepInsideWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_WindowTurn(benchmark::State& state) {
  App& app = *Screen().app;
  vel::PlotScreen& plot = PlotScreenOf(app);
  int step = 50;
  for (auto _ : state) {
    plot.Parts().windowScrollBar->SetPosition(plot.Parts().windowScrollBar->Position() + step);
    step = -step;
    if (state.range(0) != 0) Settle();
  }
}
BENCHMARK(BM_WindowTurn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Searches from the birth day on until 100 steps have been made; CPU time over wall time.
void BM_TripleSearchCpuShare(benchmark::State& state) {
  App& app = *Screen().app;
  vel::PlotScreen& plot = PlotScreenOf(app);
  int steps = 0;
  ScrollBar& bar = *plot.Parts().dayScrollBar;
  const Handler move = bar.onChange.Installed();
  bar.onChange = [&] {
    ++steps;
    move();
  };
  for (auto _ : state) {
    const JulianDayNumber start = app.state.Chart.BirthJulian() + 1000;
    app.state.Chart.TurnWindow(start, start);
    app.state.Chart.SetDirection(1);
    DrawPlotFrame(plot.View());
    steps = 0;
    const std::clock_t cpu0 = std::clock();
    const auto wall0 = std::chrono::steady_clock::now();
    // The search steps on its timer: the event loop waits for each step, as the window's does.
    // A search that finds its day before the hundredth step is started again from there.
    while (steps < 100) {
      if (app.state.TripleSearchPhase != SearchPhase::Running) plot.Parts().searchButton->onClick();
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    plot.Parts().stopSearchButton->onClick();
    Settle();  // the repaint that turns painting back on
    const double cpu = static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    state.counters["steps"] = steps;
    state.counters["cpu_s"] = cpu;
    state.counters["wall_s"] = wall;
    state.counters["cpu_share_pct"] = 100.0 * cpu / wall;
  }
  bar.onChange = move;
}
BENCHMARK(BM_TripleSearchCpuShare)->Iterations(1)->Unit(benchmark::kMillisecond);

// The operations the benchmarks above time, each counted over ten runs of it and written as a
// dump named for it ("repaint/0" ...; /1 with the copy to the window, as above). Before each
// operation (uncounted) the window is settled: an operation counts its own work, not what an
// earlier one left pending. Two uncounted runs first: the caches of Qt and of the surface come
// to the state a user's tenth step finds them in.
void CountInstructions() {
  App& app = *Screen().app;
  vel::PlotScreen& plot = PlotScreenOf(app);
  int marker = 20, turn = 50;
  const struct {
    const char* name;
    std::function<void()> operation;
  } operations[] = {
      {"repaint", [&] { DrawPlotFrame(plot.View()); }},
      {"marker",
       [&] {
         marker = marker == 20 ? 21 : 20;
         plot.Parts().dayScrollBar->SetPosition(marker);
       }},
      {"turn",
       [&] {
         plot.Parts().windowScrollBar->SetPosition(plot.Parts().windowScrollBar->Position() + turn);
         turn = -turn;
       }},
  };
  constexpr int kWarmUp = 2, kCounted = 10;
  for (const auto& operation : operations) {
    for (const bool withCopy : {false, true}) {
      for (int run = 0; run < kWarmUp + kCounted; ++run) {
        Settle();
        if (run >= kWarmUp) bench::StartCountingInstructions();
        operation.operation();
        if (withCopy) Settle();
        if (run >= kWarmUp) bench::StopCountingInstructions();
      }
      const std::string name = std::string(operation.name) + (withCopy ? "/1" : "/0");
      bench::WriteInstructionCount(name.c_str());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  UseFullHdOffscreenScreen();
  QApplication application(argc, argv);
  vel::PrepareQtProcess();
  if (argc == 2 && std::string_view(argv[1]) == "--count-instructions") {
    CountInstructions();
    ScreenSlot().reset();
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ScreenSlot().reset();
  return 0;
}
