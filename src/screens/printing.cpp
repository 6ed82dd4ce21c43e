// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/printing.h"

namespace vel {

std::int16_t ConfirmPrinter(App& app) {
  const MessageResult answer =
      app.forms.ShowMessage("Make sure printer is on-line and ready.", MessageButtons::OkCancel,
                            MessageIcon::Exclamation, "Print");
  return answer == MessageResult::Ok ? 1 : 0;
}

void ReportPrintOutcome(App& app, const PrintOutcome& outcome) {
  if (outcome.ok()) return;
  app.forms.ShowMessage("The printout could not be completed: " + outcome.error(),
                        MessageButtons::Ok, MessageIcon::Critical, "Print");
}

}  // namespace vel
