// SPDX-License-Identifier: GPL-3.0-or-later
// The printer the program holds. It keeps what is set before the first line (the font, a PDF
// file) and loads the printing module, and Qt Print Support with it, when a document is first
// printed. Without the module, every document fails with a message that names it; nothing else
// of the program needs it.
#pragma once

#include <QPluginLoader>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/qt/qt_printing.h"

namespace vel {

class QtPrintLoader : public QtPrinting {
 public:
  // modulePath empty: the module beside the executable or, installed, in its library folder.
  QtPrintLoader(std::function<QString()> askPdfPath, PrinterChoice choice,
                QString modulePath = QString());

  void SetFont(const FontSpec& font) override;
  void PrintLine(const std::string& text, int column, bool endLine = true) override;
  void NewPage() override;
  PrintOutcome EndDocument() override;
  void SetPdfOutput(const QString& path) override;

 private:
  // The module's printer, loaded on the first call that finds the module whole; null while it
  // cannot be loaded, with the reason in problem_.
  QtPrinting* Loaded();
  // Loads the module at path and makes its printer; the reason when it cannot.
  std::optional<std::string> Load(const QString& path);

  std::function<QString()> askPdfPath_;
  PrinterChoice choice_;
  QString modulePath_;
  std::optional<FontSpec> font_;
  std::optional<QString> pdfOutput_;
  // The loader of the module that made printer_; never unloaded, the printer's code lives in
  // it. Each failed try has a loader of its own, so that the next one reads the file afresh.
  std::unique_ptr<QPluginLoader> module_;
  std::unique_ptr<QtPrinting> printer_;
  std::string problem_;
};

}  // namespace vel
