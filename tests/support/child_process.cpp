// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vel::testing {
namespace {

using namespace std::chrono_literals;

// The hang limit in milliseconds, as poll takes its timeout: 60 s gives 60000.
constexpr int kHangLimitMs = static_cast<int>(kChildHangLimit / 1ms);

// In the child, before exec: only what is safe between fork and exec.
void SetUpChild(const ChildOptions& options, int pipeEnd) {
  // The pipe was made with O_CLOEXEC, but the copy dup2 makes lacks that flag, so only this copy
  // of the write end outlives exec.
  dup2(pipeEnd, options.watchOutput ? STDOUT_FILENO : STDERR_FILENO);
  if (!options.watchOutput) {
    if (options.closeStdout) {
      close(STDOUT_FILENO);
    } else if (options.stdoutFd >= 0) {
      dup2(options.stdoutFd, STDOUT_FILENO);
    } else {
      const int sink = open("/dev/null", O_RDONLY);
      dup2(sink, STDOUT_FILENO);
    }
  }
  // putenv keeps the pointer it is given rather than a copy; the strings of options stay in the
  // child's memory until exec replaces it.
  for (const std::string& entry : options.env) putenv(const_cast<char*>(entry.c_str()));
  // Unsetting comes after setting, so a name in both lists ends up unset.
  for (const std::string& name : options.unset) unsetenv(name.c_str());
  for (int ignored : options.ignoredSignals) signal(ignored, SIG_IGN);
  // Exit code 126 marks a failed set-up, apart from 127 for a failed exec.
  if (!options.folder.empty() && chdir(options.folder.c_str()) != 0) _exit(126);
  // Supplementary groups and the group go before the user, since once the user id is dropped the
  // others can no longer be changed.
  if (options.user && (setgroups(0, nullptr) != 0 || setgid(options.user->gid) != 0 ||
                       setuid(options.user->uid) != 0)) {
    _exit(126);
  }
  if (!options.display) {
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
  }
  if (options.fileSizeLimit) {
    // An ignored SIGXFSZ is inherited across exec, so its default action is put back; a write past
    // the limit then ends the child unless the program ignores it itself.
    signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
}

// A child run as another user cannot read what only this user can: the leak checker's
// suppressions, named by path in LSAN_OPTIONS, lie in the source tree, which a fresh clone may
// keep in a folder of this user's alone. The file is copied into the child's working folder
// (which the test made for that user) and the option names the copy.
ChildOptions ReadableSanitizerFiles(ChildOptions options) {
  const char* current = std::getenv("LSAN_OPTIONS");
  // Nothing is copied when the child runs as this user, has no folder of its own, or no
  // LSAN_OPTIONS is set.
  if (!options.user || options.folder.empty() || current == nullptr) return options;
  std::string value = current;
  const std::string key = "suppressions=";
  const std::size_t at = value.find(key);
  if (at == std::string::npos) return options;
  const std::size_t start = at + key.size();
  // The path runs to the next ':' or to the end: in "a=1:suppressions=/s/x.supp:b=2" it is
  // "/s/x.supp"; with no ':' after it, end is npos and substr takes the rest.
  const std::size_t end = value.find(':', start);
  const std::filesystem::path original = value.substr(start, end - start);
  const std::filesystem::path copy = std::filesystem::path(options.folder) / "lsan.supp";
  std::error_code failed;
  std::filesystem::copy_file(original, copy, std::filesystem::copy_options::overwrite_existing,
                             failed);
  // When the copy fails the options are given back unchanged.
  if (failed) return options;
  std::filesystem::permissions(
      copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read | std::filesystem::perms::others_read);
  // A length of npos replaces through the end, for a suppressions option that comes last.
  value.replace(start, end == std::string::npos ? std::string::npos : end - start, copy.string());
  // Appended to env, this entry is set by putenv in the child over the inherited value.
  options.env.push_back("LSAN_OPTIONS=" + value);
  return options;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const ChildOptions& givenOptions) {
  const ChildOptions options = ReadableSanitizerFiles(givenOptions);
  int fds[2];
  // Without a pipe, pid_ and pipe_ stay -1: no child is started and every read gives false.
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    SetUpChild(options, fds[1]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : options.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // execv does no PATH search, so program must be a path; it also becomes argv[0].
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  // The parent's write end is closed so that a read meets end of file once the child's copy is
  // closed.
  close(fds[1]);
  pipe_ = fds[0];
}

ChildProcess::~ChildProcess() {
  if (pipe_ >= 0) close(pipe_);
  if (pid_ > 0) {
    // Only a child not yet reaped by Wait is killed here, since Wait sets pid_ to -1.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void ChildProcess::Signal(int signal) const {
  if (pid_ > 0) kill(pid_, signal);
}

bool ChildProcess::TakeLine(const std::string& text) {
  // Complete lines move from pending_ to lines_ up to and including the first match; later lines
  // stay pending for the next call, and a partial last line waits for its '\n'.
  for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
    const std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    lines_.push_back(line);
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

bool ChildProcess::WaitForLine(const std::string& text) {
  for (;;) {
    if (TakeLine(text)) return true;
    // ReadSome is false on timeout and on end of file alike, so both end the wait.
    if (!ReadSome(kHangLimitMs)) return false;
  }
}

bool ChildProcess::SaidAlready(const std::string& text) {
  // Drains whatever is already readable without blocking, then looks through stored lines before
  // the pending ones.
  while (ReadSome(0)) {
  }
  for (const std::string& line : lines_) {
    if (line.find(text) != std::string::npos) return true;
  }
  return TakeLine(text);
}

std::string ChildProcess::AllText() {
  // While the child runs, only what is there already is read; once Wait has reaped it, each read
  // may wait up to the hang limit for the rest, until end of file.
  while (ReadSome(pid_ > 0 ? 0 : kHangLimitMs)) {
  }
  std::string all;
  for (const std::string& line : lines_) all += line + "\n";
  return all + pending_;
}

std::optional<int> ChildProcess::Wait() {
  const auto end = std::chrono::steady_clock::now() + kChildHangLimit;
  int status = 0;
  // The child is checked every 5 ms while its output is read, so a child blocked on a full pipe
  // can still finish.
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) return std::nullopt;
    pollfd ready{pipe_, POLLIN, 0};
    if (poll(&ready, 1, 5) == 1) ReadSome(0);
  }
  pid_ = -1;
  return status;
}

bool ChildProcess::ReadSome(int timeoutMs) {
  if (pipe_ < 0) return false;
  pollfd ready{pipe_, POLLIN, 0};
  // poll also gives 1 when the other end has hung up; the read then gets 0 and the stream counts
  // as ended.
  if (poll(&ready, 1, timeoutMs) != 1) return false;
  char buffer[4096];
  const ssize_t got = read(pipe_, buffer, sizeof buffer);
  if (got <= 0) return false;
  pending_.append(buffer, static_cast<std::size_t>(got));
  return true;
}

bool EndedWith(const std::optional<int>& status, int code) {
  // A hang (no status) counts neither as an exit with code nor as a kill by signal.
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

bool KilledBy(const std::optional<int>& status, int signal) {
  return status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal;
}

}  // namespace vel::testing
