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

namespace vel {

inline constexpr int kInstructionLinesPerPage = 46;

// The lines of a text file; a final line end does not start another line, and a carriage
// return before a line feed is not part of the line.
std::vector<std::string> SplitLines(std::string_view text);

// SwitchScreen(Information): the instruction text box and its two buttons.
void EnterInformation(App& app);
// The frame drawn on every repaint of the screen.
void DrawInformation(App& app);
// OK: hides the screen's controls, erases its box and returns to the main screen.
void InstructDone(App& app);
// Print: the instruction pages of info.prt, after the printer-ready question.
void InstructPrint(App& app);

void InstallInformationScreen(App& app);

}  // namespace vel
