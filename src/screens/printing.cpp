// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/printing.h"

namespace vel {

bool ConfirmPrinter(Forms& forms) {
  const MessageResult answer =
      forms.ShowMessage("Make sure printer is on-line and ready.", MessageButtons::OkCancel,
                        MessageIcon::Exclamation, "Print");
  return answer == MessageResult::Ok;
}

void ReportPrintOutcome(Forms& forms, const PrintOutcome& outcome) {
  if (outcome.ok()) return;
  forms.ShowMessage("The printout could not be completed: " + outcome.error(), MessageButtons::Ok,
                    MessageIcon::Critical, "Print");
}

}  // namespace vel
