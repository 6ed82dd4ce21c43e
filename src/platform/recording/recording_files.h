// SPDX-License-Identifier: GPL-3.0-or-later
// The files of the recording platform: a file system in memory that the test fills and reads.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/forms.h"

namespace vel {

class RecordingFiles : public FileAccess {
 public:
  RecordingFiles();

  // The file system: path -> contents; folders that can be written.
  std::map<std::string, std::string> files;
  std::set<std::string> writableFolders;
  std::set<std::string> unreadableFiles;
  std::string appFolder = "/opt/vellanor/";
  std::string configFolder = "/home/user/.config/vellanor/";
  // The program lies in bin/ with its data in share/vellanor/ beside it.
  bool installedLayout = false;
  // When set, the next atomic write fails with this text and changes nothing.
  std::string writeFailure;
  // What is at a path that is no regular file (a folder, a FIFO, ...).
  std::map<std::string, FileKind> otherKinds;
  // Symbolic links: path -> where it points.
  std::map<std::string, std::string> links;
  // Paths whose names the file services cannot take (not valid text).
  std::set<std::string> unusableNames;
  // Files locked by another running program; locks that are in the way; the locks this run took.
  std::set<std::string> lockedElsewhere;
  std::set<std::string> locksInTheWay;
  std::set<std::string> locks;
  bool lockFails = false;
  // Files locked by a copy on another machine; what the last Lock call says about its lock.
  std::set<std::string> lockedOnAnotherMachine;
  bool anotherMachineStillHolds = false;  // its copy still holds the lock: it cannot be removed
  LockDetails lastLock;

  std::string ApplicationFolder() override { return appFolder; }
  bool InstalledLayout() override { return installedLayout; }
  std::string ConfigFolder() override { return configFolder; }
  bool FolderWritable(const std::string& folder) override;
  bool NameUsable(const std::string& path) override;
  bool FileExists(const std::string& path) override;
  Result<std::string> ReadFile(const std::string& path) override;
  Result<std::string> ReadFileStart(const std::string& path, std::size_t bytes) override;
  Result<void> WriteFileAtomically(const std::string& path, const std::string& text) override;
  Result<void> WriteFileInPieces(const std::string& path, const Pieces& pieces) override;
  FileKind KindOf(const std::string& path) override;
  std::string FinalPath(const std::string& path) override;
  Result<void> KeepCopy(const std::string& from, const std::string& to) override;
  Result<void> MoveAside(const std::string& from, const std::string& to) override;
  // Every file named path + "." and six letters counts as a leftover; the paths asked about are
  // recorded.
  void RemoveLeftoverTemporaries(const std::string& path) override;
  std::vector<std::string> leftoversRemovedFor;
  Result<void> SaveProblem(const std::string& /*path*/) override {
    if (saveProblem.empty()) return {};
    return Failure(saveProblem);
  }
  // What SaveProblem says (empty: nothing in the way).
  std::string saveProblem;
  LockResult Lock(const std::string& path) override;
  LockDetails LastLock() override { return lastLock; }
  void RemoveAnotherMachinesLock(const std::string& path) override {
    if (!anotherMachineStillHolds) lockedOnAnotherMachine.erase(path);
  }
};

}  // namespace vel
