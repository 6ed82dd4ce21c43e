// SPDX-License-Identifier: GPL-3.0-or-later
// The printer: plain text lines in a fixed-pitch font, column c starting (c - 1) character
// widths from the left margin. The lines are gathered page by page and rendered when the
// document ends: to the default printer when there is one, otherwise to a PDF file whose
// name the user chooses (or the one set for tests). Built into the printing module only.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/qt/qt_printing.h"

namespace vel {

class QtPrinter : public QtPrinting {
 public:
  // askPdfPath asks the user for a PDF file name; an empty answer cancels the document.
  QtPrinter(std::function<QString()> askPdfPath, PrinterChoice choice);

  void SetFont(const FontSpec& font) override { font_ = font; }
  void PrintLine(const std::string& text, int column, bool endLine = true) override;
  void NewPage() override;
  PrintOutcome EndDocument() override;

  void SetPdfOutput(const QString& path) override { pdfOutput_ = path; }

 private:
  struct Piece {
    int column;
    QString text;
  };
  using Line = std::vector<Piece>;
  using Page = std::vector<Line>;

  // Where the document goes: nullopt to the default printer, else a PDF path; an empty
  // path means the user cancelled.
  std::optional<QString> ChooseOutput();
  // A PDF file is written whole or not at all (QtSaveFile), and a failure names its cause.
  PrintOutcome Render(const std::optional<QString>& pdfPath);
  // The pages onto a printer or PDF writer that painter has begun on; ends the painter.
  PrintOutcome Paint(QPagedPaintDevice& device, QPainter& painter);
  void Reset();

  std::function<QString()> askPdfPath_;
  PrinterChoice choice_;
  std::optional<QString> pdfOutput_;
  FontSpec font_ = PrinterFont();
  std::vector<Page> pages_{Page{}};
  bool lineOpen_ = false;
};

}  // namespace vel
