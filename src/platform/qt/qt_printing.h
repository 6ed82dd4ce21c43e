// SPDX-License-Identifier: GPL-3.0-or-later
// The printer as the program and its printing module share it. The module alone links Qt Print
// Support: loading that library costs every start a few milliseconds, and most sessions print
// nothing, so the program loads the module on the first line it prints (QtPrintLoader).
#pragma once

#include <QString>
#include <functional>

#include "platform/forms.h"

namespace vel {

// Where a document goes when no PDF file is set: the desktop's default printer, or none, as on
// a desktop without printers (then the user is asked for a PDF file name).
enum class PrinterChoice { DesktopDefault, None };

class QtPrinting : public Printer {
 public:
  // The next documents go to this PDF file, with no dialog and no printer.
  virtual void SetPdfOutput(const QString& path) = 0;
};

// The module's one entry point, by this name: a new printer, owned by the caller. askPdfPath asks
// the user for a PDF file name; an empty answer cancels the document.
using CreatePrinting = QtPrinting* (*)(std::function<QString()> askPdfPath, PrinterChoice choice);
inline constexpr char kCreatePrintingName[] = "vellanor_create_printing";
// The module's file name, beside the executable or in its installed folder.
inline constexpr char kPrintingModuleName[] = "vellanor-printing.so";

}  // namespace vel
