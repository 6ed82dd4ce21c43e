// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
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
  show();
  raise();
  activateWindow();
  return true;
}

}  // namespace vel
