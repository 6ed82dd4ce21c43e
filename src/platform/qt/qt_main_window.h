// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Qt: a fixed-size QMainWindow (minimize and close only) with the menu bar, the
// toolbar and the drawing surface as its central widget. It creates and owns the program's
// controls, menus and timer; every widget carries its control's name as its object name.
#pragma once

#include <QMainWindow>
#include <map>
#include <memory>
#include <vector>

#include "platform/forms.h"
#include "platform/qt/qt_announcement.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_toolbar.h"

namespace vel {

class QtMainWindow : public QMainWindow, public Window {
 public:
  QtMainWindow();
  ~QtMainWindow() override;

  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void ScreenSizeTwips(double& width, double& height) const override;
  void SetPlacementTwips(const Place& place) override;
  Place PlacementTwips() const override;
  void SetBaseFont(const FontSpec& font) override;
  void SetBusyPointer(bool busy) override;
  void SetIcon(const std::string& picturePath) override;
  Surface& GetSurface() override { return *surface_; }
  Toolbar& GetToolbar() override { return *toolbar_; }
  void TakeKeyboardFocus() override;
  void Announce(const std::string& text) override;
  void FitCaptionsTogether(const std::vector<GroupedLabel>& labels) override;

  ToolButton& MakeToolButton(int index, const Place& placeTwips,
                             const std::string& picture) override;
  Control& MakeLabel(const std::string& name, int index) override;
  Control& MakeButton(const std::string& name, int index) override;
  Control& MakeTextBox(const std::string& name) override;
  ScrollBar& MakeScrollBar(const std::string& name) override;
  Timer& MakeTimer(const std::string& name) override;
  MenuItem& MakeMenuItem(const std::string& name, int index, const std::string& parent,
                         const std::string& caption, const std::string& shortcut) override;
  MenuItem& MakeSubmenu(const std::string& name, const std::string& parent,
                        const std::string& caption) override;

  QtSurface& SurfaceWidget() { return *surface_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  double Dpi() const;
  // Fits the client area so that the outer frame has the placed size.
  void ApplyPlacement();
  void UpdateMenuBarVisibility();

  QtSurface* surface_;                      // owned by Qt, as the central widget
  QtToolbar* toolbar_;                      // owned by Qt
  QtAnnouncement* announcement_ = nullptr;  // owned by Qt; made for the first message
  Place placementTwips_;
  bool placed_ = false;
  QSize appliedFrame_;  // the frame size the last placement allowed for
  bool busy_ = false;
  std::map<std::string, QtTopMenu*> topMenus_;
  std::map<std::string, QtTopMenu*> submenus_;
  std::vector<std::unique_ptr<MenuItem>> menuItems_;
  std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace vel
