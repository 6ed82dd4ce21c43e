// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_printing_module.h"

#include "platform/qt/qt_printer.h"

namespace vel {

std::unique_ptr<QtPrinting> QtPrintingPlugin::CreatePrinting(std::function<QString()> askPdfPath,
                                                             PrinterChoice choice) {
  // Each call makes a new printer owned by the caller; the plugin keeps nothing of it.
  return std::make_unique<QtPrinter>(std::move(askPdfPath), choice);
}

}  // namespace vel
