// SPDX-License-Identifier: GPL-3.0-or-later
// The lock a running copy of the program holds on its settings: a file made only if none is
// there, holding what QLockFile writes (process number, program name, host name, machine and
// boot identity, a line each), with an flock on it for as long as the lock lives. Copies that
// lock through QLockFile see this lock as held, and this one sees theirs.
//
// Nothing in the file has to outlive the machine (a lock from before a restart is stale by its
// boot identity), so it is not synced to disk: a start-up never waits for the disk.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vel {

class RunLock {
 public:
  enum class Outcome { Taken, HeldElsewhere, Failed };

  // Makes the lock file at path. One already there is taken over, as QLockFile does, when its
  // program ran on this machine and no longer runs (or ran before the machine last started) and
  // nobody holds its flock; otherwise it is held elsewhere. What is at path must have been
  // checked to be a regular file or nothing: a FIFO would block the reading of its content.
  static Outcome Take(const std::string& path, std::unique_ptr<RunLock>& taken);

  // The process a lock's content names: its first line, if that is a number a process can have
  // (1 to the highest Linux gives). Nothing for an empty, cut-off or foreign first line: such a
  // lock names no program, and only its age can tell it is stale.
  static std::optional<long> NamedProcess(std::string_view content);

  ~RunLock();  // removes the file while still holding it, then lets go
  RunLock(const RunLock&) = delete;
  RunLock& operator=(const RunLock&) = delete;

 private:
  RunLock(std::string path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

  std::string path_;
  int descriptor_;
};

}  // namespace vel
