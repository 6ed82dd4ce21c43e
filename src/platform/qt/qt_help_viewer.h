// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: a non-modal, resizable window of our own showing an HTML page at its top.
// Created on first use and reused afterwards. It opens no larger than the screen's free area
// and closes with Escape as with the window manager's close box. Its text is read by a caret
// the arrow keys move; Tab goes from link to link, each said as it is reached, and Return
// follows the link and takes the caret to where it leads.
#pragma once

#include <QMainWindow>

class QTextBrowser;
class QUrl;

namespace vel {

class QtAnnouncement;

class QtHelpViewer : public QMainWindow {
 public:
  QtHelpViewer();
  // False when the page cannot be read, or is no regular file (a FIFO, a device, a folder),
  // which is never opened for a read that could wait; the window then stays as it was.
  bool ShowPage(const QString& path);

 private:
  // The caret to the place a link within the page leads to.
  void FollowWithCaret(const QUrl& target);

  QTextBrowser* browser_;
  QtAnnouncement* announcement_;
  bool fitted_ = false;
};

}  // namespace vel
