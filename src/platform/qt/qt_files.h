// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the program: whole-file reads, atomic whole-file writes, kept copies.
#pragma once

#include <optional>
#include <string>

#include "platform/forms.h"

namespace vel {

bool QtFolderWritable(const std::string& folder);
bool QtFileExists(const std::string& path);
FileKind QtKindOf(const std::string& path);
std::string QtFinalPath(const std::string& path);
// Reads a regular file only: a FIFO or a device is never opened for a blocking read.
std::optional<std::string> QtReadFile(const std::string& path);
// Writes a temporary file beside the target, unbuffered so that every failed write is seen,
// syncs it and renames it over, so a crash or a full disk never leaves half a file and a failure
// never replaces the old one. Gives "" or what went wrong.
std::string QtWriteFileAtomically(const std::string& path, const std::string& text);
// A second name for the file (a hard link) where the file system has them, else a copy; never
// replaces an existing to. Gives "" or what went wrong.
std::string QtKeepCopy(const std::string& from, const std::string& to);

}  // namespace vel
