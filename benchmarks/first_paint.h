// SPDX-License-Identifier: GPL-3.0-or-later
// What both start-up children share: at the first paint of any window, print the peak resident
// size ("painted <KiB>") on standard output and end the process: at once, or (Vellanor) by
// leaving its event loop, so that it ends as the program does and leaves no lock of its settings
// behind for the next run to take over. The time is taken at the printed line either way.
// Under callgrind, the count of instructions stops there too, for both programs alike: what
// Vellanor does to end in order is not start-up.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <cstdio>

#include "instruction_count.h"

namespace vel::bench {

class FirstPaint : public QObject {
 public:
  enum class End { AtOnce, LeavingTheEventLoop };
  explicit FirstPaint(End end = End::AtOnce) : end_(end) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      // Queued, so that the paint itself completes and counts.
      QMetaObject::invokeMethod(
          this,
          [this] {
            StopCountingInstructions();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("painted %ld\n", usage.ru_maxrss);
            std::fflush(stdout);
            if (end_ == End::AtOnce) _exit(0);
            QCoreApplication::exit(0);
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  End end_;
  bool reported_ = false;
};

}  // namespace vel::bench
