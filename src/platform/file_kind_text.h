// SPDX-License-Identifier: GPL-3.0-or-later
// What a path that is no file the program may read or write is, in words: the one wording of
// the file kinds for every message that names one.
#pragma once

#include <string>

#include "platform/forms.h"

namespace vel {

// How much a message says of a link that another user planted in a shared folder: where the
// user reads why nothing was used (the settings), what such a folder is and that Vellanor does
// not follow the link; elsewhere the short form.
enum class ForeignLinkWording { Short, Explained };

// The text after the subject ("it" or the path): "is a folder". Empty for a missing or a
// regular file, which any message may use as a file.
inline std::string NotAFileText(FileKind kind, ForeignLinkWording foreign) {
  switch (kind) {
    case FileKind::Missing:
    case FileKind::Regular:
      return {};
    case FileKind::Folder:
      return "is a folder";
    case FileKind::Foreign:
      return foreign == ForeignLinkWording::Short
                 ? "is a link that another user made in a shared folder"
                 : "is a link that another user made in a folder that everyone may write to, and "
                   "Vellanor does not follow such a link";
    case FileKind::Other:
      break;
  }
  return "is not a regular file (a device, a pipe, a socket or a link that leads nowhere)";
}

}  // namespace vel
