// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_termination.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <atomic>
#include <csignal>

namespace vel {
namespace {

int signalPipe[2] = {-1, -1};
std::atomic<int> signalsReceived{0};
static_assert(std::atomic<int>::is_always_lock_free, "used inside a signal handler");

// A signal handler may only do async-signal-safe work: the first signal writes one byte, and the
// event loop reads it and closes the window. A later one takes the signal's default action,
// which ends the process as soon as the handler returns.
void OnSignal(int signal) {
  if (signalsReceived.fetch_add(1) > 0) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
    return;
  }
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

// Closes a window that start-up has not shown yet as soon as it is shown, so that a signal
// during start-up ends the run the ordinary way, after start-up.
class CloseWhenShown : public QObject {
 public:
  explicit CloseWhenShown(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* window = static_cast<QWidget*>(watched);
      QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
      deleteLater();
    }
    return false;
  }
};

void CloseOnce(QWidget* window) {
  // A modal box runs its own event loop inside a handler; closed, that handler goes on and
  // the program gets back to where the window can close.
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  if (window == nullptr) return;
  if (window->isVisible()) {
    window->close();
  } else {
    new CloseWhenShown(*window);
  }
}

}  // namespace

void CloseOnTerminationSignals(QWidget& window) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
  QPointer<QWidget> target(&window);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [target, notifier] {
    char byte = 0;
    [[maybe_unused]] const ssize_t got = read(signalPipe[0], &byte, 1);
    notifier->setEnabled(false);
    CloseOnce(target.data());
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace vel
