// SPDX-License-Identifier: GPL-3.0-or-later
#include <stdexcept>

#include "platform/recording/recording_forms.h"

namespace vel {
namespace {

// The height a shown top-level menu bar takes from the client area in AreaChanged.
constexpr double kMenuBarHeightTwips = 300;

}  // namespace

// Only a real change calls resized_, so showing a shown toolbar asks for no repaint.
void RecordingToolbar::SetShown(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  resized_();
}

// Uses the scale AreaChanged last set, so it follows the current client area.
double RecordingToolbar::HeightUnits() const {
  return heightTwips_ * yUnitsPerTwip;
}

// The toolbar reports each change of its visibility through AreaChanged.
RecordingWindow::RecordingWindow() : toolbar([this] { AreaChanged(); }) {}

std::string RecordingWindow::Key(const std::string& name, int index) {
  return ControlName(name, index);
}

// The control goes into controls_ for Find and into controlOrder_ for creation order, and is given
// a callback that asks the window's InputBlocked and the window's focus pointer.
RecordingControl& RecordingWindow::Add(const std::string& name, int index,
                                       const std::string& kind) {
  const std::string key = Key(name, index);
  CheckNew(key);
  auto& slot = controls_[key];
  slot = std::make_unique<RecordingControl>(key, kind, [this] { return InputBlocked(); });
  controlOrder_.emplace_back(key, slot.get());
  slot->JoinFocusChain(&focused_);
  return *slot;
}

// HasControl searches controlOrder_, which holds scroll bars too, so no label, button or text box
// can take a scroll bar's name.
void RecordingWindow::CheckNew(const std::string& key) const {
  if (HasControl(key)) throw std::logic_error("control created twice: " + key);
}

// Looks only in controls_: a scroll bar is not found here but through Bar, and either kind through
// Any.
RecordingControl& RecordingWindow::Find(const std::string& name, int index) {
  const auto found = controls_.find(Key(name, index));
  if (found == controls_.end())
    throw std::out_of_range("no label, button or text " + Key(name, index));
  return *found->second;
}

RecordingScrollBar& RecordingWindow::Bar(const std::string& name) {
  const auto found = bars_.find(name);
  if (found == bars_.end()) throw std::out_of_range("no scroll bar " + name);
  return *found->second;
}

// A linear search in creation order.
Control& RecordingWindow::Any(const std::string& name, int index) {
  for (const auto& [key, control] : controlOrder_) {
    if (key == Key(name, index)) return *control;
  }
  throw std::out_of_range("no control " + Key(name, index));
}

bool RecordingWindow::HasControl(const std::string& name, int index) const {
  const std::string key = Key(name, index);
  for (const auto& [existing, control] : controlOrder_) {
    if (existing == key) return true;
  }
  return false;
}

// This and the two lookups below use at(), so an unknown name or index throws std::out_of_range.
RecordingMenuItem& RecordingWindow::Menu(const std::string& name, int index) {
  return *menus_.at(Key(name, index));
}

RecordingTimer& RecordingWindow::FindTimer(const std::string& name) {
  return *timers_.at(name);
}

RecordingToolButton& RecordingWindow::ToolButtonAt(int index) {
  return *toolButtons_.at(static_cast<std::size_t>(index));
}

// The click is refused with false while input is blocked, or when the item is hidden, has no
// handler or has a hidden menu above it.
bool RecordingWindow::ClickMenu(const std::string& name, int index) {
  RecordingMenuItem& item = Menu(name, index);
  if (InputBlocked() || !item.Shown() || !item.onClick) return false;
  if (!MenusAboveShown(item)) return false;
  CallHandler(item.onClick);
  return true;
}

// Walks up by parent names to a top-level item; a parent never created makes Menu throw.
bool RecordingWindow::MenusAboveShown(const RecordingMenuItem& item) {
  for (const RecordingMenuItem* menu = &item; !menu->Parent().empty();) {
    menu = &Menu(menu->Parent());
    if (!menu->Shown()) return false;
  }
  return true;
}

// Items are searched in key order and the first with this shortcut decides: if it or a menu above
// it is hidden, the press gives false without trying later items with the same shortcut.
bool RecordingWindow::PressShortcut(const std::string& key) {
  if (InputBlocked()) return false;
  for (auto& [name, item] : menus_) {
    if (item->Shortcut() != key) continue;
    const std::string parent = item->Parent();
    if (!item->Shown() || !MenusAboveShown(*item)) return false;
    CallHandler(item->onClick);
    return true;
  }
  return false;
}

// Tool buttons answer only while the toolbar is shown.
bool RecordingWindow::ClickToolButton(int index) {
  RecordingToolButton& button = ToolButtonAt(index);
  if (InputBlocked() || !toolbar.Shown() || !button.onClick) return false;
  CallHandler(button.onClick);
  return true;
}

// The menu bar counts as shown while any top-level item is shown.
bool RecordingWindow::MenuBarVisible() const {
  for (const auto& [name, item] : menus_) {
    if (item->Parent().empty() && item->Shown()) return true;
  }
  return false;
}

// Gives a copy, so the caller cannot change the window's list.
std::vector<std::pair<std::string, Control*>> RecordingWindow::AllControls() {
  return controlOrder_;
}

// An empty name when none of the window's controls holds the focus.
std::string RecordingWindow::FocusHolderName() {
  for (const auto& [name, control] : controlOrder_) {
    if (control == focused_) return name;
  }
  return "";
}

void RecordingWindow::ScreenSizeTwips(double& width, double& height) const {
  width = screenWidthTwips;
  height = screenHeightTwips;
}

void RecordingWindow::SetBaseFont(const FontSpec& f) {
  font = f;
  surface.SetDrawingFont(f);
}

// busyPointerChanges counts only real changes: setting busy twice counts once.
void RecordingWindow::SetBusyPointer(bool isBusy) {
  if (isBusy != busy) ++busyPointerChanges;
  busy = isBusy;
}

// The surface is the client area below the menu bar and the toolbar; when either appears or
// goes, its size changes, which a real window answers with a repaint request.
void RecordingWindow::AreaChanged() {
  // With no placement height, 8100 twips; with the menu bar shown and a 600-twip toolbar, the
  // client area is 8100 - 300 - 600 = 7200 twips, and the toolbar's scale becomes kVirtualHeight /
  // 7200.
  double height = placement_.height > 0 ? placement_.height : 8100;
  if (MenuBarVisible()) height -= kMenuBarHeightTwips;
  if (toolbar.Shown()) height -= toolbar.HeightTwips();
  toolbar.yUnitsPerTwip = kVirtualHeight / height;
  surface.Resized();
}

ToolButton& RecordingWindow::MakeToolButton(int index, const Place& placeTwips,
                                            const std::string& picture) {
  // Tool buttons must be made in index order 0, 1, 2 ...; each one recomputes the area and so the
  // toolbar's scale.
  if (index != static_cast<int>(toolButtons_.size())) throw std::logic_error("tool button order");
  toolButtons_.push_back(std::make_unique<RecordingToolButton>(placeTwips, picture));
  AreaChanged();
  return *toolButtons_.back();
}

Control& RecordingWindow::MakeLabel(const std::string& name, int index) {
  return Add(name, index, "label");
}

Control& RecordingWindow::MakeButton(const std::string& name, int index) {
  return Add(name, index, "button");
}

Control& RecordingWindow::MakeTextBox(const std::string& name) {
  return Add(name, -1, "text");
}

// CheckNew keeps scroll bars and other controls in one name space, though bars are stored apart in
// bars_ by bare name.
ScrollBar& RecordingWindow::MakeScrollBar(const std::string& name) {
  CheckNew(name);
  auto& slot = bars_[name];
  slot = std::make_unique<RecordingScrollBar>(name, [this] { return InputBlocked(); });
  slot->JoinFocusChain(&focused_);
  controlOrder_.emplace_back(name, slot.get());
  return *slot;
}

// A second timer of one name replaces the first without an error, unlike controls and menu items.
Timer& RecordingWindow::MakeTimer(const std::string& name) {
  auto& slot = timers_[name];
  slot = std::make_unique<RecordingTimer>();
  return *slot;
}

MenuItem& RecordingWindow::MakeMenuItem(const std::string& name, int index,
                                        const std::string& parent, const std::string& caption,
                                        const std::string& shortcut) {
  // operator[] leaves a new key's slot empty, so a filled slot means the name is taken.
  auto& slot = menus_[Key(name, index)];
  if (slot) throw std::logic_error("menu item created twice: " + Key(name, index));
  slot = std::make_unique<RecordingMenuItem>(parent, shortcut);
  slot->SetCaption(caption);
  // Only top-level items report visibility changes, since only they show or hide the menu bar and
  // so change the client area.
  if (parent.empty()) slot->visibilityChanged = [this] { AreaChanged(); };
  return *slot;
}

MenuItem& RecordingWindow::MakeSubmenu(const std::string& name, const std::string& parent,
                                       const std::string& caption) {
  return MakeMenuItem(name, -1, parent, caption, "");
}

}  // namespace vel
