// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's delayed tool tips: the program's own label toolTipLabel and timer toolTipTimer.
//
// A tip shows about a second after the pointer reaches a button, under the button's left
// edge, and stays until the pointer moves to another button, onto the toolbar background or
// the drawing surface, or until a screen is entered. The button whose tip was shown last
// (Shown) does not show it again until the pointer has passed over the toolbar background
// or the surface.
#pragma once

#include <string>

#include "app/controls.h"
#include "platform/forms.h"
#include "platform/translator.h"

namespace vel {

// The tip text of toolbar button 0..3, in English; "" for any other number.
const std::string& ToolTipText(int button);
// The same in the user's language.
std::string ToolTipText(const Translator& texts, int button);

// The tip of the toolbar: which button's tip waits for the timer and which one shows. Both are
// always a toolbar button (Shown: or -1 for none), as only this class sets them.
class ToolTips {
 public:
  // controls: the toolbar, its buttons, the tip's label and timer, all made already.
  ToolTips(const Controls& controls, Window& window, const Translator& texts)
      : c_(controls), window_(window), texts_(texts) {}

  // The pointer moved over toolbar button b (0..3); any other number changes nothing.
  void PointerOverButton(int b);
  // The pointer moved over the toolbar outside the buttons, or over the drawing surface.
  void PointerOffButtons();
  // toolTipTimer's tick: shows the tip of the button the pointer last moved over.
  void Tick();
  // Start-up: no tip shows.
  void ShowNone() { shown_ = -1; }
  // Wires the pointer movement of the buttons, the toolbar and the surface, and the timer's tick.
  void Install(Surface& surface);

  // The button whose tip the timer will show.
  int Pending() const { return pending_; }
  // The button whose tip shows, or -1 for none.
  int Shown() const { return shown_; }

 private:
  const Controls& c_;
  Window& window_;
  const Translator& texts_;
  int pending_ = 0;
  int shown_ = 0;
};

}  // namespace vel
