// SPDX-License-Identifier: GPL-3.0-or-later
// Where things lie on the plot screen, in the 640 x 350 space.
//
// The plot area is x 37..467, y 49..327. Window day d (0..50; the curves also use -1 and 51)
// maps to x = 430 (d + 1) / 52 + 37, a cycle value v (-24..24 spans the area) to
// y = 327 - 278 (v + 24) / 48.
#pragma once

namespace vel {

// Window days per horizontal unit, 52 / 430 worked out in single precision. The marker and the
// window's leader lines divide by it, which puts them a hair right of DayToX; that hair decides
// the rounding of the marker on window days 12 and 38.
inline constexpr float kDaysPerUnit = 52.0f / 430.0f;

// The plot area's white inside, the band under the curves that holds the marker's date box,
// and the strip under the frame with the Start and End labels.
inline constexpr double kPlotLeft = 37, kPlotTop = 49, kPlotRight = 467, kPlotBottom = 327;
// The black frame around the plot area, drawn with line width 2 on these lines.
inline constexpr double kFrameLeft = 35, kFrameTop = 47, kFrameRight = 469, kFrameBottom = 329;

constexpr double DayToX(double d) {
  return 430.0 * (d + 1) / 52.0 + kPlotLeft;
}
constexpr double ValueToY(double v) {
  return 327.0 - 278.0 * (v + 24.0) / 48.0;
}

inline constexpr double kMarkerBandTop = 305;
inline constexpr double kLabelStripTop = 330, kLabelStripBottom = 349;
// The marker line runs from y 51 to 325; the zero line lies at ValueToY(0).
inline constexpr double kMarkerTop = 51, kMarkerBottom = 325;
inline constexpr double kZeroY = ValueToY(0);

}  // namespace vel
