// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vel {

QtHelpViewer::QtHelpViewer() : QWidget(nullptr, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName("helpViewer");
  setWindowTitle("Vellanor Help");
  browser_->setObjectName("helpBrowser");
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(640, 480);
}

bool QtHelpViewer::ShowPage(const QString& path) {
  QFile page(path);
  if (!page.open(QIODevice::ReadOnly)) return false;
  page.close();
  browser_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  browser_->verticalScrollBar()->setValue(0);
  show();
  raise();
  activateWindow();
  return true;
}

}  // namespace vel
