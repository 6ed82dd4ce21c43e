// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_announcement.h"

#include <QAccessible>

#include "platform/qt/qt_accessible_role.h"

namespace vel {

QtAnnouncement::QtAnnouncement(QWidget& parent) : QWidget(&parent) {
  SetAccessibleRole(*this, QAccessible::Notification);
  setObjectName("announcement");
  // One pixel that paints nothing and takes neither clicks nor the focus.
  setGeometry(0, 0, 1, 1);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void QtAnnouncement::Say(const QString& text) {
  if (isHidden()) {
    setAccessibleName(text);
    show();
    return;
  }
  // What hiding and showing the widget would tell screen readers.
  QAccessibleEvent gone(this, QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&gone);
  setAccessibleName(text);
  QAccessibleEvent appeared(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&appeared);
}

}  // namespace vel
