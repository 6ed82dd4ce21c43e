// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_data_folder.h"

#include <unistd.h>

namespace vel {
namespace {

// The instruction text is the one data file every copy has.
constexpr const char* kMarker = "info.txt";

bool HasData(const std::string& folder) {
  return ::access((folder + kMarker).c_str(), F_OK) == 0;
}

}  // namespace

std::string DataFolderBeside(const std::string& executableFolder) {
  if (HasData(executableFolder)) return executableFolder;
  // Kept as bytes: a folder name that is not UTF-8 must not turn into another folder.
  const std::string installed = executableFolder + VELLANOR_DATA_FROM_BINARY + "/";
  return HasData(installed) ? installed : executableFolder;
}

}  // namespace vel
