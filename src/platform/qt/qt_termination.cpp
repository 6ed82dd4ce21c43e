// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_termination.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/qt/qt_log.h"

namespace vel {
namespace {

// Closing a terminal sends SIGHUP twice (kernel and shell, a millisecond apart), and a session
// that stops sends SIGTERM then SIGHUP: signals this close together ask for one ordinary end.
// Only a signal after this long ends the program at once, as one that is stuck.
constexpr long long kBurstNanoseconds = 2'000'000'000;

int signalPipe[2] = {-1, -1};
// When the first termination signal came, on the monotonic clock; 0: none yet.
std::atomic<long long> firstSignalAt{0};
// Saves under way, and a second signal that waits for them to end.
std::atomic<int> deferrals{0};
std::atomic<int> deferredSignal{0};
// The settings lock, removed by a forced end: a path and the lock's open file, written before
// lockPathSet is raised.
char lockPath[PATH_MAX];
int lockDescriptor = -1;
std::atomic<bool> lockPathSet{false};
static_assert(std::atomic<int>::is_always_lock_free, "used inside a signal handler");
static_assert(std::atomic<long long>::is_always_lock_free, "used inside a signal handler");
static_assert(std::atomic<bool>::is_always_lock_free, "used inside a signal handler");

// Set when the program ends without its display: no box is shown from then on.
std::atomic<bool> endingWithoutBoxes{false};

// Async-signal-safe: removes the lock if the file there is still this run's.
void RemoveOwnLock() {
  if (!lockPathSet.exchange(false)) return;
  struct stat held {};
  struct stat there {};
  if (fstat(lockDescriptor, &held) == 0 && lstat(lockPath, &there) == 0 &&
      held.st_ino == there.st_ino && held.st_dev == there.st_dev) {
    ::unlink(lockPath);
  }
}

// Async-signal-safe: removes the lock (if the file there is still this run's) and ends the
// process by the signal's default action.
void EndAtOnce(int signal) {
  RemoveOwnLock();
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

// Never 0 (clock_gettime is async-signal-safe).
long long MonotonicNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec + 1;
}

// A signal handler may only do async-signal-safe work: the first signal writes one byte, and the
// event loop reads it and closes the window. Others of the same burst are that same request. A
// later one ends the process, once no save is under way. errno is the interrupted code's, and
// stays so.
void OnSignal(int signal) {
  const int savedErrno = errno;
  const long long now = MonotonicNow();
  long long first = 0;
  if (firstSignalAt.compare_exchange_strong(first, now)) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
  } else if (now - first >= kBurstNanoseconds) {
    deferredSignal.store(signal);
    // Whoever takes the signal back ends the process: this handler, or the last deferral.
    if (deferrals.load() == 0 && deferredSignal.exchange(0) != 0) EndAtOnce(signal);
  }
  errno = savedErrno;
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
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
    qCWarning(lcSignals,
              "termination signals cannot be caught (%s); logging out or kill will end Vellanor "
              "without saving its settings",
              std::strerror(errno));
    return;
  }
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
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    // A hang-up or an interrupt that whoever started the program chose to ignore (nohup, a job
    // started in the background by a script) stays ignored, as every program keeps it.
    struct sigaction inherited {};
    if (signal != SIGTERM && sigaction(signal, nullptr, &inherited) == 0 &&
        inherited.sa_handler == SIG_IGN) {
      continue;
    }
    sigaction(signal, &action, nullptr);
  }
}

const ProgramEnding& ProcessEnding() {
  // The signal handlers and EndWithoutBoxes can reach only the process's flags.
  class FromTheFlags : public ProgramEnding {
   public:
    bool Requested() const override {
      return firstSignalAt.load() != 0 || endingWithoutBoxes.load();
    }
  };
  static const FromTheFlags ending;
  return ending;
}

void EndWithoutBoxes() {
  endingWithoutBoxes.store(true);
}

void RemoveLockNow() {
  RemoveOwnLock();
}

TerminationDeferred::TerminationDeferred() {
  deferrals.fetch_add(1);
}

TerminationDeferred::~TerminationDeferred() {
  if (deferrals.fetch_sub(1) != 1) return;
  if (const int signal = deferredSignal.exchange(0); signal != 0) EndAtOnce(signal);
}

void RemoveAtForcedEnd(const std::string& path, int descriptor) {
  lockPathSet.store(false);
  if (path.empty() || path.size() >= sizeof lockPath) return;
  std::memcpy(lockPath, path.c_str(), path.size() + 1);
  lockDescriptor = descriptor;
  lockPathSet.store(true);
}

}  // namespace vel
