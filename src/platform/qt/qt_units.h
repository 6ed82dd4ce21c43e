// SPDX-License-Identifier: GPL-3.0-or-later
// Twips (1/1440 inch) and the 640 x 350 virtual space of the drawing surface.
#pragma once

namespace vel {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kVirtualWidth = 640.0;
inline constexpr double kVirtualHeight = 350.0;

// dpi is the screen's logical dots per inch, so twips keep their physical size.
inline double TwipsToPixels(double twips, double dpi) {
  return twips * dpi / kTwipsPerInch;
}
inline double PixelsToTwips(double pixels, double dpi) {
  return pixels * kTwipsPerInch / dpi;
}

}  // namespace vel
