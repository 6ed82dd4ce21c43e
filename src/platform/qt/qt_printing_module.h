// SPDX-License-Identifier: GPL-3.0-or-later
// The printing module's one object, which Qt creates when the program loads the module: it
// makes the printers. Built into the printing module only; its metadata is written by moc.
#pragma once

#include <QObject>

#include "platform/qt/qt_printing.h"

namespace vel {

class QtPrintingPlugin : public QObject, public QtPrintingModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID VELLANOR_PRINTING_MODULE_IID)
  Q_INTERFACES(vel::QtPrintingModule)

 public:
  std::unique_ptr<QtPrinting> CreatePrinting(std::function<QString()> askPdfPath,
                                             PrinterChoice choice) override;
};

}  // namespace vel
