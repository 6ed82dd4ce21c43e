// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "platform/qt/qt_convert.h"

namespace vel {

namespace {

QPrinterInfo DefaultPrinter(PrinterChoice choice) {
  return choice == PrinterChoice::DesktopDefault ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
}

}  // namespace

QtPrinter::QtPrinter(std::function<QString()> askPdfPath, PrinterChoice choice)
    : askPdfPath_(std::move(askPdfPath)), choice_(choice) {}

void QtPrinter::PrintLine(const std::string& text, int column, bool endLine) {
  Page& page = pages_.back();
  if (!lineOpen_) page.emplace_back();
  page.back().push_back(Piece{column < 1 ? 1 : column, ToQString(text)});
  lineOpen_ = !endLine;
}

void QtPrinter::NewPage() {
  pages_.emplace_back();
  lineOpen_ = false;
}

void QtPrinter::Reset() {
  pages_ = {Page{}};
  lineOpen_ = false;
}

std::optional<QString> QtPrinter::ChooseOutput() {
  if (pdfOutput_) return pdfOutput_;
  if (!DefaultPrinter(choice_).isNull()) return std::nullopt;
  return askPdfPath_ ? askPdfPath_() : QString();
}

PrintOutcome QtPrinter::EndDocument() {
  // A page break at the very end starts no page of its own.
  while (pages_.size() > 1 && pages_.back().empty()) pages_.pop_back();
  const std::optional<QString> output = ChooseOutput();
  if (output && output->isEmpty()) {
    Reset();
    return PrintOutcome::Cancelled();
  }
  PrintOutcome result = Render(output);
  Reset();
  return result;
}

PrintOutcome QtPrinter::Render(const std::optional<QString>& pdfPath) {
  std::unique_ptr<QPrinter> printer;
  if (pdfPath) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(*pdfPath);
  } else {
    printer = std::make_unique<QPrinter>(DefaultPrinter(choice_), QPrinter::HighResolution);
  }
  printer->setDocName("Vellanor");
  QPainter painter;
  if (!painter.begin(printer.get())) {
    return PrintOutcome::Failed(pdfPath
                                    ? "The file " + ToStdString(*pdfPath) + " could not be written."
                                    : std::string("The printer could not be started."));
  }
  const QFont font = ToQFont(font_);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(font, printer.get());
  const double characterWidth = metrics.horizontalAdvance(QLatin1Char('M'));
  const double lineHeight = metrics.lineSpacing();
  const double pageHeight = printer->height();

  bool firstPage = true;
  for (const Page& page : pages_) {
    if (!firstPage && !printer->newPage())
      return PrintOutcome::Failed("The printer could not start a new page.");
    firstPage = false;
    double top = 0;
    for (const Line& line : page) {
      // A page that runs over continues on the next sheet.
      if (top + lineHeight > pageHeight && top > 0) {
        if (!printer->newPage())
          return PrintOutcome::Failed("The printer could not start a new page.");
        top = 0;
      }
      for (const Piece& piece : line) {
        painter.drawText(QPointF((piece.column - 1) * characterWidth, top + metrics.ascent()),
                         piece.text);
      }
      top += lineHeight;
    }
  }
  if (!painter.end()) return PrintOutcome::Failed("The printout could not be finished.");
  return PrintOutcome::Done();
}

}  // namespace vel
