// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recording/recording_files.h"

namespace vel {

RecordingFiles::RecordingFiles() {
  writableFolders.insert(appFolder);
}

bool RecordingFiles::FolderWritable(const std::string& folder) {
  return writableFolders.count(folder) != 0;
}

bool RecordingFiles::NameUsable(const std::string& path) {
  for (const std::string& name : unusableNames) {
    if (path.rfind(name, 0) == 0) return false;
  }
  return true;
}

bool RecordingFiles::FileExists(const std::string& path) {
  return KindOf(path) == FileKind::Regular;
}

FileKind RecordingFiles::KindOf(const std::string& path) {
  const std::string target = FinalPath(path);
  if (files.count(target) != 0) return FileKind::Regular;
  if (const auto other = otherKinds.find(target); other != otherKinds.end()) return other->second;
  return target == path ? FileKind::Missing : FileKind::Other;
}

std::string RecordingFiles::FinalPath(const std::string& path) {
  std::string current = path;
  for (auto link = links.find(current); link != links.end(); link = links.find(current)) {
    current = link->second;
  }
  return current;
}

std::optional<std::string> RecordingFiles::ReadFile(const std::string& path) {
  const std::string target = FinalPath(path);
  const auto found = files.find(target);
  if (found == files.end() || unreadableFiles.count(target) != 0) return std::nullopt;
  return found->second;
}

std::optional<std::string> RecordingFiles::ReadFileStart(const std::string& path,
                                                         std::size_t bytes) {
  std::optional<std::string> text = ReadFile(path);
  if (text && text->size() > bytes) text->resize(bytes);
  return text;
}

std::string RecordingFiles::WriteFileAtomically(const std::string& path, const std::string& text) {
  if (!writeFailure.empty()) {
    std::string failure = writeFailure;
    writeFailure.clear();
    return failure;
  }
  const std::string target = FinalPath(path);
  if (KindOf(target) != FileKind::Missing && KindOf(target) != FileKind::Regular) {
    return target + " is not a regular file";
  }
  files[target] = text;
  return {};
}

std::string RecordingFiles::KeepCopy(const std::string& from, const std::string& to) {
  if (KindOf(to) != FileKind::Missing || links.count(to) != 0) return to + " already exists";
  const auto found = files.find(FinalPath(from));
  if (found == files.end()) return from + " could not be read";
  files[to] = found->second;
  return {};
}

LockResult RecordingFiles::Lock(const std::string& path) {
  lastLock.lockPath = path + ".lock";
  if (lockFails) return LockResult::Failed;
  if (lockedElsewhere.count(path) != 0) return LockResult::HeldElsewhere;
  if (lockedOnAnotherMachine.count(path) != 0) return LockResult::HeldOnAnotherMachine;
  if (locksInTheWay.count(path) != 0) return LockResult::InTheWay;
  locks.insert(path);
  return LockResult::Taken;
}

}  // namespace vel
