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
#include "platform/qt/qt_text.h"
#include "platform/translator.h"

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

// One line on standard error: the text's line breaks become one space each run of them.
void SayOnStandardError(const std::string& text) {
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

}  // namespace

QtForms::QtForms(QApplication& application, PrinterChoice printers, const ProgramEnding& ending)
    : application_(application), ending_(ending), window_(std::make_unique<QtMainWindow>()) {
  printer_ = std::make_unique<QtPrintLoader>(
      [this] {
        return AskSaveFileName(window_.get(),
                               QCoreApplication::translate("Printout", "Save the printout as PDF"),
                               QDir::home().filePath("vellanor.pdf"),
                               QCoreApplication::translate("Printout", "PDF files (*.pdf)"));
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
  const bool said = buttons != MessageButtons::OkCancel && icon != MessageIcon::Information;
  // A Retry box's last paragraph asks what to do, and holds only while the box is up: the line
  // says what is wrong, and then whether a box asks.
  const bool retry = buttons == MessageButtons::RetryCancel;
  const std::size_t question = retry ? text.rfind("\r\n\r\n") : std::string::npos;
  const std::string statement = question == std::string::npos ? text : text.substr(0, question);
  // The program is ending by a signal (a logout, a kill): nobody may be there to answer.
  if (ending_.Requested()) {
    if (said) {
      SayOnStandardError(
          retry ? Substitute(QtText("Messages",
                                    "%1 Vellanor is ending, so no box asks whether to try again."),
                             {statement})
                : statement);
    }
    return MessageResult::Ended;
  }
  if (said) {
    SayOnStandardError(question == std::string::npos
                           ? text
                           : Substitute(QtText("Messages", "%1 A box asks what to do: %2"),
                                        {statement, text.substr(question + 4)}));
  }
  QMessageBox::StandardButtons shown = QMessageBox::Ok;
  if (buttons == MessageButtons::OkCancel) shown = QMessageBox::Ok | QMessageBox::Cancel;
  if (retry) shown = QMessageBox::Retry | QMessageBox::Cancel;
  QMessageBox box(ToQtIcon(icon), ToQString(title), ToQString(text), shown, window_.get());
  QAbstractButton* ok = box.button(QMessageBox::Ok);
  // Every button of the program's has its Alt key; Qt's own Retry has none. Cancel stays on
  // Escape, as the box's reject button.
  if (retry)
    box.button(QMessageBox::Retry)->setText(QCoreApplication::translate("Messages", "&Retry"));
  if (buttons == MessageButtons::TakeOverQuit) {
    box.setStandardButtons(QMessageBox::NoButton);
    ok = box.addButton(QCoreApplication::translate("Messages", "&Take Over"),
                       QMessageBox::AcceptRole);
    ok->setObjectName("takeOverButton");
    box.setDefaultButton(
        box.addButton(QCoreApplication::translate("Messages", "&Quit"), QMessageBox::RejectRole));
  }
  box.exec();
  // Closing the box any other way than with OK (Take Over) or Retry counts as Cancel. A box that
  // a signal closed (as by Escape: its Cancel counts as clicked) was answered by nobody.
  const QAbstractButton* clicked = box.clickedButton();
  const bool retried = retry && clicked != nullptr && clicked == box.button(QMessageBox::Retry);
  if (ending_.Requested() && !retried) {
    // The line said that a box asks; it no longer does.
    if (said && retry) {
      SayOnStandardError(QtText(
          "Messages", "The box that asked whether to try again was closed: Vellanor is ending."));
    }
    return MessageResult::Ended;
  }
  if (retried) return MessageResult::Retry;
  if (clicked == nullptr) return MessageResult::Cancel;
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

const Translator& QtForms::Texts() {
  if (!texts_) texts_ = std::make_unique<QtTranslator>(files_.ApplicationFolder());
  return *texts_;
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
