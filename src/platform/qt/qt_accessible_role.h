// SPDX-License-Identifier: GPL-3.0-or-later
// The role screen readers know a plain widget by, where Qt would present it as a bare pane: the
// toolbar panel is a tool bar, the announcement a notification.
#pragma once

#include <QAccessible>

class QWidget;

namespace vel {

// Lets the roles given below take effect: Qt asks the program's accessibility factory for each
// widget. Once, at application start (PrepareQtProcess).
void InstallAccessibleRoles();

// Must be given before Qt is first asked about the widget (in its constructor): Qt keeps the
// accessibility interface it made first.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

}  // namespace vel
