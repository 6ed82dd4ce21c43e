// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vel {
namespace {

const char* const kObjectName = "announcement";

QAccessibleInterface* NotificationFor(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType() || object->objectName() != kObjectName) {
    return nullptr;
  }
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

QtAnnouncement::QtAnnouncement(QWidget& parent) : QWidget(&parent) {
  // Before Qt is first asked what this widget is.
  static const bool installed = [] {
    QAccessible::installFactory(NotificationFor);
    return true;
  }();
  static_cast<void>(installed);
  setObjectName(kObjectName);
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
