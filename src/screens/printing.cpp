// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/printing.h"

namespace vel {

bool ConfirmPrinter(Forms& forms) {
  const Translator& texts = forms.Texts();
  //: Asked before each printout, with OK and Cancel.
  const MessageResult answer = forms.ShowMessage(
      texts.Translate("Printing", "Make sure printer is on-line and ready."),
      MessageButtons::OkCancel, MessageIcon::Exclamation, texts.Translate("Printing", "Print"));
  return answer == MessageResult::Ok;
}

void ReportPrintOutcome(App& app, const PrintOutcome& outcome) {
  if (outcome.ok()) return;
  const Translator& texts = app.forms.Texts();
  //: %1 says why, as the printing system gives it.
  app.forms.ShowMessage(
      Substitute(texts.Translate("Printing", "The printout could not be completed: %1"),
                 {outcome.error()}),
      MessageButtons::Ok, MessageIcon::Critical, texts.Translate("Printing", "Print"));
}

}  // namespace vel
