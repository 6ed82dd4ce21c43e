// SPDX-License-Identifier: GPL-3.0-or-later
// What the plot screen's context menu needs of the desktop: the menu itself, the clipboard, a
// file dialog and the picture of the screen. Implemented on Qt and, for the tests, recording.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/result.h"

namespace vel {

// The kinds of file the menu saves.
enum class ChartFileKind { Picture, Calendar };

class ChartMenuPlatform {
 public:
  virtual ~ChartMenuPlatform() = default;
  // Shows a context menu of the items ("&" marks the access key) where it was asked for (at
  // the pointer, or at the keyboard's focus); gives the index picked, or -1.
  virtual int ShowMenu(const std::vector<std::string>& items) = 0;
  // Puts the screen as a picture, and text, on the clipboard.
  virtual void CopyScreen(const std::string& text) = 0;
  // Asks where to save a file of the kind, in the folder used last for that kind; gives the
  // path, with the extension of the chosen type, or an empty text when the user cancelled.
  virtual std::string AskSaveName(ChartFileKind kind, const std::string& suggestedName) = 0;
  // Writes the screen as a picture whose format follows the path's extension (.png, .svg,
  // .pdf), whole or not at all; a failure says what went wrong.
  virtual Result<void> SaveScreenPicture(const std::string& path) = 0;

  // Raised by a right-click, the Menu key or Shift+F10 in the main window; gives whether the
  // program took it (the menu is the plot screen's only).
  std::function<bool()> onMenuRequested;
};

}  // namespace vel
