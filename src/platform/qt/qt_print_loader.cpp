// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_print_loader.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/qt/qt_convert.h"

namespace vel {
namespace {

// Beside the executable in the build tree (and in any portable copy), in lib/vellanor when
// installed, found from the executable's own folder as the data files are.
QString DefaultModulePath() {
  const QString folder = QCoreApplication::applicationDirPath() + '/';
  QString beside = folder + kPrintingModuleName;
  if (QFileInfo::exists(beside)) return beside;
  return folder + VELLANOR_MODULES_FROM_BINARY + '/' + kPrintingModuleName;
}

}  // namespace

QtPrintLoader::QtPrintLoader(std::function<QString()> askPdfPath, PrinterChoice choice,
                             QString modulePath)
    : askPdfPath_(std::move(askPdfPath)), choice_(choice), modulePath_(std::move(modulePath)) {}

QtPrinting* QtPrintLoader::Loaded() {
  if (tried_) return printer_.get();
  tried_ = true;
  module_.setFileName(modulePath_.isEmpty() ? DefaultModulePath() : modulePath_);
  const auto create = reinterpret_cast<CreatePrinting>(module_.resolve(kCreatePrintingName));
  if (create == nullptr) return nullptr;
  printer_.reset(create(askPdfPath_, choice_));
  if (font_) printer_->SetFont(*font_);
  if (pdfOutput_) printer_->SetPdfOutput(*pdfOutput_);
  return printer_.get();
}

void QtPrintLoader::SetFont(const FontSpec& font) {
  font_ = font;
  if (printer_) printer_->SetFont(font);
}

void QtPrintLoader::SetPdfOutput(const QString& path) {
  pdfOutput_ = path;
  if (printer_) printer_->SetPdfOutput(path);
}

void QtPrintLoader::PrintLine(const std::string& text, int column, bool endLine) {
  if (QtPrinting* printer = Loaded()) printer->PrintLine(text, column, endLine);
}

void QtPrintLoader::NewPage() {
  if (QtPrinting* printer = Loaded()) printer->NewPage();
}

PrintOutcome QtPrintLoader::EndDocument() {
  if (QtPrinting* printer = Loaded()) return printer->EndDocument();
  return PrintOutcome::Failed("Printing is not available: " + ToStdString(module_.errorString()));
}

}  // namespace vel
