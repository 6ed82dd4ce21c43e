// SPDX-License-Identifier: GPL-3.0-or-later
// The controls a part of the main window makes for itself, and the handlers it installs on them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms.h"

namespace vel {

// Makes a part's controls and timers on the window and takes back every handler on them when
// the part goes (unless the window went first): a control made here cannot keep a handler that
// reaches a part no longer there, whichever handler was added to it and whenever.
class OwnedControls {
 public:
  explicit OwnedControls(Window& window);
  ~OwnedControls();
  OwnedControls(const OwnedControls&) = delete;
  OwnedControls& operator=(const OwnedControls&) = delete;

  Control& Label(const std::string& name, int index = -1);
  Control& Button(const std::string& name, int index = -1);
  Control& TextBox(const std::string& name);
  ScrollBar& Bar(const std::string& name);
  Timer& MakeTimer(const std::string& name);

  // Every control made here, in the order made (Tab follows it).
  const std::vector<Control*>& Controls() const { return controls_; }
  const std::vector<Timer*>& Timers() const { return timers_; }

 private:
  template <class Part>
  Part& Keep(Part& part, std::vector<Part*>& list) {
    list.push_back(&part);
    return part;
  }

  Window& window_;
  std::weak_ptr<const void> windowLifetime_;
  std::vector<Control*> controls_;
  std::vector<Timer*> timers_;
};

}  // namespace vel
