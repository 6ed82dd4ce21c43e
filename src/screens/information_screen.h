// SPDX-License-Identifier: GPL-3.0-or-later
// The Information screen: the instruction text in its framed box, OK and Print.
//
// The screen shows info.txt (loaded into `instructionText` at start-up); Print prints info.prt, a
// copy folded to fit a printed page, in pages of 46 lines under an eight-line head: four
// empty lines, the banner, "Page n" and two empty lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/owned_controls.h"

namespace vel {

inline constexpr int kInstructionLinesPerPage = 46;

// The lines of a text file; a final line end does not start another line, and a carriage
// return before a line feed is not part of the line.
std::vector<std::string> SplitLines(std::string_view text);

// The Information screen's controls, made by the screen.
struct InformationControls {
  Control* instructionText = nullptr;
  Control* instructionOkButton = nullptr;
  Control* instructionPrintButton = nullptr;
};

class InformationScreen final : public ScreenPart {
 public:
  // Makes the screen's controls, hidden, and installs their handlers.
  explicit InformationScreen(App& app);

  // Start-up: info.txt into the text box, or what is wrong with it.
  void Load() override;
  void LayOut() override;
  // SwitchScreen(Information): the instruction text box and its two buttons.
  void Enter() override;
  // The frame drawn on every repaint of the screen.
  void Draw() override;

  // OK: hides the screen's controls, erases its box and returns to the main screen.
  void InstructDone();
  // Print: the instruction pages of info.prt, after the printer-ready question.
  void InstructPrint();

  const InformationControls& Parts() const { return c_; }
  const OwnedControls& Owned() const { return owned_; }

 private:
  App& app_;
  OwnedControls owned_;
  InformationControls c_;
};

// The Information screen of the main window (InstallScreens made it).
InformationScreen& InformationScreenOf(const App& app);

}  // namespace vel
