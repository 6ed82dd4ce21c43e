// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory of Vellanor against the floor of the toolkit. Each run is a fresh process
// of one of two programs beside this one: startup_vellanor, linked as Vellanor is, and
// startup_floor, a minimal Qt 6 program linked to Qt Widgets alone. The time runs from starting
// the process to its main window's first paint, and the memory is the peak resident size at
// that moment.
//
//   startup_bench [runs]          prints both medians and the medians of each run's ratios
//                                 (5 runs unless told)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double milliseconds;
  long peakKilobytes;
};

Sample RunOnce(const std::string& program) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const char* args[] = {program.c_str(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char**>(args), environ) !=
      0) {
    std::fprintf(stderr, "startup_bench: %s could not be started\n", program.c_str());
    std::exit(1);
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
    std::fprintf(stderr, "startup_bench: %s did not paint\n", program.c_str());
    std::exit(1);
  }
  return Sample{std::chrono::duration<double, std::milli>(end - start).count(), kilobytes};
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The folder this program lies in, with a trailing separator.
std::string OwnFolder(const char* self) {
  const std::string path = self;
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

}  // namespace

int main(int argc, char* argv[]) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<double> ms[2];
  std::vector<long> kb[2];
  std::vector<double> timeRatios, memoryRatios;
  const std::string programs[2] = {OwnFolder(argv[0]) + "startup_vellanor",
                                   OwnFolder(argv[0]) + "startup_floor"};
  RunOnce(programs[0]);  // warm the file cache for both
  RunOnce(programs[1]);
  for (int run = 0; run < runs; ++run) {
    // A run is one start-up of each, side by side. Which goes first alternates (ABBA): on a
    // shared machine start-ups can swing slow and fast every other process, which a fixed order
    // would pin on one of the two programs.
    for (const int which : run % 2 == 0 ? std::array{0, 1} : std::array{1, 0}) {
      const Sample sample = RunOnce(programs[which]);
      ms[which].push_back(sample.milliseconds);
      kb[which].push_back(sample.peakKilobytes);
    }
    timeRatios.push_back(ms[0].back() / ms[1].back());
    memoryRatios.push_back(static_cast<double>(kb[0].back()) / static_cast<double>(kb[1].back()));
  }
  std::printf(
      "| start-up to first paint (median of %d runs; the ratio is the median of each run's) | "
      "%.1f ms | %.1f ms | %.2f | <= 1.1 |\n",
      runs, Median(ms[0]), Median(ms[1]), Median(timeRatios));
  std::printf("| peak memory at first paint | %ld KiB | %ld KiB | %.2f | <= 1.2 |\n", Median(kb[0]),
              Median(kb[1]), Median(memoryRatios));
  return 0;
}
