// SPDX-License-Identifier: GPL-3.0-or-later
// Prints one line into a PDF file through the program's printer, which loads the given file as
// its printing module, and says on standard output how the document ended. Tests hand it
// damaged and foreign modules: whatever the file, it must end by itself, never by a signal.
//
//   module_printer MODULE PDF
//
// Says "done" or "failed: MESSAGE". Exit status: 0 done, 1 failed, 2 usage.
#include <QApplication>
#include <cstdio>

#include "platform/qt/qt_print_loader.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s MODULE PDF\n", argv[0]);
    return 2;
  }
  QApplication application(argc, argv);
  vel::QtPrintLoader printer({}, vel::PrinterChoice::None, QString::fromLocal8Bit(argv[1]));
  printer.SetPdfOutput(QString::fromLocal8Bit(argv[2]));
  printer.PrintLine("Chart", 1);
  const vel::PrintOutcome outcome = printer.EndDocument();
  const bool done = outcome == vel::PrintOutcome(vel::PrintEnd::Written);
  std::printf("%s\n", done ? "done" : ("failed: " + outcome.error()).c_str());
  return done ? 0 : 1;
}
