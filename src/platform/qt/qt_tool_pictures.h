// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the four toolbar buttons, drawn at run time so that they are sharp at any
// size and pixel ratio: "calendar", "chart", "info" and "help".
#pragma once

#include <QIcon>
#include <QString>

namespace vel {

QIcon ToolPictureIcon(const QString& picture);

}  // namespace vel
