// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recording/recording_forms.h"

namespace vel {

// Pages skips Font entries; they only show in the log.
void RecordingPrinter::SetFont(const FontSpec& f) {
  font = f;
  log.push_back("Font " + f.name + " " + FormatNumber(f.points));
}

// "Line" ends the row, while "Open" leaves it open so later text joins the same printed line.
void RecordingPrinter::PrintLine(const std::string& text, int column, bool endLine) {
  log.push_back((endLine ? "Line " : "Open ") + std::to_string(column) + " " + text);
}

void RecordingPrinter::NewPage() {
  log.emplace_back("NewPage");
}

PrintOutcome RecordingPrinter::EndDocument() {
  log.emplace_back("EndDocument");
  return endResult;
}

// The pages are rebuilt by replaying the log, starting with one page so that text before any
// NewPage has a place to go.
std::vector<std::vector<std::string>> RecordingPrinter::Pages() const {
  std::vector<std::vector<std::string>> pages(1);
  std::string open;
  for (const std::string& entry : log) {
    if (entry == "NewPage") {
      pages.emplace_back();
      continue;
    }
    const bool line = entry.rfind("Line ", 0) == 0;
    if (!line && entry.rfind("Open ", 0) != 0) continue;
    // The column is read from after the five-letter prefix up to the next blank. The text is
    // everything after that blank, blanks included.
    const std::size_t space = entry.find(' ', 5);
    const int column = std::stoi(entry.substr(5, space - 5));
    std::string text = entry.substr(space + 1);
    if (static_cast<int>(open.size()) < column - 1)
      open.resize(static_cast<std::size_t>(column - 1), ' ');
    open += text;
    if (line) {
      pages.back().push_back(open);
      open.clear();
    }
  }
  // An empty page left by a final NewPage is dropped, but the first page is kept even when empty.
  // A row still open at the end is never added.
  if (pages.back().empty() && pages.size() > 1) pages.pop_back();
  return pages;
}

RecordingForms::RecordingForms() {
  // Input to the main window is blocked exactly while a modal dialog is shown.
  window.inputBlocked = [this] { return ModalShown(); };
}

void RecordingForms::ProcessEvents() {
  window.surface.DeliverRepaint();
}

// Every message is recorded. Answers are taken from the front, and once none are left the answer
// is Ok whatever the buttons.
MessageResult RecordingForms::ShowMessage(const std::string& text, MessageButtons buttons,
                                          MessageIcon icon, const std::string& title) {
  messages.push_back(RecordedMessage{text, buttons, icon, title});
  if (answers.empty()) return MessageResult::Ok;
  const MessageResult answer = answers.front();
  answers.pop_front();
  return answer;
}

bool RecordingForms::ShowHelp(const std::string& path) {
  helpShown.push_back(path);
  // The result depends on whether a regular file exists in the in-memory files, with links
  // followed.
  return FileExists(path);
}

bool RecordingForms::OpenUrl(const std::string& url) {
  urlsOpened.push_back(url);
  return urlOpenWorks;
}

Dialog& RecordingForms::CreateDialog(const std::string& name) {
  // Dialogs are held through unique_ptr, so the references handed out stay valid as the vector
  // grows.
  dialogs.push_back(std::make_unique<RecordingDialog>(name));
  return *dialogs.back();
}

// Returns the dialog created first under that name.
RecordingDialog* RecordingForms::FindDialog(const std::string& name) {
  for (const auto& dialog : dialogs) {
    if (dialog->Name() == name) return dialog.get();
  }
  return nullptr;
}

bool RecordingForms::ModalShown() const {
  for (const auto& dialog : dialogs) {
    if (dialog->Shown() && dialog->modal) return true;
  }
  return false;
}

}  // namespace vel
