// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the program: whole-file reads, atomic whole-file writes, renames.
#pragma once

#include <optional>
#include <string>

namespace vel {

bool QtFolderWritable(const std::string& folder);
bool QtFileExists(const std::string& path);
std::optional<std::string> QtReadFile(const std::string& path);
// Writes a temporary file beside the target and renames it over, so a crash or a full disk
// never leaves half a file. Gives "" or what went wrong.
std::string QtWriteFileAtomically(const std::string& path, const std::string& text);
// Replaces an existing target.
bool QtRenameFile(const std::string& from, const std::string& to);

}  // namespace vel
