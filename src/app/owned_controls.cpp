// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/owned_controls.h"

namespace vel {

// Keeps the window's lifetime as a weak pointer so the destructor can tell whether the window, and
// its controls, are already gone.
OwnedControls::OwnedControls(Window& window)
    : window_(window), windowLifetime_(window.Lifetime()) {}

OwnedControls::~OwnedControls() {
  // A window that is already gone took its controls with it.
  if (windowLifetime_.expired()) return;
  // Only the controls and timers made through this object are touched, so handlers of controls
  // other parts made stay in place.
  for (Control* control : controls_) control->ForgetHandlers();
  for (Timer* timer : timers_) timer->ForgetHandlers();
}

Control& OwnedControls::Label(const std::string& name, int index) {
  return Keep<Control>(window_.CreateLabel(name, index), controls_);
}

Control& OwnedControls::Button(const std::string& name, int index) {
  return Keep<Control>(window_.CreateButton(name, index), controls_);
}

Control& OwnedControls::TextBox(const std::string& name) {
  return Keep<Control>(window_.CreateTextBox(name), controls_);
}

// Added by hand rather than through Keep, whose list must hold the part's own type; the bar joins
// the control list so Tab order and handler removal cover it.
ScrollBar& OwnedControls::Bar(const std::string& name) {
  ScrollBar& bar = window_.CreateScrollBar(name);
  controls_.push_back(&bar);
  return bar;
}

Timer& OwnedControls::MakeTimer(const std::string& name) {
  return Keep<Timer>(window_.CreateTimer(name), timers_);
}

}  // namespace vel
