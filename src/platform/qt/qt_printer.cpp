// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <string>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_save_file.h"
#include "platform/qt/qt_text.h"
#include "platform/translator.h"

namespace vel {

namespace {

// Gives a null QPrinterInfo for PrinterChoice::None; otherwise the desktop's default, which is
// itself null when no printer is set up, so callers test isNull either way.
QPrinterInfo DefaultPrinter(PrinterChoice choice) {
  return choice == PrinterChoice::DesktopDefault ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
}

}  // namespace

QtPrinter::QtPrinter(std::function<QString()> askPdfPath, PrinterChoice choice)
    : askPdfPath_(std::move(askPdfPath)), choice_(choice) {}

// Pieces sent with endLine false share one line, and the next call adds to it: PrintLine("A", 1,
// false) then PrintLine("B", 10) makes one line with pieces at columns 1 and 10. A column below 1
// is drawn as column 1. pages_ is never empty, which the member's initialiser and Reset keep.
void QtPrinter::PrintLine(const std::string& text, int column, bool endLine) {
  Page& page = pages_.back();
  if (!lineOpen_) page.emplace_back();
  page.back().push_back(Piece{column < 1 ? 1 : column, ToQString(text)});
  lineOpen_ = !endLine;
}

// Closes any open line, so the next piece begins a fresh line on the new page.
void QtPrinter::NewPage() {
  pages_.emplace_back();
  lineOpen_ = false;
}

// One empty page stays, so PrintLine's pages_.back() always has a page to add to.
void QtPrinter::Reset() {
  pages_ = {Page{}};
  lineOpen_ = false;
}

// A PDF path set beforehand wins over any printer; with no printer the user is asked, and with no
// way to ask the empty string stands for a cancel.
std::optional<QString> QtPrinter::ChooseOutput() {
  if (pdfOutput_) return pdfOutput_;
  if (!DefaultPrinter(choice_).isNull()) return std::nullopt;
  return askPdfPath_ ? askPdfPath_() : QString();
}

PrintOutcome QtPrinter::EndDocument() {
  // A page break at the very end starts no page of its own.
  while (pages_.size() > 1 && pages_.back().empty()) pages_.pop_back();
  const std::optional<QString> output = ChooseOutput();
  // An empty path is the user's cancel; nothing is rendered, and the gathered pages are dropped.
  if (output && output->isEmpty()) {
    Reset();
    return PrintEnd::Cancelled;
  }
  // Reset follows on every path, so the lines of a failed or cancelled document never reach the
  // next one.
  PrintOutcome result = Render(output);
  Reset();
  return result;
}

PrintOutcome QtPrinter::Render(const std::optional<QString>& pdfPath) {
  if (!pdfPath) {
    QPrinter printer(DefaultPrinter(choice_), QPrinter::HighResolution);
    printer.setDocName("Vellanor");
    QPainter painter;
    if (!painter.begin(&printer)) {
      return Failure(QtText("Printout", "The printer could not be started."));
    }
    return Paint(printer, painter);
  }
  // A PDF file is written whole or not at all. QPrinter writes only to a file name of its
  // own, so the file is written by QPdfWriter instead, on the page and at the resolution a
  // PDF printer has: the printout looks the same.
  const auto failed = [path = ToStdString(*pdfPath)](const std::string& why) {
    return Failure(
        Substitute(QtText("Printout", "The file %1 could not be written: %2."), {path, why}));
  };
  QtSaveFile file(*pdfPath);
  if (Result<void> opened = file.Open(); !opened.ok()) return failed(opened.error());
  QPrinter pdfPrinter(QPrinter::HighResolution);
  pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
  QPdfWriter writer(&file);
  writer.setPageLayout(pdfPrinter.pageLayout());
  writer.setResolution(pdfPrinter.resolution());
  writer.setTitle(QStringLiteral("Vellanor"));
  writer.setCreator(QStringLiteral("Vellanor"));
  QPainter painter;
  if (!painter.begin(&writer)) {
    file.Discard();
    return failed(QtText("Files", "the PDF could not be started"));
  }
  PrintOutcome painted = Paint(writer, painter);
  // When the painting failed because a write to the file failed, Commit below removes the file and
  // names the write's cause instead of the painter's vaguer text.
  if (!painted.ok() && !file.WriteFailed()) {
    file.Discard();
    return painted;
  }
  if (Result<void> committed = file.Commit(); !committed.ok()) {
    return failed(committed.error());
  }
  return painted;
}

PrintOutcome QtPrinter::Paint(QPagedPaintDevice& device, QPainter& painter) {
  const QFont font = ToQFont(font_);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(font, &device);
  // Column c starts at x = (c - 1) times the width of 'M': with 'M' 60 device pixels wide, column
  // 5 starts at 240.
  const double characterWidth = metrics.horizontalAdvance(QLatin1Char('M'));
  const double lineHeight = metrics.lineSpacing();
  const double pageHeight = device.height();

  // The first sheet is already open once the painter has begun; newPage comes only before each
  // later page.
  bool firstPage = true;
  for (const Page& page : pages_) {
    if (!firstPage && !device.newPage()) {
      return Failure(QtText("Printout", "The printer could not start a new page."));
    }
    firstPage = false;
    double top = 0;
    for (const Line& line : page) {
      // A page that runs over continues on the next sheet.
      if (top + lineHeight > pageHeight && top > 0) {
        if (!device.newPage()) {
          return Failure(QtText("Printout", "The printer could not start a new page."));
        }
        top = 0;
      }
      for (const Piece& piece : line) {
        // Text is placed by its baseline, one ascent below the line's top.
        painter.drawText(QPointF((piece.column - 1) * characterWidth, top + metrics.ascent()),
                         piece.text);
      }
      top += lineHeight;
    }
  }
  if (!painter.end()) return Failure(QtText("Printout", "The printout could not be finished."));
  return PrintEnd::Written;
}

}  // namespace vel
