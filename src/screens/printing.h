// SPDX-License-Identifier: GPL-3.0-or-later
// What both printouts share: the printer-ready question and the end of the document.
#pragma once

#include <cstdint>

#include "app/app.h"

namespace vel {

// Asks "Make sure printer is on-line and ready." with OK and Cancel; 1 for OK, 0 otherwise.
// A result of 0 means: print nothing.
std::int16_t ConfirmPrinter(App& app);

// Ends the print document, puts the arrow pointer back and reports a printer or file error
// in a message box; a document the user chose not to write is not an error.
void FinishPrinting(App& app);

}  // namespace vel
