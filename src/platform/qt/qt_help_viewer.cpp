// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_help_viewer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/qt/qt_announcement.h"
#include "platform/qt/qt_files.h"
#include "platform/qt/qt_screen_fit.h"

namespace vel {
namespace {

constexpr QSize kDesignedSize(640, 480);  // logical pixels, when the screen has room
constexpr std::size_t kLargestPage = std::size_t{16} * 1024 * 1024;

// A local file of the help, read only when it is a regular file, through a descriptor opened
// without waiting: a FIFO at its place would block the window until something wrote to it, and
// a device might never end.
std::optional<QByteArray> ReadLocalFile(const QString& path) {
  const Result<std::string> bytes = QtReadFile(QFile::encodeName(path).toStdString(), kLargestPage);
  if (!bytes.ok()) return std::nullopt;
  return QByteArray(bytes.value().data(), static_cast<qsizetype>(bytes.value().size()));
}

// Tab and Shift+Tab go from link to link, selecting each; a screen reader does not say a
// selection made so, so the link reached is said.
class LinkSayingBrowser : public QTextBrowser {
 public:
  LinkSayingBrowser(QtHelpViewer* viewer, std::function<void(const QString&)> onLinkReached)
      : QTextBrowser(viewer), onLinkReached_(std::move(onLinkReached)) {}

 protected:
  bool focusNextPrevChild(bool next) override {
    const QTextCursor before = textCursor();
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    const QTextCursor reached = textCursor();
    if (moved && reached.hasSelection() && reached != before) {
      onLinkReached_(reached.selectedText().simplified());
    }
    return moved;
  }
  // Every local file the browser loads (the page, and what it names) goes through the same
  // careful read, also when the page was swapped for a FIFO after ShowPage looked at it.
  QVariant loadResource(int type, const QUrl& name) override {
    if (!name.isLocalFile()) return QTextBrowser::loadResource(type, name);
    const std::optional<QByteArray> bytes = ReadLocalFile(name.toLocalFile());
    return bytes ? QVariant(*bytes) : QVariant();
  }

 private:
  std::function<void(const QString&)> onLinkReached_;
};

}  // namespace

QtHelpViewer::QtHelpViewer()
    : QMainWindow(nullptr),
      browser_(new LinkSayingBrowser(
          this,
          [this](const QString& link) {
            announcement_->Say(QCoreApplication::translate("Help", "%1, link").arg(link));
          })),
      announcement_(new QtAnnouncement(*this)) {
  setObjectName("helpViewer");
  setWindowTitle(QCoreApplication::translate("Help", "Vellanor Help"));
  browser_->setObjectName("helpBrowser");
  browser_->setOpenExternalLinks(true);
  // Read as a document is read without a mouse: a caret the arrow keys move line by line (which
  // a screen reader follows and says), Tab and Shift+Tab from link to link, and Return to follow
  // the link reached. A browser's own keys only scroll the page, which a screen reader does not
  // follow.
  browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  browser_->setAccessibleName(QCoreApplication::translate("Help", "Help text"));
  setCentralWidget(browser_);
  // Following a link scrolls to its target; the caret, which a screen reader reads from, goes
  // there too.
  connect(browser_, &QTextBrowser::sourceChanged, this, &QtHelpViewer::FollowWithCaret);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  close->setContext(Qt::WindowShortcut);
  connect(close, &QShortcut::activated, this, &QWidget::close);
}

void QtHelpViewer::FollowWithCaret(const QUrl& target) {
  const QString anchor = target.fragment();
  if (anchor.isEmpty()) return;
  for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
      const QTextFragment fragment = piece.fragment();
      if (fragment.isValid() && fragment.charFormat().anchorNames().contains(anchor)) {
        QTextCursor caret(browser_->document());
        caret.setPosition(fragment.position());
        browser_->setTextCursor(caret);
        return;
      }
    }
  }
}

bool QtHelpViewer::ShowPage(const QString& path) {
  if (!ReadLocalFile(path)) return false;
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
