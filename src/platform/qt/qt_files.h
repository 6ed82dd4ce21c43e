// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the program: whole-file reads, atomic whole-file writes, kept copies. Paths are the
// system's bytes; only names that are valid UTF-8 are handed to Qt's file classes.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/forms.h"

namespace vel {

// Files can be made in the folder (asked of the system, nothing is created to find out).
bool QtFolderWritable(const std::string& folder);
// The name survives the way to a QString and back unchanged.
bool QtNameUsable(const std::string& path);
bool QtFileExists(const std::string& path);
FileKind QtKindOf(const std::string& path);
std::string QtFinalPath(const std::string& path);
// Reads a regular file only, at most limit bytes of it: a FIFO or a device is never opened for a
// blocking read.
Result<std::string> QtReadFile(const std::string& path, std::size_t limit);
// Writes a temporary file beside the target, unbuffered so that every failed write is seen,
// gives it the old file's owner and group where the process may and its mode and access ACL (as
// cp --preserve does), syncs it and renames it over,
// so a crash or a full disk never leaves half a file and a failure never replaces the old one.
// A second termination signal waits until it is done. A failure says what went wrong. For the
// settings: a file of several names (hard links) is replaced under this one, the others keep
// the old text.
Result<void> QtWriteFileAtomically(const std::string& path, const std::string& text);
// The same for a text handed over in pieces (FileAccess::WriteFileInPieces), for a file the user
// named: a special file or one of several names is refused (ReplaceProblem). A failed write is
// said by its cause in the program's words (FileErrorText).
Result<void> QtWriteFileInPieces(const std::string& path, const FileAccess::Pieces& pieces);
// A copy of from under the new name to: an unnamed file in to's folder is filled, synced and
// only then linked to its name, which fails rather than replace a file. A failure says what went
// wrong.
Result<void> QtKeepCopy(const std::string& from, const std::string& to);
// Renames the regular file from to the new name to, refusing to replace anything there; where
// the file system cannot rename that way, a second link is made and the first removed. A failure
// says what went wrong.
Result<void> QtMoveAside(const std::string& from, const std::string& to);
// What stands in the way of a save of path, asked of the system without writing anything: the
// nearest folder that exists on the way to it is no folder or cannot be written by this user, or
// its file system has no free block. Ok when nothing is seen.
Result<void> QtSaveProblem(const std::string& path);
// Removes the temporary files that saves of path (QtWriteFileAtomically) left when they were
// killed between naming the finished temporary file and renaming it: path + "." and six letters,
// as the save names them, a regular file of this user's, last written before the time given and
// holding nothing but what a save writes (digits, signs, commas, line ends). Nothing else is
// removed, however it is named.
void QtRemoveLeftoverTemporaries(const std::string& path,
                                 std::chrono::system_clock::time_point before);

}  // namespace vel
