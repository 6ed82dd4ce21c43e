// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows of a widget, kept as a picture and shown again from it: for widgets whose
// style or text costs far more to paint than to copy, and which come back to a look they had (a
// scroll bar's thumb moved along its track, a readout label back at a weekday it showed).
//
// A picture is taken from the window itself, at device pixels, just after the widget painted
// all of itself: another image would round the style's gradients and the text's blending on
// other rows otherwise. Paints of a grab or render of the widget are never served from one.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace vel {

// Whether the paint under way on widget, by painter, goes to its window (not to a grab of it).
bool PaintsIntoWindow(QWidget& widget, const QPainter& painter);
// Whether a paint of region paints all of widget.
bool PaintsWhole(const QWidget& widget, const QRegion& region);
// What the window shows of widget now, at device pixels; null where the window keeps no image
// of 32-bit pixels or the paint under way does not go to it. Taken inside the widget's paint.
QImage ShownPicture(QWidget& widget);
// Paints region of the widget painter paints on from picture, taken at the pixel ratio ratio.
void PaintFromPicture(QPainter& painter, const QImage& picture, const QRegion& region, int ratio);
// The widget's pixel ratio where it is a whole number, else 0: a picture at a fractional ratio
// does not map onto the widget's logical pixels.
int WholePixelRatio(const QWidget& widget);

}  // namespace vel
