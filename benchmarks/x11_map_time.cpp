// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up on a real X server: starts a program and prints the milliseconds from just before
// its exec to the mapping of its first top-level window, then ends it with SIGTERM.
// Usage: x11_map_time PROGRAM [ARGS...]   (with DISPLAY set; benchmarks/x11_startup.sh pairs
// runs of Vellanor and startup_floor on Xvfb).
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace {

double Milliseconds(const timespec& from, const timespec& to) {
  return static_cast<double>(to.tv_sec - from.tv_sec) * 1e3 +
         static_cast<double>(to.tv_nsec - from.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: x11_map_time PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x11_map_time: cannot open the display\n");
    return 1;
  }
  // Every window mapped as a child of the root window, before the program can map one.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  timespec mapped{};
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    // Menus and tool tips are override-redirect windows; the main window is not.
    if (event.type == MapNotify && event.xmap.override_redirect == False) {
      clock_gettime(CLOCK_MONOTONIC, &mapped);
      break;
    }
  }
  std::printf("%.2f\n", Milliseconds(start, mapped));
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  return 0;
}
