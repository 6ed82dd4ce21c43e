// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_accessible_role.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace vel {
namespace {

// The dynamic property through which SetAccessibleRole hands a widget's role to the factory below.
const char* const kRoleProperty = "vellanorAccessibleRole";

// Answers only for widgets given a role; nullptr lets Qt make its usual interface.
QAccessibleInterface* WithGivenRole(const QString& /*className*/, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  const QVariant role = object->property(kRoleProperty);
  if (!role.isValid()) return nullptr;
  // The role was stored as an int, so it is cast back here.
  return new QAccessibleWidget(static_cast<QWidget*>(object),
                               static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void InstallAccessibleRoles() {
  QAccessible::installFactory(WithGivenRole);
}

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
  // Stored as an int so the factory can read it back with toInt.
  widget.setProperty(kRoleProperty, static_cast<int>(role));
}

}  // namespace vel
