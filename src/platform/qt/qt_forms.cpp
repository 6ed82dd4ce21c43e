// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <cstdio>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_help_viewer.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_print_loader.h"
#include "platform/qt/qt_termination.h"

namespace vel {
namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::Information:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QtForms::QtForms(QApplication& application, PrinterChoice printers)
    : application_(application), window_(std::make_unique<QtMainWindow>()) {
  printer_ = std::make_unique<QtPrintLoader>(
      [this] {
        return AskSaveFileName(window_.get(), "Save the printout as PDF",
                               QDir::home().filePath("vellanor.pdf"), "PDF files (*.pdf)");
      },
      printers);
}

QtForms::~QtForms() = default;

int QtForms::Run() {
  window_->show();
  if (quitRequested_) return 0;
  return application_.exec();
}

void QtForms::SetPdfOutputForTests(const std::string& path) {
  printer_->SetPdfOutput(ToQString(path));
}

Window& QtForms::MainWindow() {
  return *window_;
}

MessageResult QtForms::ShowMessage(const std::string& text, MessageButtons buttons,
                                   MessageIcon icon, const std::string& title) {
  // Warnings and errors (not questions) also go to standard error, as one line, for a terminal or
  // the session's log: a box on a screen nobody looks at is not the only trace of a lost save.
  if (buttons != MessageButtons::OkCancel && icon != MessageIcon::Information) {
    // The box's line breaks become one space each run of them.
    std::string line;
    for (const char c : text) {
      const bool lineBreak = c == '\r' || c == '\n';
      if (!lineBreak) {
        line += c;
      } else if (!line.empty() && line.back() != ' ') {
        line += ' ';
      }
    }
    std::fprintf(stderr, "vellanor: %s\n", line.c_str());
    std::fflush(stderr);
  }
  // The program is ending by a signal (a logout, a kill): nobody may be there to answer.
  if (TerminationRequested()) return MessageResult::Ended;
  QMessageBox::StandardButtons shown = QMessageBox::Ok;
  if (buttons == MessageButtons::OkCancel) shown = QMessageBox::Ok | QMessageBox::Cancel;
  if (buttons == MessageButtons::RetryCancel) shown = QMessageBox::Retry | QMessageBox::Cancel;
  QMessageBox box(ToQtIcon(icon), ToQString(title), ToQString(text), shown, window_.get());
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  if (buttons == MessageButtons::TakeOverQuit) {
    box.setStandardButtons(QMessageBox::NoButton);
    ok = box.addButton(QObject::tr("&Take Over"), QMessageBox::AcceptRole);
    ok->setObjectName("takeOverButton");
    box.setDefaultButton(box.addButton(QObject::tr("&Quit"), QMessageBox::RejectRole));
  }
  box.exec();
  // Closing the box any other way than with OK (Take Over) or Retry counts as Cancel.
  const QAbstractButton* clicked = box.clickedButton();
  if (clicked == nullptr)
    return TerminationRequested() ? MessageResult::Ended : MessageResult::Cancel;
  if (buttons == MessageButtons::RetryCancel && clicked == box.button(QMessageBox::Retry)) {
    return MessageResult::Retry;
  }
  return clicked == ok ? MessageResult::Ok : MessageResult::Cancel;
}

void QtForms::Note(const std::string& text) {
  std::fprintf(stderr, "vellanor: %s\n", text.c_str());
  std::fflush(stderr);
}

CalendarDate QtForms::Today() {
  const QDate today = QDate::currentDate();
  return CalendarDate{static_cast<std::int16_t>(today.month()),
                      static_cast<std::int16_t>(today.day()),
                      static_cast<std::int16_t>(today.year())};
}

void QtForms::Quit() {
  // Before the loop runs, quit() would be lost; Run() then returns at once instead.
  quitRequested_ = true;
  window_->hide();
  QCoreApplication::quit();
}

void QtForms::SetApplicationFolderForTests(const std::string& folder) {
  files_.SetApplicationFolder(folder);
}

Printer& QtForms::GetPrinter() {
  return *printer_;
}

bool QtForms::ShowHelp(const std::string& path) {
  if (!helpViewer_) helpViewer_ = std::make_unique<QtHelpViewer>();
  return helpViewer_->ShowPage(ToQString(path));
}

bool QtForms::OpenUrl(const std::string& url) {
  return QDesktopServices::openUrl(QUrl(ToQString(url)));
}

Dialog& QtForms::CreateDialog(const std::string& name) {
  // Owned by the main window, its Qt parent, and gone with it: one owner, whatever the order
  // in which this object's members go.
  return *new QtDialog(name, window_.get());
}

}  // namespace vel
