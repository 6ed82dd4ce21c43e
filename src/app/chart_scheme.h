// SPDX-License-Identifier: GPL-3.0-or-later
// The plot screen's colours: one table for each scheme the user may choose, read by everything
// that draws the chart (the screen, and through it the pictures of it).
//
// Standard is the chart as it has always been drawn. Colour-blind Safe keeps it but for the
// curves, which take colours that stay apart for a red-green or a blue-yellow colour vision and a
// line pattern each, so that the pattern tells them apart where a colour does not. Dark is for a
// dark desktop: a dark plot, light frame and texts, and light curves.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "cycles/cycle_table.h"  // Cycle
#include "platform/forms.h"

namespace vel {

enum class ChartColours { Standard, ColourBlind, Dark };
inline constexpr std::array<ChartColours, 3> kAllChartColours = {
    ChartColours::Standard, ChartColours::ColourBlind, ChartColours::Dark};

struct CurvePen {
  Rgb colour;
  LineStyle style = LineStyle::Solid;
};

struct ChartScheme {
  Rgb background;  // the surface around the plot, and the scale labels' strip
  Rgb plotArea;    // inside the frame; also the legend's boxes behind the curves' samples
  Rgb frame;
  Rgb scaleText;  // High, Crit, Low
  Rgb zeroLine;
  Rgb marker;
  Rgb markerBox, markerText, markerLeader;         // the marked day's date under the curves
  Rgb dateBox, dateCaption, dateText, dateLeader;  // Start and End under the frame
  Rgb legendFill, legendBorder, legendText;
  Rgb panelFill, panelLines, panelHeading, panelText, panelCycleHeading;
  Rgb barCaption;  // Small Change, Large Change
  // Physical, emotional, intellectual.
  std::array<CurvePen, 3> curves;
};

const ChartScheme& SchemeOf(ChartColours colours);
// The curve pen of cycle c (1..3, as the cycle tables count them).
const CurvePen& CurveOf(const ChartScheme& scheme, Cycle cycle);

// The names the command line and the preferences file use: standard, colour-blind, dark.
std::string_view ChartColoursName(ChartColours colours);
std::optional<ChartColours> ChartColoursNamed(std::string_view name);

}  // namespace vel
