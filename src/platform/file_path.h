// SPDX-License-Identifier: GPL-3.0-or-later
// Paths as texts of bytes: what is read off a path without asking the system.
#pragma once

#include <string>

namespace vel {

// The folder a path names its file in: "." for a bare name, "/" for a file in the root.
inline std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace vel
