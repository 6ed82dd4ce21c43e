// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>

#include "platform/qt/qt_screen_fit.h"

namespace vel {
namespace {

constexpr QSize kDesignedSize(640, 480);  // logical pixels, when the screen has room

}  // namespace

QtHelpViewer::QtHelpViewer() : QMainWindow(nullptr), browser_(new QTextBrowser(this)) {
  setObjectName("helpViewer");
  setWindowTitle("Vellanor Help");
  browser_->setObjectName("helpBrowser");
  browser_->setOpenExternalLinks(true);
  // Read as a document is read without a mouse: a caret the arrow keys move line by line (which
  // a screen reader follows and says), Tab and Shift+Tab from link to link, and Return to follow
  // the link reached. A browser's own keys only scroll the page, which a screen reader does not
  // follow.
  browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  browser_->setAccessibleName("Help text");
  setCentralWidget(browser_);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  close->setContext(Qt::WindowShortcut);
  connect(close, &QShortcut::activated, this, &QWidget::close);
}

bool QtHelpViewer::ShowPage(const QString& path) {
  QFile page(path);
  if (!page.open(QIODevice::ReadOnly)) return false;
  page.close();
  browser_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  browser_->verticalScrollBar()->setValue(0);
  if (!fitted_) {
    fitted_ = true;
    FitToScreen(*this, kDesignedSize);
  }
  browser_->moveCursor(QTextCursor::Start);
  show();
  raise();
  activateWindow();
  browser_->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace vel
