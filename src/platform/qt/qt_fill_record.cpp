// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_fill_record.h"

#include <algorithm>

namespace vel {

QRect FillRecord::MayChange(const QRect& area, QRgb colour) const {
  for (const Fill& fill : fills_) {
    if (fill.area == area && fill.colour == colour) return fill.drawnOver;
  }
  return area;
}

void FillRecord::Filled(const QRect& area, QRgb colour) {
  // An older fill of this colour lying wholly inside area is covered by this one and dropped.
  // Any other older fill that area overlaps was drawn over, as the caller reported for the
  // pixels it painted.
  std::erase_if(
      fills_, [&](const Fill& fill) { return fill.colour == colour && area.contains(fill.area); });
  if (fills_.size() >= kRemembered) fills_.erase(fills_.begin());
  fills_.push_back(Fill{area, colour, QRect()});
}

void FillRecord::DrawnOver(const QRect& area) {
  for (Fill& fill : fills_) {
    const QRect inside = fill.area & area;
    if (!inside.isEmpty()) fill.drawnOver |= inside;
  }
}

}  // namespace vel
