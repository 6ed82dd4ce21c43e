// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: a non-modal window of our own showing an HTML page at its top. Created
// on first use and reused afterwards.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace vel {

class QtHelpViewer : public QWidget {
 public:
  QtHelpViewer();
  // False when the page cannot be read; the window then stays as it was.
  bool ShowPage(const QString& path);

 private:
  QTextBrowser* browser_;
};

}  // namespace vel
