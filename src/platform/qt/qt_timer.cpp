// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_timer.h"

namespace vel {

QtTimer::QtTimer(QObject* owner, const QString& objectName) : timer_(new QTimer(owner)) {
  timer_->setObjectName(objectName);
  QObject::connect(timer_, &QTimer::timeout, &connections_, [this] { CallHandler(onTick); });
}

void QtTimer::SetInterval(int milliseconds) {
  if (timer_ == nullptr) return;
  timer_->setInterval(milliseconds);
  Apply();
}

void QtTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Apply();
}

void QtTimer::Apply() {
  // Enabling restarts the count, as does a new interval while running.
  if (timer_ == nullptr) return;
  if (enabled_ && timer_->interval() > 0) {
    timer_->start();
  } else {
    timer_->stop();
  }
}

}  // namespace vel
