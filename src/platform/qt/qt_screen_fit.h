// SPDX-License-Identifier: GPL-3.0-or-later
// A window of its designed size where the screen it opens on has room for it, and otherwise as
// large as the screen's free area allows with room left for the window manager's frame, centred
// in that area. For windows whose own layout arranges their parts (the help viewer, the file
// dialogs); a window that must keep its proportions scales itself instead (QtDialog).
#pragma once

#include <QSize>

class QWidget;

namespace vel {

// Sizes and places a top-level window before it is shown. The screen is the window's own, else
// its parent's, else the primary screen.
void FitToScreen(QWidget& window, QSize designed);

}  // namespace vel
