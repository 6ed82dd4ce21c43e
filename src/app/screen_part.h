// SPDX-License-Identifier: GPL-3.0-or-later
// A working screen of the main window as the window's start-up, screen changes, repaints and
// exit see it. Each screen is an object that owns its controls and their handlers; the App owns
// the screens.
#pragma once

namespace vel {

class ScreenPart {
 public:
  virtual ~ScreenPart() = default;
  ScreenPart(const ScreenPart&) = delete;
  ScreenPart& operator=(const ScreenPart&) = delete;

  // Start-up, before the window takes its place: what the screen reads from files.
  virtual void Load() {}
  // Once the window has its size and base font: the places and fonts of the screen's controls.
  virtual void LayOut() = 0;
  // SwitchScreen to this screen, after the toolbar and menus were hidden; for the Change Dates
  // screen with RecentPick set, the pick from the recent list, which shows no screen.
  virtual void Enter() = 0;
  // The repaint while the screen shows (painting on).
  virtual void Draw() = 0;
  // The exit: nothing of the screen runs after it.
  virtual void Stop() {}

 protected:
  ScreenPart() = default;
};

}  // namespace vel
