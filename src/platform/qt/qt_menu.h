// SPDX-License-Identifier: GPL-3.0-or-later
// Menus: a top-level menu of the menu bar (QMenu), a submenu of one (a QMenu in it) or an item
// of either (QAction, checkable when asked); caption "-" is a separator. An item's shortcut
// does nothing while its top-level menu is hidden.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <functional>

#include "platform/forms.h"

namespace vel {

class QtTopMenu : public MenuItem {
 public:
  // visibilityChanged lets the window hide the menu bar when no top-level menu is shown.
  QtTopMenu(QMenuBar& bar, const QString& objectName, const std::string& caption,
            std::function<void()> visibilityChanged);
  // A submenu within parent.
  QtTopMenu(QtTopMenu& parent, const QString& objectName, const std::string& caption);
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override { return caption_; }
  void SetShown(bool visible) override;
  bool Shown() const override {
    return menu_ != nullptr && menu_->menuAction()->isVisible() &&
           (parent_ == nullptr || parent_->Shown());
  }
  // A menu is never checked.
  void SetCheckable(bool /*checkable*/) override {}
  void SetChecked(bool /*checked*/) override {}
  bool Checked() const override { return false; }
  QMenu& Menu() { return *menu_; }

 private:
  QPointer<QMenu> menu_;         // owned by the menu bar or menu, which may end it first
  QtTopMenu* parent_ = nullptr;  // the menu holding a submenu
  std::string caption_;
  std::function<void()> visibilityChanged_;
};

class QtMenuAction : public MenuItem {
 public:
  // shortcutOwner is the main window: the shortcut works with its menu closed.
  QtMenuAction(QtTopMenu& parent, QWidget& shortcutOwner, const QString& objectName,
               const std::string& caption, const std::string& shortcut);
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override { return caption_; }
  void SetShown(bool visible) override {
    if (action_ != nullptr) action_->setVisible(visible);
  }
  bool Shown() const override { return action_ != nullptr && action_->isVisible(); }
  void SetCheckable(bool checkable) override;
  void SetChecked(bool checked) override;
  bool Checked() const override { return checked_; }

 private:
  QtTopMenu& parent_;
  bool checked_ = false;      // as the program set it; a click does not change it
  QPointer<QAction> action_;  // owned by the parent menu, which may end it first
  std::string caption_;
  // The context of the action's connection: it ends with this wrapper, and the connection
  // with it.
  QObject connections_;
};

}  // namespace vel
