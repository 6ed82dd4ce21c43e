// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the program's window drawn with no display: a main window of its own that is never
// shown on a screen, on which the program runs as in the real window and whose client area is
// then written to a file.
#pragma once

#include <memory>
#include <string>

#include "platform/forms.h"
#include "platform/picture_format.h"

namespace vel {

class PictureWindow {
 public:
  virtual ~PictureWindow() = default;
  // The platform the program runs on inside this window.
  virtual Forms& WindowForms() = 0;
  // The window's outer frame, in twips, that gives its client area width × height pixels.
  virtual Place PlaceForClientArea(int width, int height) = 0;
  // Lays the window out and draws it as if shown, then writes its client area at width × height
  // pixels into path, whole or not at all; a failure says what went wrong.
  virtual Result<void> WriteClientArea(const std::string& path, PictureFormat format, int width,
                                       int height) = 0;
};

class PictureWindows {
 public:
  virtual ~PictureWindows() = default;
  // A new window for one picture.
  virtual std::unique_ptr<PictureWindow> Open() const = 0;
};

}  // namespace vel
