// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_shown_picture.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace vel {

// Compares the painter's engine device with the backing store's device, so a paint going to any
// other device answers false.
bool PaintsIntoWindow(QWidget& widget, const QPainter& painter) {
  QBackingStore* store = widget.backingStore();
  // The painter names the widget as its device; its engine paints on where the paint goes.
  return store != nullptr && painter.paintEngine() != nullptr &&
         painter.paintEngine()->paintDevice() == store->paintDevice();
}

bool PaintsWhole(const QWidget& widget, const QRegion& region) {
  // True when removing the region from the widget's rectangle leaves nothing, so a region reaching
  // past the widget also counts as whole.
  return (QRegion(widget.rect()) - region).isEmpty();
}

QImage ShownPicture(QWidget& widget) {
  const int ratio = WholePixelRatio(widget);
  if (ratio == 0) return {};
  // A short-lived painter on the widget tells where the current paint goes; a null image comes
  // back unless it goes to the window.
  if (const QPainter painter(&widget); !PaintsIntoWindow(widget, painter)) return {};
  QPaintDevice* shown = widget.backingStore()->paintDevice();
  if (shown->devType() != QInternal::Image) return {};
  const auto& window = *static_cast<QImage*>(shown);
  if (window.depth() != 32) return {};
  // The widget's offset in its window, times the ratio: at ratio 2, a 100x16 bar at (10,200)
  // copies 200x32 pixels from (20,400).
  const QRect device(widget.mapTo(widget.window(), QPoint(0, 0)) * ratio, widget.size() * ratio);
  if (!window.rect().contains(device)) return {};
  QImage picture = window.copy(device);
  picture.setDevicePixelRatio(1);
  return picture;
}

void PaintFromPicture(QPainter& painter, const QImage& picture, const QRegion& region, int ratio) {
  // Copied in device pixels, rectangle by rectangle, as the surface copies its image.
  painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
  for (const QRect& area : region) {
    const QRect device(area.topLeft() * ratio, area.size() * ratio);
    painter.setClipRect(device);
    painter.drawImage(device.topLeft(), picture, device);
  }
}

int WholePixelRatio(const QWidget& widget) {
  const double ratio = widget.devicePixelRatioF();
  // A ratio of 2.0 gives 2; 1.5 or anything below 1 gives 0.
  return ratio >= 1 && ratio == std::round(ratio) ? static_cast<int>(ratio) : 0;
}

}  // namespace vel
