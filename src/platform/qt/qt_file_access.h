// SPDX-License-Identifier: GPL-3.0-or-later
// The program's files without a window: what the command-line chart needs to find and read
// the settings, and what the window needs to keep and save them. Needs a QCoreApplication (for
// the application folder), not a display.
#pragma once

#include <chrono>
#include <memory>

#include "platform/forms.h"

namespace vel {

class RunLock;

class QtFileAccess : public FileAccess {
 public:
  QtFileAccess();
  ~QtFileAccess() override;  // releases the lock

  // Data files and a portable bio.ini are looked for in this folder instead of the
  // executable's (for tests).
  void SetApplicationFolder(const std::string& folder);

  std::string ApplicationFolder() override;
  // Never for a folder set by SetApplicationFolder.
  bool InstalledLayout() override;
  std::string ConfigFolder() override;
  bool FolderWritable(const std::string& folder) override;
  bool NameUsable(const std::string& path) override;
  bool FileExists(const std::string& path) override;
  FileKind KindOf(const std::string& path) override;
  std::string FinalPath(const std::string& path) override;
  Result<std::string> ReadFile(const std::string& path) override;
  Result<std::string> ReadFileStart(const std::string& path, std::size_t bytes) override;
  Result<void> WriteFileAtomically(const std::string& path, const std::string& text) override;
  Result<void> WriteFileInPieces(const std::string& path, const Pieces& pieces) override;
  Result<void> KeepCopy(const std::string& from, const std::string& to) override;
  Result<void> MoveAside(const std::string& from, const std::string& to) override;
  // Older than this object, made when the program starts.
  void RemoveLeftoverTemporaries(const std::string& path) override;
  Result<void> SaveProblem(const std::string& path) override;
  // A RunLock named path + ".lock". A lock that names its program never goes stale by age (a
  // window may stay open for days), only when that program no longer runs. One that names none
  // (empty, cut off, unreadable) is taken over once it is a few seconds old; anything at its
  // place that is no regular file is in the way, and never opened.
  // A lock that cannot be read (another user's) is never taken over.
  LockResult Lock(const std::string& path) override;
  LockDetails LastLock() override;
  void RemoveAnotherMachinesLock(const std::string& path) override;

 private:
  std::string applicationFolder_;  // empty: the executable's
  std::chrono::system_clock::time_point started_ = std::chrono::system_clock::now();
  std::unique_ptr<RunLock> lock_;
  LockDetails lastLock_;
};

}  // namespace vel
