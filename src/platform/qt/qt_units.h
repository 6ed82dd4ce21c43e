// SPDX-License-Identifier: GPL-3.0-or-later
// Twips (1/1440 inch) and the 640 x 350 virtual space of the drawing surface.
#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "platform/forms.h"  // kVirtualWidth, kVirtualHeight, Place

namespace vel {

inline constexpr double kTwipsPerInch = 1440.0;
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

// The logical dots per inch of the screen a window is on (the primary screen's before it is
// shown anywhere).
inline double WindowDpi(const QWidget& window) {
  const QScreen* shown =
      window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  return shown != nullptr ? shown->logicalDotsPerInch() : 96.0;
}

// A top-level window's outer frame, title bar included, in twips.
inline Place FrameTwips(const QWidget& window) {
  const double dpi = WindowDpi(window);
  const QRect outer = window.frameGeometry();
  return Place{PixelsToTwips(outer.x(), dpi), PixelsToTwips(outer.y(), dpi),
               PixelsToTwips(outer.width(), dpi), PixelsToTwips(outer.height(), dpi)};
}

}  // namespace vel
