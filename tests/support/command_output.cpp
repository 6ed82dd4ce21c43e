// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/command_output.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

// The test's own environment, which ChildEnvironment copies from.
extern char** environ;

namespace vel::testing {
namespace {

// The test's environment with the options' changes: a variable set or taken away is dropped
// from it, and each one set is added.
std::vector<std::string> ChildEnvironment(const CommandOptions& options) {
  // A set variable's name is dropped too, so its new entry replaces the inherited one rather than
  // sitting beside it; an entry with no '=' uses the whole text as its name.
  std::vector<std::string> names = options.unset;
  for (const std::string& entry : options.env) names.push_back(entry.substr(0, entry.find('=')));
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (std::find(names.begin(), names.end(), name) == names.end()) entries.push_back(text);
  }
  entries.insert(entries.end(), options.env.begin(), options.env.end());
  return entries;
}

// The pointers point into texts, so they hold only while texts lives unchanged; hence argTexts and
// envTexts are kept as named locals until the spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

CommandResult RunCommand(const std::vector<std::string>& args, const CommandOptions& options) {
  CommandResult result;
  if (args.empty()) return result;
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  // Without withErrors, standard error stays the test's own.
  if (options.withErrors) posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  std::vector<std::string> argTexts = args;
  std::vector<std::string> envTexts = ChildEnvironment(options);
  std::vector<char*> argv = Pointers(argTexts);
  std::vector<char*> envp = Pointers(envTexts);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The write end is closed before reading, so read sees end of file when the program exits; on a
  // failed spawn it is closed all the same.
  close(pipeEnds[1]);
  if (spawned == 0) {
    char buffer[4096];
    for (;;) {
      const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
      // A read broken by a signal is retried rather than taken as the end.
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      result.output.append(buffer, static_cast<std::size_t>(got));
    }
  }
  close(pipeEnds[0]);
  // On a failed spawn the output is empty and the status stays -1.
  if (spawned != 0) return result;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A program ended by a signal gives -1, like one that never started.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string CommandOutput(const std::vector<std::string>& args) {
  return RunCommand(args).output;
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    // Empty PATH entries are skipped.
    if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

int PdfPages(const std::string& pdf) {
  const CommandResult info = RunCommand({"pdfinfo", pdf});
  if (info.status != 0) return -1;
  for (const std::string& line : Lines(info.output)) {
    if (line.rfind("Pages:", 0) != 0) continue;
    // Skips the spaces after the six characters of "Pages:": "Pages:   3" gives 3.
    const std::size_t digits = line.find_first_not_of(' ', 6);
    if (digits == std::string::npos) return -1;
    return std::stoi(line.substr(digits));
  }
  return -1;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops only '\n', so a CR LF text keeps each line's '\r'.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace vel::testing
