// SPDX-License-Identifier: GPL-3.0-or-later
// The printing module's entry point. The module holds the printer and links Qt Print Support,
// which the program loads with it on the first printout.
#include <type_traits>

#include "platform/qt/qt_printer.h"

extern "C" Q_DECL_EXPORT vel::QtPrinting* vellanor_create_printing(
    std::function<QString()> askPdfPath, vel::PrinterChoice choice) {
  return new vel::QtPrinter(std::move(askPdfPath), choice);
}

static_assert(std::is_same_v<decltype(&vellanor_create_printing), vel::CreatePrinting>,
              "the entry point has the type the program calls it by");
