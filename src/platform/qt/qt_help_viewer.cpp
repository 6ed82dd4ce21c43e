// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

namespace vel {
namespace {

constexpr int kWidth = 640, kHeight = 480;  // logical pixels, when the screen has room
// What the window manager's frame may take around the window, in logical pixels.
constexpr int kFrameAllowance = 48;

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

void QtHelpViewer::FitToScreen() {
  const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  QSize size(kWidth, kHeight);
  if (shown != nullptr) {
    const QRect free = shown->availableGeometry();
    size = size.boundedTo(QSize(std::max(1, free.width() - kFrameAllowance),
                                std::max(1, free.height() - kFrameAllowance)));
    resize(size);
    move(free.left() + (free.width() - size.width()) / 2,
         free.top() + (free.height() - size.height()) / 2);
  } else {
    resize(size);
  }
}

bool QtHelpViewer::ShowPage(const QString& path) {
  QFile page(path);
  if (!page.open(QIODevice::ReadOnly)) return false;
  page.close();
  browser_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  browser_->verticalScrollBar()->setValue(0);
  if (!fitted_) {
    fitted_ = true;
    FitToScreen();
  }
  show();
  raise();
  activateWindow();
  return true;
}

}  // namespace vel
