// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recording/recording_controls.h"

#include <algorithm>

namespace vel {

// Moves by SmallChange in the given direction, and SetPosition clamps the result. On a bar at Min
// 0 with SmallChange 1, ClickArrow(-1) asks for -1, is clamped back to 0 and raises no change, yet
// it still returns true.
bool RecordingScrollBar::ClickArrow(int direction) {
  if (!Usable()) return false;
  SetPosition(value_ + direction * small_);
  return true;
}

bool RecordingScrollBar::ClickTrough(int direction) {
  if (!Usable()) return false;
  SetPosition(value_ + direction * large_);
  return true;
}

// HoldThumbAt runs first, so any change event fires while the thumb counts as held. ReleaseThumb
// then finds held_ still set, unless the change handler hid or disabled the bar.
bool RecordingScrollBar::Drag(int value) {
  return HoldThumbAt(value) && ReleaseThumb();
}

bool RecordingScrollBar::HoldThumbAt(int value) {
  if (!Usable()) return false;
  held_ = true;
  SetPosition(value);
  return true;
}

// When nothing is held, this returns false and does not run onThumbRelease, including after
// SetShown(false) or SetAvailable(false) let the thumb go.
bool RecordingScrollBar::ReleaseThumb() {
  if (!held_) return false;
  held_ = false;
  CallHandler(onThumbRelease);
  return true;
}

void RecordingScrollBar::SetShown(bool visible) {
  if (!visible) held_ = false;
  RecordingControlOf<ScrollBar>::SetShown(visible);
}

void RecordingScrollBar::SetAvailable(bool enabled) {
  if (!enabled) held_ = false;
  RecordingControlOf<ScrollBar>::SetAvailable(enabled);
}

bool RecordingScrollBar::PressKey(int key, int shift) {
  if (!Usable()) return false;
  CallHandler(onKeyDown, key, shift);
  return true;
}

// The new min pushes max up when it passes it: with Max 10, SetMin(20) gives the range 20..20 and
// the value is clamped to 20.
void RecordingScrollBar::SetMin(int value) {
  SetRange(value, std::max(max_, value));
}

void RecordingScrollBar::SetMax(int value) {
  SetRange(std::min(min_, value), value);
}

// The current value is clamped again into the new range, and onChange is raised only if the clamp
// moved it.
void RecordingScrollBar::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  SetPosition(value_);
}

// A value that clamps to the current one raises no change event.
void RecordingScrollBar::SetPosition(int value) {
  const int clamped = std::clamp(value, min_, max_);
  if (clamped == value_) return;
  value_ = clamped;
  CallHandler(onChange);
}

// A one-shot timer is disabled before its handler runs, so a handler that enables it again keeps
// it running. Without a handler, nothing ticks and a one-shot timer stays enabled.
bool RecordingTimer::Tick() {
  if (!Running() || !onTick) return false;
  if (oneShot_) enabled_ = false;
  CallHandler(onTick);
  return true;
}

}  // namespace vel
