// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets up for the whole process, once, at application start and before its
// first window: the faces its fonts map to (qt_fonts.h), the roles screen readers know its plain
// widgets by (qt_accessible_role.h) and how its diagnostics are said (qt_log.h). Called by main
// for the window and for the command line's pictures, and by every test program and benchmark
// that makes a QApplication of its own; nothing else changes process-wide state.
#pragma once

#include "platform/qt/qt_accessible_role.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_log.h"

namespace vel {

inline void PrepareQtProcess() {
  InstallFontSubstitutions();
  InstallAccessibleRoles();
  SayDiagnosticsOnStandardError();
}

}  // namespace vel
