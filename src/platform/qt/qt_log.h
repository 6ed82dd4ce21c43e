// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own diagnostics on Qt: what went wrong on the way that the user may want to know
// (a lock that could not be removed, signals that cannot be caught), each in a logging category
// of its subject, so QT_LOGGING_RULES can silence them ("vellanor.settings.warning=false").
#pragma once

#include <QLoggingCategory>

namespace vel {

Q_DECLARE_LOGGING_CATEGORY(lcSettings)  // vellanor.settings: the settings file and its lock
Q_DECLARE_LOGGING_CATEGORY(lcSignals)   // vellanor.signals: ending the program from outside

// Says each message of the program's categories on standard error as the one line users know,
// "vellanor: <message>", whatever QT_MESSAGE_PATTERN or the session's log say; every other
// message goes on to the handler that was there before. Once, at application start.
void SayDiagnosticsOnStandardError();

}  // namespace vel
