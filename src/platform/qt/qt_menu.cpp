// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_menu.h"

#include <QKeySequence>

#include "platform/qt/qt_convert.h"

namespace vel {
namespace {

constexpr const char* kSeparatorCaption = "-";

}  // namespace

// The menu belongs to the menu bar, which deletes it with itself. Both the menu and its title
// action carry the object name, so either can be found by it.
QtTopMenu::QtTopMenu(QMenuBar& bar, const QString& objectName, const std::string& caption,
                     std::function<void()> visibilityChanged)
    : menu_(new QMenu(&bar)), visibilityChanged_(std::move(visibilityChanged)) {
  menu_->setObjectName(objectName);
  menu_->menuAction()->setObjectName(objectName);
  bar.addMenu(menu_);
  SetCaption(caption);
}

// A submenu gets no visibility callback, so showing or hiding it leaves the menu bar as it is.
// Because parent_ is set, it counts as shown only while its parent is shown too.
QtTopMenu::QtTopMenu(QtTopMenu& parent, const QString& objectName, const std::string& caption)
    : menu_(new QMenu(&parent.Menu())), parent_(&parent) {
  menu_->setObjectName(objectName);
  menu_->menuAction()->setObjectName(objectName);
  parent.Menu().addMenu(menu_);
  SetCaption(caption);
}

void QtTopMenu::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (menu_ != nullptr) menu_->setTitle(ToQString(caption));
}

// Hides the menu's title in the bar or parent menu, not the QMenu itself. The callback then lets
// the window show or hide the whole menu bar.
void QtTopMenu::SetShown(bool visible) {
  if (menu_ == nullptr) return;
  menu_->menuAction()->setVisible(visible);
  if (visibilityChanged_) visibilityChanged_();
}

QtMenuAction::QtMenuAction(QtTopMenu& parent, QWidget& shortcutOwner, const QString& objectName,
                           const std::string& caption, const std::string& shortcut)
    : parent_(parent), action_(new QAction(&parent.Menu())) {
  action_->setObjectName(objectName);
  parent.Menu().addAction(action_);
  SetCaption(caption);
  if (!shortcut.empty()) {
    action_->setShortcut(QKeySequence(ToQString(shortcut)));
    action_->setShortcutContext(Qt::WindowShortcut);
    // Added to the main window as well, with a window context, so the shortcut fires while its
    // menu is closed.
    shortcutOwner.addAction(action_);
  }
  // Tied to connections_, the connection ends when this wrapper does, so the lambda never runs on
  // a gone this.
  QObject::connect(action_, &QAction::triggered, &connections_, [this] {
    if (!parent_.Shown()) return;  // a hidden menu's shortcut does nothing
    // Qt has toggled a checkable action already; what it shows is the program's to say.
    if (action_ != nullptr && action_->isCheckable()) action_->setChecked(checked_);
    CallHandler(onClick);
  });
}

void QtMenuAction::SetCheckable(bool checkable) {
  if (action_ != nullptr) action_->setCheckable(checkable);
}

// checked_ is kept even when the action is gone, and Checked() reports it.
void QtMenuAction::SetChecked(bool checked) {
  checked_ = checked;
  if (action_ != nullptr) action_->setChecked(checked);
}

void QtMenuAction::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (action_ == nullptr) return;
  // A separator is a plain line: given a text, some styles draw the text on it.
  const bool separator = caption == kSeparatorCaption;
  action_->setSeparator(separator);
  action_->setText(separator ? QString() : ToQString(caption));
}

}  // namespace vel
