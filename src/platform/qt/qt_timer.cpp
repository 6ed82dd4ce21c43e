// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_timer.h"

namespace vel {

QtTimer::QtTimer(QObject* owner, const QString& objectName) : timer_(new QTimer(owner)) {
  timer_->setObjectName(objectName);
  // A coarse timer may tick up to a twentieth of its interval early; a pause that must last
  // its interval needs the precise kind, which never ticks before it.
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, &connections_, [this] { Ticked(); });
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

void QtTimer::SetOneShot(bool oneShot) {
  if (timer_ == nullptr) return;
  timer_->setSingleShot(oneShot);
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

void QtTimer::Ticked() {
  // Spent before the handler runs, so that the handler may enable it for the next tick.
  if (timer_ != nullptr && timer_->isSingleShot()) enabled_ = false;
  CallHandler(onTick);
}

}  // namespace vel
