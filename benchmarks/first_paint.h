// SPDX-License-Identifier: GPL-3.0-or-later
// What both start-up children share: at the first paint of any window, print the peak resident
// size ("painted <KiB>") on standard output and end the process at once.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <cstdio>

namespace vel::bench {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      // Queued, so that the paint itself completes and counts.
      QMetaObject::invokeMethod(
          this,
          [] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("painted %ld\n", usage.ru_maxrss);
            std::fflush(stdout);
            _exit(0);
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool reported_ = false;
};

}  // namespace vel::bench
