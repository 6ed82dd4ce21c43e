// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recording/recording_controls.h"

#include <algorithm>

namespace vel {

std::string RecordingControl::AccessibleName() const {
  if (!accessibleName_.empty() || kind_ != "button") return accessibleName_;
  std::string name;
  for (char letter : caption_) {
    if (letter != '&') name += letter;
  }
  return name;
}

bool RecordingControl::Click() {
  if (!Usable() || !onClick) return false;
  onClick();
  return true;
}

bool RecordingControl::ClickArrow(int direction) {
  if (!Usable()) return false;
  SetValue(value_ + direction * small_);
  return true;
}

bool RecordingControl::ClickTrough(int direction) {
  if (!Usable()) return false;
  SetValue(value_ + direction * large_);
  return true;
}

bool RecordingControl::Drag(int value) {
  if (!Usable()) return false;
  SetValue(value);
  return true;
}

bool RecordingControl::PressKey(int key, int shift) {
  if (!Usable()) return false;
  if (onKeyDown) onKeyDown(key, shift);
  return true;
}

void RecordingControl::SetMin(int value) {
  SetRange(value, std::max(max_, value));
}

void RecordingControl::SetMax(int value) {
  SetRange(std::min(min_, value), value);
}

void RecordingControl::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void RecordingControl::SetValue(int value) {
  const int clamped = std::clamp(value, min_, max_);
  if (clamped == value_) return;
  value_ = clamped;
  if (onChange) onChange();
}

bool RecordingTimer::Tick() {
  if (!enabled_ || !onTick) return false;
  onTick();
  return true;
}

}  // namespace vel
