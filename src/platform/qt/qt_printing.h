// SPDX-License-Identifier: GPL-3.0-or-later
// The printer as the program and its printing module share it. The module alone links Qt Print
// Support: loading that library costs every start a few milliseconds, and most sessions print
// nothing, so the program loads the module on the first line it prints (QtPrintLoader).
#pragma once

#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>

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

// What the printing module offers. The module is a Qt plugin: Qt reads its metadata (this
// interface's name among it) and checks that every part of the file the system's loader would
// map is in the file, before any of it is mapped as code.
class QtPrintingModule {
 public:
  virtual ~QtPrintingModule() = default;
  // A new printer. askPdfPath asks the user for a PDF file name; an empty answer cancels the
  // document.
  virtual std::unique_ptr<QtPrinting> CreatePrinting(std::function<QString()> askPdfPath,
                                                     PrinterChoice choice) = 0;
};

// The module's file name, beside the executable or in its installed folder.
inline constexpr char kPrintingModuleName[] = "vellanor-printing.so";

}  // namespace vel

// The interface's name, in the module's metadata; a new number for every change of the
// interface, so that a module built for another one is refused before it is loaded.
#define VELLANOR_PRINTING_MODULE_IID "org.vellanor.Vellanor.PrintingModule/1"
Q_DECLARE_INTERFACE(vel::QtPrintingModule, VELLANOR_PRINTING_MODULE_IID)
