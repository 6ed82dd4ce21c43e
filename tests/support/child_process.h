// SPDX-License-Identifier: GPL-3.0-or-later
// A program started by a test as a child process, with one of its output streams on a pipe:
// the test waits for the lines it says, or for it to end, never for a guessed time. The child
// is killed and reaped when the object goes.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vel::testing {

// A safety net only, for a child that hangs: every wait ends on a sign long before.
inline constexpr std::chrono::seconds kChildHangLimit{60};

// Another user to run the child as (the test then runs as root).
struct ChildUser {
  uid_t uid = 0;
  gid_t gid = 0;
};

struct ChildOptions {
  std::vector<std::string> args;
  std::vector<std::string> env;    // NAME=value entries set in the child
  std::vector<std::string> unset;  // environment variables taken away
  std::string folder;              // the working folder; empty: the test's
  std::optional<ChildUser> user;
  std::vector<int> ignoredSignals;  // ignored when the program starts, as nohup leaves SIGHUP
  // The stream the test reads: standard error (the other goes to stdoutFd) or standard output.
  bool watchOutput = false;
  bool display = true;  // false: no QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY
  // RLIMIT_FSIZE; SIGXFSZ keeps its default action (a program must ignore it itself).
  std::optional<rlim_t> fileSizeLimit;
  int stdoutFd = -1;  // standard output when not watched; -1: /dev/null read-only (writes fail)
  bool closeStdout = false;
};

class ChildProcess {
 public:
  ChildProcess(const std::string& program, const ChildOptions& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  void Signal(int signal) const;

  // Reads the watched stream until a line holding text arrives; false when the child ends (or
  // hangs) first.
  bool WaitForLine(const std::string& text);
  // Whether a line holding text has arrived already, without waiting.
  bool SaidAlready(const std::string& text);
  // What the child has written to the watched stream so far; all of it once it has ended.
  std::string AllText();
  // The exit status as waitpid gives it; nothing when the child hangs.
  std::optional<int> Wait();

 private:
  bool ReadSome(int timeoutMs);
  bool TakeLine(const std::string& text);

  pid_t pid_ = -1;
  int pipe_ = -1;
  std::string pending_;
  std::vector<std::string> lines_;
};

bool EndedWith(const std::optional<int>& status, int code);
bool KilledBy(const std::optional<int>& status, int signal);

}  // namespace vel::testing
