// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_display.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QLibraryInfo>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/qt/qt_x_greeting.h"

namespace vel {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Connects a stream socket to a Unix socket path; an abstract one when abstract. Empty when
// connected, else why not.
std::string ConnectUnix(const std::string& path, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;
  if (path.size() + offset >= sizeof address.sun_path) return std::strerror(ENAMETOOLONG);
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::strerror(errno);
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                             path.size() + (abstract ? 0 : 1));
  const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  const int error = errno;
  ::close(fd);
  return connected ? "" : std::strerror(error);
}

std::string ConnectTcp(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const int looked = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  if (looked != 0) return ::gai_strerror(looked);
  std::string why = std::strerror(ECONNREFUSED);
  for (const addrinfo* at = found; at != nullptr; at = at->ai_next) {
    const int fd = ::socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC, at->ai_protocol);
    if (fd < 0) continue;
    const bool connected = ::connect(fd, at->ai_addr, at->ai_addrlen) == 0;
    why = connected ? "" : std::strerror(errno);
    ::close(fd);
    if (connected) break;
  }
  ::freeaddrinfo(found);
  return why;
}

// Why the X server DISPLAY names cannot be reached; empty when it can. DISPLAY is
// [host]:number[.screen], or a socket's path; no host (or "unix") is this machine's socket. With
// greet, the server must also take the program as a client (qt_x_greeting.h); without, its socket
// taking the connection is enough: the toolkit tries it only after an earlier choice failed,
// and greeting it would make a desktop that starts its X server on demand (Xwayland) start one.
std::string XServerProblem(const std::string& display, bool greet) {
  if (display.empty()) return "it is not set";
  if (display.front() == '/') {
    const std::string problem = ConnectUnix(display.substr(0, display.rfind(':')), false);
    return problem.empty() && greet ? XGreetingProblem(display) : problem;
  }
  const std::size_t colon = display.rfind(':');
  if (colon == std::string::npos) return "it names no display number";
  const std::string host = display.substr(0, colon);
  const std::string rest = display.substr(colon + 1);
  const std::string number = rest.substr(0, rest.find('.'));
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos ||
      number.size() > 5) {
    return "it names no display number";
  }
  std::string problem;
  if (host.empty() || host == "unix") {
    const std::string socket = "/tmp/.X11-unix/X" + number;
    if (!ConnectUnix(socket, true).empty()) problem = ConnectUnix(socket, false);
  } else {
    problem = ConnectTcp(host, 6000 + std::stoi(number));
  }
  // A server whose socket takes the connection may still turn the program away or never answer.
  return problem.empty() && greet ? XGreetingProblem(display) : problem;
}

// Why the Wayland compositor WAYLAND_DISPLAY names cannot be reached; empty when it can.
std::string WaylandProblem(const std::string& display) {
  if (display.empty()) return "it is not set";
  if (display.front() == '/') return ConnectUnix(display, false);
  const std::string runtime = Environment("XDG_RUNTIME_DIR");
  if (runtime.empty()) return "XDG_RUNTIME_DIR is not set";
  return ConnectUnix(runtime + "/" + display, false);
}

bool WaylandPluginInstalled() {
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
  return !platforms.entryList({"libqwayland*"}, QDir::Files).isEmpty();
}

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(';', start), list.size());
    if (end > start) parts.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

DisplayChoice FindDisplay(const std::vector<std::string>& args) {
  std::optional<std::string> named;  // the platform list the user gave, if any
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string name = args[i].rfind("--", 0) == 0 ? args[i].substr(1) : args[i];
    if (name == "-platform" && i + 1 < args.size()) named = args[i + 1];
    // Another X display given on the command line: Qt opens that one.
    if (name == "-display") return DisplayChoice{true, {}, {}};
  }
  if (!named && !Environment("QT_QPA_PLATFORM").empty()) named = Environment("QT_QPA_PLATFORM");
  const std::string x11 = Environment("DISPLAY");
  const std::string wayland = Environment("WAYLAND_DISPLAY");
  std::string xProblem;
  std::string waylandProblem;
  // firstChoice: no platform before it in the list can be opened, so the toolkit will use it.
  const auto reachable = [&](const std::string& platform, bool firstChoice) {
    const std::string kind = platform.substr(0, platform.find(':'));
    if (kind == "xcb") {
      xProblem = XServerProblem(x11, firstChoice);
      return xProblem.empty();
    }
    if (kind.rfind("wayland", 0) == 0) {
      waylandProblem = WaylandProblem(wayland);
      if (waylandProblem.empty() && !WaylandPluginInstalled()) {
        waylandProblem = "Qt's Wayland platform plugin is not installed";
      }
      return waylandProblem.empty();
    }
    return true;  // a platform that needs no display server
  };
  std::vector<std::string> wanted;
  if (named) {
    wanted = Split(*named);
  } else {
    // As Qt chooses: a Wayland session's compositor first, else the X server.
    const bool waylandSession = Environment("XDG_SESSION_TYPE") == "wayland";
    if (!wayland.empty() && waylandSession) wanted.emplace_back("wayland");
    wanted.emplace_back("xcb");
    if (!wayland.empty() && !waylandSession) wanted.emplace_back("wayland");
  }
  std::string platform;
  bool allReachable = true;
  for (const std::string& candidate : wanted) {
    if (reachable(candidate, platform.empty())) {
      platform += (platform.empty() ? "" : ";") + candidate;
    } else {
      allReachable = false;
    }
  }
  if (!platform.empty()) {
    // The user's own list stands when every platform of it can be opened.
    if (named && allReachable) return DisplayChoice{true, {}, {}};
    return DisplayChoice{true, platform, {}};
  }
  const auto said = [](const char* name, const std::string& value, const std::string& problem) {
    return value.empty() ? std::string(name) + " is not set"
                         : std::string(name) + "=" + value + ": " + problem;
  };
  std::string tried =
      said("DISPLAY", x11, xProblem.empty() ? XServerProblem(x11, false) : xProblem);
  if (!wayland.empty()) {
    tried += "; " + said("WAYLAND_DISPLAY", wayland,
                         waylandProblem.empty() ? WaylandProblem(wayland) : waylandProblem);
  }
  if (named) tried += "; the platform asked for: " + *named;
  return DisplayChoice{false, {}, tried};
}

namespace {

std::string& StartingProgram() {
  static std::string program;
  return program;
}

QtMessageHandler handlerBeforeStart = nullptr;

void OnMessageWhileStarting(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
  if (type == QtFatalMsg) {
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
      if (const std::string value = Environment(variable); !value.empty()) {
        named += (named.empty() ? "" : ", ") + std::string(variable) + "=" + value;
      }
    }
    if (named.empty()) named = "no display is set";
    std::fprintf(stderr,
                 "vellanor: no display found (%s: the display turned the connection away, or "
                 "the platform could not start there); on a machine without one, start it as: "
                 "xvfb-run -a %s\n",
                 named.c_str(), StartingProgram().c_str());
    std::fflush(stderr);
    _exit(1);
  }
  // What the platform plugins say on the way to that end.
  if (context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0) return;
  if (handlerBeforeStart != nullptr) handlerBeforeStart(type, context, message);
}

}  // namespace

PlatformStartGuard::PlatformStartGuard(std::string program) {
  StartingProgram() = std::move(program);
  handlerBeforeStart = qInstallMessageHandler(OnMessageWhileStarting);
}

PlatformStartGuard::~PlatformStartGuard() {
  qInstallMessageHandler(handlerBeforeStart);
}

}  // namespace vel
