// SPDX-License-Identifier: GPL-3.0-or-later
// The program's timer on a QTimer. An interval of 0 keeps it from ticking.
#pragma once

#include <QPointer>
#include <QTimer>

#include "platform/forms.h"

namespace vel {

class QtTimer : public Timer {
 public:
  QtTimer(QObject* owner, const QString& objectName);
  void SetInterval(int milliseconds) override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }
  void SetOneShot(bool oneShot) override;

 private:
  void Apply();
  void Ticked();

  QPointer<QTimer> timer_;  // a child of its owner, which may end it first
  bool enabled_ = false;
  // The context of the timer's connection: it ends with this wrapper, and the connection with it.
  QObject connections_;
};

}  // namespace vel
