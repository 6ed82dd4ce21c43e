// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_announcement.h"

#include <QAccessible>
#include <QWidget>

#include "platform/qt/qt_accessible_role.h"

namespace vel {

QtAnnouncement::QtAnnouncement(QWidget& parent) : QObject(&parent) {
  for (QWidget*& notification : notifications_) {
    notification = new QWidget(&parent);
    SetAccessibleRole(*notification, QAccessible::Notification);
    notification->setObjectName("earlier_announcement");
    // One pixel that paints nothing and takes neither clicks nor the focus.
    notification->setGeometry(0, 0, 1, 1);
    notification->setAttribute(Qt::WA_TransparentForMouseEvents);
    notification->setFocusPolicy(Qt::NoFocus);
    notification->hide();
  }
}

void QtAnnouncement::Say(const QString& text) {
  notifications_[last_]->setObjectName("earlier_announcement");
  last_ = (last_ + 1) % notifications_.size();
  QWidget& notification = *notifications_[last_];
  notification.setObjectName("announcement");
  if (notification.isHidden()) {
    notification.setAccessibleName(text);
    notification.show();
    return;
  }
  // What hiding and showing the widget would tell screen readers.
  QAccessibleEvent gone(&notification, QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&gone);
  notification.setAccessibleName(text);
  QAccessibleEvent appeared(&notification, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&appeared);
}

}  // namespace vel
