// SPDX-License-Identifier: GPL-3.0-or-later
// What a path that is no file the program may read or write is, in words: the one wording of
// the file kinds for every message that names one.
#pragma once

#include <string>

#include "platform/forms.h"
#include "platform/translator.h"

namespace vel {

// Why the settings file cannot be used, as one of the problems the settings' message lists
// ("it is a folder"). It says, of a link that another user planted in a shared folder, what such
// a folder is and that Vellanor does not follow the link: there the user reads why nothing was
// used. Empty for a missing or a regular file, which any message may use as a file.
inline std::string NotAFileProblem(FileKind kind, const Translator& texts) {
  switch (kind) {
    case FileKind::Missing:
    case FileKind::Regular:
      return {};
    case FileKind::Folder:
      //: One of the problems listed after "The settings file %1 cannot be used: ".
      return texts.Translate("Settings", "it is a folder");
    case FileKind::Foreign:
      //: One of the problems listed after "The settings file %1 cannot be used: ".
      return texts.Translate("Settings",
                             "it is a link that another user made in a folder that everyone may "
                             "write to, and Vellanor does not follow such a link");
    case FileKind::Other:
      break;
  }
  //: One of the problems listed after "The settings file %1 cannot be used: ".
  return texts.Translate(
      "Settings",
      "it is not a regular file (a device, a pipe, a socket or a link that leads "
      "nowhere)");
}

// Why path cannot be written, as the cause a failed save gives: "/home/a/chart.png is a folder".
// Empty for a missing or a regular file.
inline std::string NotAFileText(FileKind kind, const std::string& path, const Translator& texts) {
  switch (kind) {
    case FileKind::Missing:
    case FileKind::Regular:
      return {};
    case FileKind::Folder:
      //: Why a file could not be saved; %1 is its path.
      return Substitute(texts.Translate("Files", "%1 is a folder"), {path});
    case FileKind::Foreign:
      //: Why a file could not be saved; %1 is its path.
      return Substitute(
          texts.Translate("Files", "%1 is a link that another user made in a shared folder"),
          {path});
    case FileKind::Other:
      break;
  }
  //: Why a file could not be saved; %1 is its path.
  return Substitute(texts.Translate("Files",
                                    "%1 is not a regular file (a device, a pipe, a socket or a "
                                    "link that leads nowhere)"),
                    {path});
}

}  // namespace vel
