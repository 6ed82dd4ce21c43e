// SPDX-License-Identifier: GPL-3.0-or-later
// The program's files without a window: what the command-line chart needs to find and read
// the settings. Needs a QCoreApplication (for the application folder), not a display.
#pragma once

#include "platform/forms.h"

namespace vel {

class QtFileAccess : public FileAccess {
 public:
  // Data files and a portable bio.ini are looked for in this folder instead of the
  // executable's (for tests).
  void SetApplicationFolder(const std::string& folder);

  std::string ApplicationFolder() override;
  std::string ConfigFolder() override;
  bool FolderWritable(const std::string& folder) override;
  bool FileExists(const std::string& path) override;
  std::optional<std::string> ReadFile(const std::string& path) override;
  std::string WriteFileAtomically(const std::string& path, const std::string& text) override;
  bool RenameFile(const std::string& from, const std::string& to) override;

 private:
  std::string applicationFolder_;  // empty: the executable's
};

}  // namespace vel
