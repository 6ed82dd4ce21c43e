// SPDX-License-Identifier: GPL-3.0-or-later
// Controls of the recording platform: properties held in memory, events raised at once.
#pragma once

#include <functional>
#include <string>

#include "platform/forms.h"

namespace vel {

// What every control of the recording platform holds: its name, kind and properties, and
// what a user can do with any of them. Interface is Control or one of its kinds.
template <class Interface>
class RecordingControlOf : public Interface {
 public:
  RecordingControlOf(std::string name, std::string kind, std::function<bool()> inputBlocked)
      : name_(std::move(name)), kind_(std::move(kind)), inputBlocked_(std::move(inputBlocked)) {}

  // The name as the platform gives it: "name" for a single control, "name_3" for element 3 of
  // a control array.
  const std::string& Name() const { return name_; }
  // "label", "button", "text" or "scroll".
  const std::string& Kind() const { return kind_; }
  bool AutoSize() const { return autoSize_; }
  bool Border() const { return border_; }
  Rgb ForeColor() const { return fore_; }

  // A click as the user makes it; does nothing on a hidden or disabled control or while a
  // modal window keeps input from the main window, as on screen.
  bool Click() {
    if (!Usable() || !this->onClick) return false;
    CallHandler(this->onClick);
    return true;
  }

  void SetShown(bool visible) override { visible_ = visible; }
  bool Shown() const override { return visible_; }
  void SetAvailable(bool enabled) override { enabled_ = enabled; }
  bool Available() const override { return enabled_; }
  void SetCaption(const std::string& caption) override {
    // A label says its caption: as its name, or as its description when it has a name of its
    // own.
    if (caption != caption_ && kind_ == "label") Told(captionChanged_);
    caption_ = caption;
  }
  std::string Caption() const override { return caption_; }
  void SetPlace(const Place& place) override { place_ = place; }
  Place GetPlace() const override { return place_; }
  void SetBackColor(Rgb colour) override { back_ = colour; }
  Rgb BackColor() const override { return back_; }
  void SetForeColor(Rgb colour) override { fore_ = colour; }
  void SetCaptionFont(const FontSpec& font) override { font_ = font; }
  FontSpec CaptionFont() const override { return font_; }
  void SetAutoSize(bool autoSize) override { autoSize_ = autoSize; }
  void SetBorder(bool border) override { border_ = border; }
  // One control of the window holds the focus: the window hands each control its holder.
  void JoinFocusChain(Control** holder) { focusHolder_ = holder; }
  void TakeFocus() override {
    if (focusHolder_ != nullptr) *focusHolder_ = this;
  }
  bool HoldsFocus() const override {
    return visible_ && focusHolder_ != nullptr && *focusHolder_ == this;
  }
  void SetSpokenName(const std::string& name) override { accessibleName_ = name; }
  // A button without a name of its own is named by its caption, without the access key's "&".
  std::string SpokenName() const override {
    if (!accessibleName_.empty() || kind_ != "button") return accessibleName_;
    return SpokenCaption(caption_);
  }
  void SetSpokenDescription(const std::string& text) override {
    if (text != description_) Told(descriptionChanged_);
    description_ = text;
  }
  std::string SpokenDescription() const override { return description_; }
  void HoldSpokenChanges(bool hold) override {
    held_ = hold;
    if (hold) return;
    for (bool* changed : {&captionChanged_, &descriptionChanged_}) {
      if (*changed) ++spokenChangesTold_;
      *changed = false;
    }
  }
  // How many changes of what it says (a label's caption, its description) a screen reader has
  // been told of.
  int SpokenChangesTold() const { return spokenChangesTold_; }

 protected:
  bool Usable() const { return visible_ && enabled_ && !(inputBlocked_ && inputBlocked_()); }

 private:
  void Told(bool& changedWhileHeld) {
    if (held_) {
      changedWhileHeld = true;
    } else {
      ++spokenChangesTold_;
    }
  }

  std::string name_, kind_;
  std::function<bool()> inputBlocked_;
  bool visible_ = false, enabled_ = true, autoSize_ = false, border_ = false;
  std::string caption_;
  std::string accessibleName_;
  std::string description_;
  Control** focusHolder_ = nullptr;
  bool held_ = false;
  bool captionChanged_ = false, descriptionChanged_ = false;  // while held
  int spokenChangesTold_ = 0;
  Place place_;
  Rgb back_{255, 255, 255}, fore_{0, 0, 0};
  FontSpec font_;
};

// A label, button or text box.
using RecordingControl = RecordingControlOf<Control>;

// A horizontal scroll bar: range and value follow the toolkit's rules.
class RecordingScrollBar : public RecordingControlOf<ScrollBar> {
 public:
  RecordingScrollBar(std::string name, std::function<bool()> inputBlocked)
      : RecordingControlOf<ScrollBar>(std::move(name), "scroll", std::move(inputBlocked)) {}

  // What a user can do; each does nothing where Click does nothing.
  // An arrow (step SmallChange) or trough (step LargeChange) click; direction +1 or -1.
  bool ClickArrow(int direction);
  bool ClickTrough(int direction);
  // Dragging the thumb to a value (clamped as the toolkit would) and letting it go there.
  bool Drag(int value);
  // The same in two parts: the thumb pressed and moved to a value, each move a change while
  // it is held; then let go, which runs onThumbRelease.
  bool HoldThumbAt(int value);
  bool ReleaseThumb();
  bool PressKey(int key, int shift);

  // A new Min or Max also moves the other bound when they cross, and the value is clamped
  // into the range, raising the change event.
  void SetMin(int value) override;
  int Min() const override { return min_; }
  void SetMax(int value) override;
  int Max() const override { return max_; }
  void SetPosition(int value) override;
  int Position() const override { return value_; }
  void SetSmallChange(int step) override { small_ = step; }
  int SmallChange() const override { return small_; }
  void SetLargeChange(int step) override { large_ = step; }
  int LargeChange() const override { return large_; }
  bool ThumbHeld() const override { return held_; }
  // A bar that hides or is disabled lets its thumb go without a release: the user did not.
  void SetShown(bool visible) override;
  void SetAvailable(bool enabled) override;
  void SetUpKeysRaise(bool raise) override { upKeysRaise_ = raise; }
  bool UpKeysRaise() const override { return upKeysRaise_; }

 private:
  void SetRange(int min, int max);

  int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
  bool held_ = false;
  bool upKeysRaise_ = false;
};

// A timer whose ticks come only when a test gives them (Tick), so that what happens between two
// ticks is the test's to say.
class RecordingTimer : public Timer {
 public:
  void SetInterval(int milliseconds) override { interval_ = milliseconds; }
  int Interval() const { return interval_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }
  void SetOneShot(bool oneShot) override { oneShot_ = oneShot; }
  bool OneShot() const { return oneShot_; }
  // Whether it ticks: enabled and with an interval, as on the toolkit.
  bool Running() const { return enabled_ && interval_ > 0; }
  // One tick, as the toolkit would deliver it: only while running. A one-shot timer is spent
  // before its handler runs.
  bool Tick();

 private:
  int interval_ = 0;
  bool enabled_ = false;
  bool oneShot_ = false;
};

class RecordingMenuItem : public MenuItem {
 public:
  RecordingMenuItem(std::string parent, std::string shortcut)
      : parent_(std::move(parent)), shortcut_(std::move(shortcut)) {}
  const std::string& Parent() const { return parent_; }
  const std::string& Shortcut() const { return shortcut_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  std::string Caption() const override { return caption_; }
  void SetShown(bool visible) override {
    const bool changed = visible != visible_;
    visible_ = visible;
    if (changed && visibilityChanged) visibilityChanged();
  }
  bool Shown() const override { return visible_; }
  void SetCheckable(bool checkable) override { checkable_ = checkable; }
  bool Checkable() const { return checkable_; }
  void SetChecked(bool checked) override { checked_ = checked; }
  bool Checked() const override { return checked_; }
  // Run when a top-level menu appears or goes (the menu bar's height may change).
  std::function<void()> visibilityChanged;

 private:
  std::string parent_, shortcut_, caption_;
  bool visible_ = true;
  bool checkable_ = false, checked_ = false;
};

class RecordingToolButton : public ToolButton {
 public:
  RecordingToolButton(Place place, std::string picture)
      : place_(place), picture_(std::move(picture)) {}
  Place GetPlaceTwips() const override { return place_; }
  void SetSpokenName(const std::string& name) override { accessibleName_ = name; }
  std::string SpokenName() const override { return accessibleName_; }
  const std::string& Picture() const { return picture_; }

 private:
  Place place_;
  std::string picture_;
  std::string accessibleName_;
};

}  // namespace vel
