// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window can be put on a display, found before the toolkit is started: Qt aborts,
// leaving a core file, when the display server it would use cannot be reached (an unset, wrong
// or stale DISPLAY, a WAYLAND_DISPLAY with no compositor behind it).
#pragma once

#include <string>
#include <vector>

namespace vel {

// The display servers the toolkit may use. An X server (DISPLAY) counts when it takes the
// program as a client within kXServerAnswerSeconds (qt_x_greeting.h), or, as a fallback behind a
// platform that can be opened, when its socket takes the connection; a Wayland compositor
// (WAYLAND_DISPLAY, only when the toolkit's Wayland plugin is there) when a connection to it can
// be opened; a platform that needs no server (offscreen, vnc, ...) always counts.
// Platforms are taken from Qt's -platform option or QT_QPA_PLATFORM (a list of them, separated
// by ';', tried in turn), else from what the session offers.
struct DisplayChoice {
  bool found = false;
  // The platform list to hand to the toolkit with -platform: the reachable ones, in the order
  // it would try them. Empty: leave its own choice alone.
  std::string platform;
  // When nothing is found: which displays were tried, by name ("DISPLAY=:98 cannot be reached
  // (Connection refused)"), for the message.
  std::string tried;
};
DisplayChoice FindDisplay(const std::vector<std::string>& args);

// While the toolkit starts its platform: a display found by FindDisplay may still turn the
// program away (an X server that refuses the connection: no cookie after su or sudo, a wrong
// one), and Qt then aborts with a core file. For as long as the guard lives, that end is one
// line instead, "no display found" naming the display, and status 1; the platform plugins'
// own warnings about it are kept off standard error.
class PlatformStartGuard {
 public:
  // program: how the program was started, for the line's advice.
  explicit PlatformStartGuard(std::string program);
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace vel
