// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_display_loss.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <utility>

#include "platform/qt/qt_termination.h"

namespace vel {
namespace {

// What the xcb and Wayland plugins say just before they end the process.
constexpr const char* kLostConnection[] = {
    "The X11 connection broke",
    "The Wayland connection broke",
    "The Wayland connection experienced a fatal error",
};

// The callback sits in a function-local static, so it is constructed on first use and exists
// whenever the handler reads it.
std::function<bool()>& EndRun() {
  static std::function<bool()> endRun;
  return endRun;
}

// The handler Qt had before OnMessage was installed. Messages that do not report a lost connection
// go on to it, or are dropped when there was none.
QtMessageHandler previousHandler = nullptr;
std::atomic<bool> lost{false};

bool SaysConnectionLost(const QString& message) {
  for (const char* text : kLostConnection) {
    if (message.contains(QLatin1String(text))) return true;
  }
  return false;
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!SaysConnectionLost(message)) {
    if (previousHandler != nullptr) previousHandler(type, context, message);
    return;
  }
  // exchange returns the old value, so only the first lost-connection message, from any thread,
  // saves and exits. Later ones return without passing the message on.
  if (lost.exchange(true)) return;
  EndWithoutBoxes();
  // With no callback set, the run counts as not saved and the second text is printed.
  const bool saved = EndRun() ? EndRun()() : false;
  const QString said =
      saved ? QCoreApplication::translate("Messages",
                                          "the connection to the display was lost (%1); Vellanor "
                                          "ended, and the settings were saved")
            : QCoreApplication::translate("Messages",
                                          "the connection to the display was lost (%1); Vellanor "
                                          "ended, and the settings of this run were not saved");
  std::fprintf(stderr, "vellanor: %s\n", qPrintable(said.arg(message)));
  std::fflush(stderr);
  // _exit ends the process at once and runs no atexit handlers or static destructors.
  _exit(1);
}

}  // namespace

void EndRunWhenDisplayIsLost(std::function<bool()> endRun) {
  EndRun() = std::move(endRun);
  previousHandler = qInstallMessageHandler(OnMessage);
}

}  // namespace vel
