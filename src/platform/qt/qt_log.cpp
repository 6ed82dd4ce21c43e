// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_log.h"

#include <cstdio>
#include <cstring>

namespace vel {

Q_LOGGING_CATEGORY(lcSettings, "vellanor.settings")
Q_LOGGING_CATEGORY(lcSignals, "vellanor.signals")

namespace {

// The handler Qt had before this one; messages of other categories are passed on to it.
QtMessageHandler handlerBefore = nullptr;

void SayOursPlainly(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Only categories whose names begin with "vellanor." (the nine bytes compared) are printed here,
  // as one plain line with the program's prefix.
  if (context.category != nullptr && std::strncmp(context.category, "vellanor.", 9) == 0) {
    std::fprintf(stderr, "vellanor: %s\n", qPrintable(message));
    std::fflush(stderr);
    return;
  }
  if (handlerBefore != nullptr) handlerBefore(type, context, message);
}

}  // namespace

void SayDiagnosticsOnStandardError() {
  // Keeps the handler it replaces.
  handlerBefore = qInstallMessageHandler(SayOursPlainly);
}

}  // namespace vel
