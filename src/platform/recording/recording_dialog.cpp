// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recording/recording_dialog.h"

namespace vel {

// The search is linear and returns the first part added under that name. Names are not checked
// when parts are added.
const RecordingDialog::Part* RecordingDialog::FindPart(const std::string& name) const {
  for (const Part& part : parts_) {
    if (part.name == name) return &part;
  }
  return nullptr;
}

// Only a shown dialog takes clicks. A part of another kind with the same name is skipped, and the
// dialog stays shown after the handler runs.
bool RecordingDialog::ClickButton(const std::string& name) {
  if (!visible_) return false;
  for (const Part& part : parts_) {
    if (part.kind == "button" && part.name == name) {
      CallHandler(part.onClick);
      return true;
    }
  }
  return false;
}

// Only the corner moves; the width and height in place_ are kept.
void RecordingDialog::MoveTo(double left, double top) {
  place_.left = left;
  place_.top = top;
}

void RecordingDialog::AddPicture(const std::string& name, const Place& placeTwips,
                                 const std::string& path, const std::string& accessibleName) {
  parts_.push_back(Part{"picture", name, placeTwips, path, FontSpec{}, nullptr, accessibleName});
}

void RecordingDialog::AddPanel(const std::string& name, const Place& placeTwips,
                               const std::string& text, const FontSpec& font) {
  parts_.push_back(Part{"panel", name, placeTwips, text, font, nullptr, ""});
}

void RecordingDialog::AddButton(const std::string& name, const Place& placeTwips,
                                const std::string& caption, const FontSpec& font, Handler onClick) {
  parts_.push_back(Part{"button", name, placeTwips, caption, font, std::move(onClick), ""});
}

// Each call is counted, even when the dialog is already shown. The call also makes the dialog
// modal, which RecordingForms::ModalShown reads to block the main window.
void RecordingDialog::ShowModal() {
  ++showCount;
  visible_ = true;
  modal = true;
}

// showCount is left alone, so it keeps counting every ShowModal call.
void RecordingDialog::Dismiss() {
  visible_ = false;
  modal = false;
}

}  // namespace vel
