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
  // OnAnotherMachine: held elsewhere, by a copy on another machine (another host name, or this
  // host name with another machine identity: a restored or shared home folder, a USB stick),
  // so whether it still runs cannot be known here.
  enum class Outcome { Taken, HeldElsewhere, OnAnotherMachine, Failed };

  // Makes the lock file at path. One already there is taken over, as QLockFile does, when its
  // program ran on this machine and no longer runs (or ran before the machine last started) and
  // nobody holds its flock; otherwise it is held elsewhere. What is at path must have been
  // checked to be a regular file or nothing: a FIFO would block the reading of its content.
  // Failed leaves errno saying why.
  static Outcome Take(const std::string& path, std::unique_ptr<RunLock>& taken);

  // Removes the lock at path when it is another machine's and nobody here holds its flock: the
  // user has said that its copy no longer runs. True when it was removed.
  static bool RemoveAnotherMachines(const std::string& path);

  // The host a lock's content names when it was made on another machine than this one, by
  // QLockFile's rules (the host name, and the machine identity where both lines have one).
  static std::optional<std::string> AnotherMachine(std::string_view content);

  // The process a lock's content names: its first line, if that is a number a process can have
  // (1 to the highest Linux gives). Nothing for an empty, cut-off or foreign first line: such a
  // lock names no program, and only its age can tell it is stale.
  static std::optional<long> NamedProcess(std::string_view content);

  // Removes the file while still holding it, if it is still this lock's own (not one that
  // another copy made after this one's was removed), then lets go.
  ~RunLock();
  // The open lock file, for an end that can only use what a signal handler may.
  int Descriptor() const { return descriptor_; }
  RunLock(const RunLock&) = delete;
  RunLock& operator=(const RunLock&) = delete;

 private:
  RunLock(std::string path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

  std::string path_;
  int descriptor_;
};

}  // namespace vel
