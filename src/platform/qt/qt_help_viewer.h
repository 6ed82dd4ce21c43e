// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: a non-modal, resizable window of our own showing an HTML page at its top.
// Created on first use and reused afterwards. It opens no larger than the screen's free area
// and closes with Escape as with the window manager's close box.
#pragma once

#include <QMainWindow>

class QTextBrowser;

namespace vel {

class QtHelpViewer : public QMainWindow {
 public:
  QtHelpViewer();
  // False when the page cannot be read; the window then stays as it was.
  bool ShowPage(const QString& path);

 private:
  QTextBrowser* browser_;
  bool fitted_ = false;
};

}  // namespace vel
