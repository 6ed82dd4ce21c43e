// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services on Qt 6 Widgets: the main window and the process-wide
// services (messages, date, files, printer, help, web link).
#pragma once

#include <memory>
#include <vector>

#include "platform/forms.h"
#include "platform/qt/qt_file_access.h"
#include "platform/qt/qt_preferences.h"
#include "platform/qt/qt_printing.h"
#include "platform/qt/qt_termination.h"
#include "platform/qt/qt_translator.h"

class QApplication;

namespace vel {

class QtMainWindow;
class QtPrintLoader;
class QtHelpViewer;
class QtDialog;

class QtForms : public Forms {
 public:
  // printers tells where printouts go: the desktop's default printer unless given. While ending
  // says the program is ending, no box is shown: what it would say goes to standard error only.
  explicit QtForms(QApplication& application,
                   PrinterChoice printers = PrinterChoice::DesktopDefault,
                   const ProgramEnding& ending = ProcessEnding());
  ~QtForms() override;

  // Shows the main window and runs the event loop; gives its exit code.
  int Run();
  // The next printed documents go to this PDF file without asking for a file name.
  void SetPdfOutputForTests(const std::string& path);
  // Data files and a portable bio.ini are looked for in this folder instead of the executable's.
  // (The user's configuration folder follows XDG_CONFIG_HOME.)
  void SetApplicationFolderForTests(const std::string& folder);

  Window& MainWindow() override;
  QtMainWindow& MainWindowWidget() { return *window_; }
  MessageResult ShowMessage(const std::string& text, MessageButtons buttons, MessageIcon icon,
                            const std::string& title) override;
  void Note(const std::string& text) override;
  CalendarDate Today() override;
  void Quit() override;

  QtFileAccess& Files() override { return files_; }
  Preferences& GetPreferences() override { return preferences_; }
  // Loaded when first asked for, from the data folder as it is then.
  const Translator& Texts() override;

  Printer& GetPrinter() override;
  bool ShowHelp(const std::string& path) override;
  bool OpenUrl(const std::string& url) override;

  Dialog& CreateDialog(const std::string& name) override;

 private:
  QApplication& application_;
  const ProgramEnding& ending_;
  std::unique_ptr<QtMainWindow> window_;
  std::unique_ptr<QtPrintLoader> printer_;
  std::unique_ptr<QtHelpViewer> helpViewer_;
  bool quitRequested_ = false;
  QtFileAccess files_;
  QtPreferences preferences_;
  std::unique_ptr<QtTranslator> texts_;
};

}  // namespace vel
