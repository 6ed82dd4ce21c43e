// SPDX-License-Identifier: GPL-3.0-or-later
// What a widget looks like in its window now, against how it would be painted afresh: for
// widgets that repaint only what changed, the two must always agree.
#pragma once

#include <QImage>
#include <QScreen>
#include <QWidget>

namespace vel::testing {

// The widget as the window shows it now, read back from the window's backing store (in logical
// pixels: the offscreen platform reads back no other way).
inline QImage ShownInWindow(const QWidget& widget) {
  const QWidget& window = *widget.window();
  const QRect place(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  return window.screen()
      ->grabWindow(window.winId(), place.x(), place.y(), place.width(), place.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The widget painted afresh, with its children.
inline QImage PaintedAfresh(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace vel::testing
