// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recording/recording_files.h"

namespace vel {

RecordingFiles::RecordingFiles() {
  writableFolders.insert(appFolder);
}

bool RecordingFiles::FolderWritable(const std::string& folder) {
  return writableFolders.count(folder) != 0;
}

bool RecordingFiles::FileExists(const std::string& path) {
  return files.count(path) != 0;
}

std::optional<std::string> RecordingFiles::ReadFile(const std::string& path) {
  const auto found = files.find(path);
  if (found == files.end() || unreadableFiles.count(path) != 0) return std::nullopt;
  return found->second;
}

std::string RecordingFiles::WriteFileAtomically(const std::string& path, const std::string& text) {
  if (!writeFailure.empty()) {
    std::string failure = writeFailure;
    writeFailure.clear();
    return failure;
  }
  files[path] = text;
  return {};
}

bool RecordingFiles::RenameFile(const std::string& from, const std::string& to) {
  const auto found = files.find(from);
  if (found == files.end()) return false;
  files[to] = found->second;
  files.erase(from);
  return true;
}

}  // namespace vel
