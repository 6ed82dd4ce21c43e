// SPDX-License-Identifier: GPL-3.0-or-later
// What the surface's latest solid fills still hold. A marker step fills the same band under
// the plot in the same white every time, and since the last such fill only the old date box
// and the marker's foot were drawn there: the fill need paint, and copy to the window, only
// that part of the band. Areas are in device pixels of the surface's image.
#pragma once

#include <QRect>
#include <QRgb>
#include <vector>

namespace vel {

class FillRecord {
 public:
  // The part of area that a fill in colour may change: what was drawn over area since it was
  // last filled in colour, or all of area when no such fill is known.
  QRect MayChange(const QRect& area, QRgb colour) const;
  // Area now holds colour throughout.
  void Filled(const QRect& area, QRgb colour);
  // Pixels inside area were drawn.
  void DrawnOver(const QRect& area);
  // The whole image was cleared or replaced.
  void Forget() { fills_.clear(); }

 private:
  struct Fill {
    QRect area;
    QRgb colour;
    QRect drawnOver;  // bounds what may have changed since, within area
  };
  // A screen repeats a few fills; the newest last.
  static constexpr std::size_t kRemembered = 4;
  std::vector<Fill> fills_;
};

}  // namespace vel
