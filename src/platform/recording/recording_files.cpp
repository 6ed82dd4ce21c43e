// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recording/recording_files.h"

#include <algorithm>
#include <utility>

namespace vel {

// The application folder starts out writable; a test makes it read-only by erasing it from
// writableFolders.
RecordingFiles::RecordingFiles() {
  writableFolders.insert(appFolder);
}

// This is an exact string match, so the same folder with and without a trailing slash counts as
// two folders.
bool RecordingFiles::FolderWritable(const std::string& folder) {
  return writableFolders.count(folder) != 0;
}

// A path is refused when it starts with any listed name (rfind at position 0 is a prefix test), so
// one entry covers every path beneath it.
bool RecordingFiles::NameUsable(const std::string& path) {
  for (const std::string& name : unusableNames) {
    if (path.rfind(name, 0) == 0) return false;
  }
  return true;
}

bool RecordingFiles::FileExists(const std::string& path) {
  return KindOf(path) == FileKind::Regular;
}

// Links are followed first. A path that resolved elsewhere but finds nothing there is a dangling
// link and is reported as Other: with links {"a": "b"} and no "b", "a" gives Other while "b" gives
// Missing.
FileKind RecordingFiles::KindOf(const std::string& path) {
  const std::string target = FinalPath(path);
  if (files.count(target) != 0) return FileKind::Regular;
  if (const auto other = otherKinds.find(target); other != otherKinds.end()) return other->second;
  return target == path ? FileKind::Missing : FileKind::Other;
}

// Chains are followed to their end: with a -> b and b -> c, the result for "a" is "c".
std::string RecordingFiles::FinalPath(const std::string& path) {
  std::string current = path;
  for (auto link = links.find(current); link != links.end(); link = links.find(current)) {
    current = link->second;
  }
  return current;
}

// The failure message names the resolved target, not the path that was asked for. A file listed in
// unreadableFiles fails even though it exists.
Result<std::string> RecordingFiles::ReadFile(const std::string& path) {
  const std::string target = FinalPath(path);
  const auto found = files.find(target);
  if (found == files.end() || unreadableFiles.count(target) != 0) {
    return Failure(target + " could not be read");
  }
  return found->second;
}

// When the text is longer than bytes, it is cut to that length.
Result<std::string> RecordingFiles::ReadFileStart(const std::string& path, std::size_t bytes) {
  Result<std::string> text = ReadFile(path);
  if (!text.ok() || text.value().size() <= bytes) return text;
  return text.value().substr(0, bytes);
}

// A scripted writeFailure fails exactly one write and is cleared, storing nothing. The text lands
// on the link's target, and a folder or other kind there is refused.
Result<void> RecordingFiles::WriteFileAtomically(const std::string& path, const std::string& text) {
  if (!writeFailure.empty()) {
    std::string failure = writeFailure;
    writeFailure.clear();
    return Failure(std::move(failure));
  }
  const std::string target = FinalPath(path);
  if (KindOf(target) != FileKind::Missing && KindOf(target) != FileKind::Regular) {
    return Failure(target + " is not a regular file");
  }
  files[target] = text;
  return {};
}

// The pieces are joined in memory first, so a callback that returns false leaves the file
// untouched.
Result<void> RecordingFiles::WriteFileInPieces(const std::string& path, const Pieces& pieces) {
  std::string text;
  if (!pieces([&text](std::string_view piece) {
        text += piece;
        return true;
      })) {
    return Failure("the text could not be made");
  }
  return WriteFileAtomically(path, text);
}

// Any entry or link at to blocks the copy. The source is read through its links, but the copy is
// stored under to itself.
Result<void> RecordingFiles::KeepCopy(const std::string& from, const std::string& to) {
  if (KindOf(to) != FileKind::Missing || links.count(to) != 0) {
    return Failure(to + " already exists");
  }
  const auto found = files.find(FinalPath(from));
  if (found == files.end()) return Failure(from + " could not be read");
  files[to] = found->second;
  return {};
}

// Unlike KeepCopy, the source is not resolved through links: only a file stored under from itself
// moves.
Result<void> RecordingFiles::MoveAside(const std::string& from, const std::string& to) {
  if (KindOf(to) != FileKind::Missing || links.count(to) != 0) {
    return Failure(to + " already exists");
  }
  const auto found = files.find(from);
  if (found == files.end()) return Failure(from + " is not a regular file");
  files[to] = std::move(found->second);
  files.erase(found);
  return {};
}

// Each call is logged even when nothing matches. A file matches when its name is path, a dot and
// exactly six ASCII letters: "f.txt.abcDEF" is removed, while "f.txt.abc123" and "f.txt.abcdefg"
// are kept.
void RecordingFiles::RemoveLeftoverTemporaries(const std::string& path) {
  leftoversRemovedFor.push_back(path);
  const std::string prefix = path + ".";
  constexpr std::size_t kLetters = 6;
  std::erase_if(files, [&prefix](const auto& file) {
    const std::string& name = file.first;
    return name.size() == prefix.size() + kLetters && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
  });
}

// lastLock is set before any check, so it is set on failure too. A path in several sets reports
// the first check it meets, and only a lock that is taken is recorded in locks.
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
