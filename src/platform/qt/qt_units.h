// SPDX-License-Identifier: GPL-3.0-or-later
// Twips (1/1440 inch) and the 640 x 350 virtual space of the drawing surface.
#pragma once

namespace vel {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kVirtualWidth = 640.0;
inline constexpr double kVirtualHeight = 350.0;
// The shape the program's text sizes were made for: the vertical over the horizontal scale of
// the surface filling a window of nine tenths of a 4:3 screen (800 x 600: 720 x 540 pixels).
inline constexpr double kTextAspect = (540.0 / kVirtualHeight) / (720.0 / kVirtualWidth);
// The share of the program's point sizes texts are drawn at. The free twins of the classic faces
// draw a few texts a hair wider than the room the layout gives them at full size: the scale's
// "High" reached past the window's left edge, the longest dates past the panel's border.
inline constexpr double kTextFill = 0.96;

// dpi is the screen's logical dots per inch, so twips keep their physical size.
inline double TwipsToPixels(double twips, double dpi) {
  return twips * dpi / kTwipsPerInch;
}
inline double PixelsToTwips(double pixels, double dpi) {
  return pixels * kTwipsPerInch / dpi;
}

}  // namespace vel
