// SPDX-License-Identifier: GPL-3.0-or-later
#include <stdexcept>

#include "platform/recording/recording_forms.h"

namespace vel {
namespace {

constexpr double kMenuBarHeightTwips = 300;

}  // namespace

void RecordingToolbar::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  resized_();
}

double RecordingToolbar::Height() const {
  return heightTwips_ * yUnitsPerTwip;
}

RecordingWindow::RecordingWindow() : toolbar([this] { AreaChanged(); }) {}

std::string RecordingWindow::Key(const std::string& name, int index) {
  return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

RecordingControl& RecordingWindow::Add(const std::string& name, int index,
                                       const std::string& kind) {
  const std::string key = Key(name, index);
  auto& slot = controls_[key];
  if (slot) throw std::logic_error("control created twice: " + key);
  slot = std::make_unique<RecordingControl>(key, kind);
  slot->JoinFocusChain(&focused_);
  controlOrder_.push_back(key);
  return *slot;
}

RecordingControl& RecordingWindow::Find(const std::string& name, int index) {
  return *controls_.at(Key(name, index));
}

bool RecordingWindow::HasControl(const std::string& name, int index) const {
  return controls_.count(Key(name, index)) != 0;
}

RecordingMenuItem& RecordingWindow::Menu(const std::string& name, int index) {
  return *menus_.at(Key(name, index));
}

RecordingTimer& RecordingWindow::FindTimer(const std::string& name) {
  return *timers_.at(name);
}

RecordingToolButton& RecordingWindow::ToolButtonAt(int index) {
  return *toolButtons_.at(static_cast<std::size_t>(index));
}

bool RecordingWindow::ClickMenu(const std::string& name, int index) {
  RecordingMenuItem& item = Menu(name, index);
  if (!item.Visible() || !item.onClick) return false;
  if (!item.Parent().empty() && !Menu(item.Parent()).Visible()) return false;
  item.onClick();
  return true;
}

bool RecordingWindow::PressShortcut(const std::string& key) {
  for (auto& [name, item] : menus_) {
    if (item->Shortcut() != key) continue;
    const std::string parent = item->Parent();
    if (!item->Visible() || (!parent.empty() && !Menu(parent).Visible())) return false;
    if (item->onClick) item->onClick();
    return true;
  }
  return false;
}

bool RecordingWindow::MenuBarVisible() const {
  for (const auto& [name, item] : menus_) {
    if (item->Parent().empty() && item->Visible()) return true;
  }
  return false;
}

std::vector<RecordingControl*> RecordingWindow::AllControls() {
  std::vector<RecordingControl*> all;
  for (const std::string& key : controlOrder_) all.push_back(controls_.at(key).get());
  return all;
}

void RecordingWindow::ScreenSizeTwips(double& width, double& height) const {
  width = screenWidthTwips;
  height = screenHeightTwips;
}

void RecordingWindow::SetFont(const FontSpec& f) {
  font = f;
  surface.SetFont(f);
}

void RecordingWindow::SetBusyPointer(bool isBusy) {
  if (isBusy != busy) ++busyPointerChanges;
  busy = isBusy;
}

// The surface is the client area below the menu bar and the toolbar; when either appears or
// goes, its size changes, which a real window answers with a repaint request.
void RecordingWindow::AreaChanged() {
  double height = placement_.height > 0 ? placement_.height : 8100;
  if (MenuBarVisible()) height -= kMenuBarHeightTwips;
  if (toolbar.Visible()) height -= toolbar.HeightTwips();
  toolbar.yUnitsPerTwip = 350.0 / height;
  surface.Resized();
}

ToolButton& RecordingWindow::CreateToolButton(int index, const Place& placeTwips,
                                              const std::string& picture) {
  if (index != static_cast<int>(toolButtons_.size())) throw std::logic_error("tool button order");
  toolButtons_.push_back(std::make_unique<RecordingToolButton>(placeTwips, picture));
  AreaChanged();
  return *toolButtons_.back();
}

Control& RecordingWindow::CreateLabel(const std::string& name, int index) {
  return Add(name, index, "label");
}

Control& RecordingWindow::CreateButton(const std::string& name, int index) {
  return Add(name, index, "button");
}

Control& RecordingWindow::CreateTextBox(const std::string& name) {
  return Add(name, -1, "text");
}

ScrollBar& RecordingWindow::CreateScrollBar(const std::string& name) {
  return Add(name, -1, "scroll");
}

Timer& RecordingWindow::CreateTimer(const std::string& name) {
  auto& slot = timers_[name];
  slot = std::make_unique<RecordingTimer>();
  return *slot;
}

MenuItem& RecordingWindow::CreateMenuItem(const std::string& name, int index,
                                          const std::string& parent, const std::string& caption,
                                          const std::string& shortcut) {
  auto& slot = menus_[Key(name, index)];
  if (slot) throw std::logic_error("menu item created twice: " + Key(name, index));
  slot = std::make_unique<RecordingMenuItem>(parent, shortcut);
  slot->SetCaption(caption);
  if (parent.empty()) slot->visibilityChanged = [this] { AreaChanged(); };
  return *slot;
}

}  // namespace vel
