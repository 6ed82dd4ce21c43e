// SPDX-License-Identifier: GPL-3.0-or-later
// What both printouts share: the printer-ready question and the end of the document.
#pragma once

#include "platform/forms.h"

namespace vel {

// Asks "Make sure printer is on-line and ready." with OK and Cancel; true for OK. False means:
// print nothing.
bool ConfirmPrinter(Forms& forms);

// The busy pointer for as long as the guard lives: shown when it is made, the arrow back when
// it goes, on every way out of the work it covers.
class BusyPointer {
 public:
  explicit BusyPointer(Window& window) : window_(window) { window_.SetBusyPointer(true); }
  ~BusyPointer() { window_.SetBusyPointer(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  Window& window_;
};

// Reports how a print document ended: a printer or file error in a message box; a document
// the user chose not to write is not an error.
void ReportPrintOutcome(Forms& forms, const PrintOutcome& outcome);

}  // namespace vel
