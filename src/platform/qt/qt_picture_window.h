// SPDX-License-Identifier: GPL-3.0-or-later
// Picture windows on Qt: a main window of its own on the offscreen platform, never put on a
// display, drawn through the same surface as the real window.
#pragma once

#include <QApplication>

#include "platform/picture_window.h"

namespace vel {

class QtPictureWindows : public PictureWindows {
 public:
  explicit QtPictureWindows(QApplication& application) : application_(application) {}
  std::unique_ptr<PictureWindow> Open() const override;

 private:
  QApplication& application_;
};

}  // namespace vel
