// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_scheme.h"

namespace vel {
namespace {

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kYellow{255, 255, 0};
constexpr Rgb kCyan{0, 255, 255}, kMagenta{255, 0, 255}, kDarkBlue{0, 0, 128};
constexpr Rgb kDarkRed{128, 0, 0}, kDarkGreen{0, 128, 0}, kBlue{0, 0, 255};

constexpr ChartScheme kStandard{
    .background = {255, 255, 224},
    .plotArea = kWhite,
    .frame = kBlack,
    .scaleText = kBlack,
    .zeroLine = kBlack,
    .marker = kMagenta,
    .markerBox = kDarkBlue,
    .markerText = kWhite,
    .markerLeader = kBlack,
    .dateBox = kDarkRed,
    .dateCaption = kYellow,
    .dateText = kWhite,
    .dateLeader = kDarkBlue,
    .legendFill = kBlack,
    .legendBorder = kRed,
    .legendText = kWhite,
    .panelFill = kBlack,
    .panelLines = kRed,
    .panelHeading = kYellow,
    .panelText = kWhite,
    .panelCycleHeading = kCyan,
    .barCaption = kCyan,
    .curves = {{{kRed}, {kDarkGreen}, {kBlue}}},
};

// Vermillion, reddish purple and blue of the Okabe-Ito set: of its triples with enough contrast
// on white, the one whose colours stay furthest apart under protanopia, deuteranopia and
// tritanopia. The dotted pattern is left to the zero line and the marker.
constexpr ChartScheme MakeColourBlind() {
  ChartScheme scheme = kStandard;
  scheme.curves = {{{{213, 94, 0}, LineStyle::Solid},
                    {{204, 121, 167}, LineStyle::Dashed},
                    {{0, 114, 178}, LineStyle::DashDot}}};
  return scheme;
}

// A dark plot, light frame, scale and leaders, and curves light enough for it; the legend, the
// panel and the date boxes keep their standard colours, already dark.
constexpr ChartScheme MakeDark() {
  ChartScheme scheme = kStandard;
  scheme.background = {32, 32, 32};
  scheme.plotArea = {20, 20, 20};
  scheme.frame = {200, 200, 200};
  scheme.scaleText = {230, 230, 230};
  scheme.zeroLine = {170, 170, 170};
  scheme.markerLeader = {200, 200, 200};
  scheme.dateLeader = {120, 160, 255};
  scheme.curves = {{{{255, 110, 110}}, {{90, 220, 110}}, {{110, 170, 255}}}};
  return scheme;
}

constexpr ChartScheme kColourBlind = MakeColourBlind();
constexpr ChartScheme kDark = MakeDark();

constexpr std::array<std::string_view, 3> kNames = {"standard", "colour-blind", "dark"};

}  // namespace

const ChartScheme& SchemeOf(ChartColours colours) {
  switch (colours) {
    case ChartColours::ColourBlind:
      return kColourBlind;
    case ChartColours::Dark:
      return kDark;
    case ChartColours::Standard:
      break;
  }
  return kStandard;
}

const CurvePen& CurveOf(const ChartScheme& scheme, Cycle cycle) {
  return scheme.curves.at(CycleIndex(cycle));
}

std::string_view ChartColoursName(ChartColours colours) {
  return kNames.at(static_cast<std::size_t>(colours));
}

std::optional<ChartColours> ChartColoursNamed(std::string_view name) {
  for (ChartColours colours : kAllChartColours) {
    if (ChartColoursName(colours) == name) return colours;
  }
  return std::nullopt;
}

}  // namespace vel
