// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_data_folder.h"

#include <unistd.h>

#include <string_view>

namespace vel {
namespace {

// The instruction text is the one data file every copy has.
constexpr const char* kMarker = "info.txt";

bool HasData(const std::string& folder) {
  return ::access((folder + kMarker).c_str(), F_OK) == 0;
}

// Kept as bytes: a folder name that is not UTF-8 must not turn into another folder.
std::string InstalledDataFolder(const std::string& executableFolder) {
  return executableFolder + VELLANOR_DATA_FROM_BINARY + "/";
}

}  // namespace

std::string DataFolderBeside(const std::string& executableFolder) {
  if (HasData(executableFolder)) return executableFolder;
  const std::string installed = InstalledDataFolder(executableFolder);
  return HasData(installed) ? installed : executableFolder;
}

bool IsInstalledLayout(const std::string& executableFolder) {
  constexpr std::string_view kBin = "/bin/";
  return executableFolder.ends_with(kBin) && HasData(InstalledDataFolder(executableFolder));
}

}  // namespace vel
