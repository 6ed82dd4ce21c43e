// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of what the main window's surface shows, drawn by the program's own repaint (see
// QtSurface::RepaintOnto) with the controls laid over it: PNG through QImageWriter, SVG through
// QSvgGenerator, PDF through QPdfWriter, each written through QtSaveFile, so that a failure
// leaves no half-written file behind and an existing file as it was.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <string>

#include "platform/picture_format.h"
#include "platform/qt/qt_surface.h"

namespace vel {

// The screen at the given size in pixels.
QImage ScreenImage(QtSurface& surface, QSize size);

// Writes the screen at the given size into path, whole or not at all; gives an empty text or
// what went wrong, naming its cause.
Result<void> WriteScreenPicture(QtSurface& surface, const QString& path, PictureFormat format,
                                QSize size);

}  // namespace vel
