// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/plot_frame.h"

#include <algorithm>
#include <array>

#include "app/chart_scheme.h"
#include "app/local_dates.h"
#include "app/text_grid.h"
#include "calendar/julian.h"
#include "screens/marker_readout.h"
#include "screens/plot_geometry.h"
#include "screens/plot_window.h"

namespace vel {
namespace {

constexpr double kPanelColumn = 70;  // the panel's texts are centred on x 552
// How wide a panel text may be: the panel (474 to 629) less a margin each side.
constexpr double kPanelRoom = 147;
// The scale's words end at column 5 (x 32), left of the frame; their room starts a little in
// from the window's edge, where they would otherwise touch it.
constexpr double kScaleColumn = 5;
constexpr double kScaleMargin = 2;

// Each cycle's name in the legend, and the box with a sample of its curve's pen beside it.
struct LegendEntry {
  double column;
  double boxLeft, boxRight;
};
constexpr std::array<LegendEntry, kCycleCount> kLegend = {
    {{15, 58, 105}, {32, 194, 241}, {49, 338, 375}}};

void DrawLegend(PlotView& plot) {
  Surface& surface = plot.surface;
  const ChartScheme& scheme = SchemeOf(plot.state.Colours);
  surface.FillRect(36, 7, 468, 35, scheme.legendFill);
  surface.DrawRect(36, 7, 468, 35, scheme.legendBorder);
  for (const Cycle c : kCycles) {
    PrintAtCell(surface, scheme.legendText, 2, kLegend[CycleIndex(c)].column,
                plot.forms.Texts().TranslateMarked("Cycles", CycleName(c)));
  }
  // Each sample on a box of the plot area's colour, in its curve's pen.
  for (const LegendEntry& entry : kLegend) {
    surface.FillRect(entry.boxLeft, 12, entry.boxRight, 29, scheme.plotArea);
  }
  surface.SetLineWidth(2);
  for (const Cycle c : kCycles) {
    const LegendEntry& entry = kLegend[CycleIndex(c)];
    const CurvePen& pen = CurveOf(scheme, c);
    surface.SetLineStyle(pen.style);
    surface.DrawLine(entry.boxLeft + 2, 21, entry.boxRight - 2, 21, pen.colour);
  }
  surface.SetLineStyle(LineStyle::Solid);
  surface.SetLineWidth(1);
}

void DrawPanel(PlotView& plot) {
  Surface& surface = plot.surface;
  const AppState& s = plot.state;
  const ChartScheme& scheme = SchemeOf(s.Colours);
  surface.FillRect(474, 7, 629, 342, scheme.panelFill);
  surface.DrawRect(474, 7, 629, 342, scheme.panelLines);
  for (double y : {63.0, 203.0, 301.0}) surface.DrawLine(474, y, 629, y, scheme.panelLines);

  const Translator& texts = plot.forms.Texts();
  const int weekday = WeekdayOf(s.BirthMonth, s.BirthDay, s.BirthYear);
  PrintCentredWithin(surface, scheme.panelHeading, 2, kPanelColumn,
                     texts.Translate("Plot", "Birth Date:"), kPanelRoom);
  PrintCentredWithin(surface, scheme.panelText, 3, kPanelColumn, WeekdayName(texts, weekday),
                     kPanelRoom);
  PrintCentredWithin(surface, scheme.panelText, 4, kPanelColumn,
                     LongDate(texts, s.BirthMonth, s.BirthDay, s.BirthYear), kPanelRoom);
  //: Over the readout of the marked day.
  PrintCentredWithin(surface, scheme.panelHeading, 6, kPanelColumn,
                     texts.Translate("Plot", "Current Date:"), kPanelRoom);
  // The headings over the readout's state words, two rows apart from row 9.
  for (const Cycle c : kCycles) {
    PrintCentredWithin(surface, scheme.panelCycleHeading,
                       9 + 2 * static_cast<double>(CycleIndex(c)), kPanelColumn,
                       CycleHeading(texts, c), kPanelRoom);
  }
  //: Over the two scroll bars that move the marked day and the window.
  PrintCentredWithin(surface, scheme.panelHeading, 18, kPanelColumn,
                     texts.Translate("Plot", "Change Date"), kPanelRoom);
}

// "Small Change" and "Large Change" left of the two scroll bars, in a smaller font.
// Each in two lines; a translation gives the two lines apart with \n.
void DrawBarCaptions(const Translator& texts, Surface& surface, const ChartScheme& scheme,
                     const FontSpec& base) {
  const Rgb caption = scheme.barCaption;
  FontSpec small = base;
  small.points = 0.75 * base.points;
  surface.SetDrawingFont(small);
  const auto twoLines = [&](const std::string& text, double row) {
    const std::size_t split = text.find('\n');
    PrintAtCell(surface, caption, row, 61, text.substr(0, split));
    if (split != std::string::npos)
      PrintAtCell(surface, caption, row + 0.75, 61, text.substr(split + 1));
  };
  //: Beside the upper scroll bar, which moves the marked day: two short lines.
  twoLines(texts.Translate("Plot", "Small\nChange"), 19.25);
  //: Beside the lower scroll bar, which turns the window by 50 days: two short lines.
  twoLines(texts.Translate("Plot", "Large\nChange"), 20.75);
  surface.SetDrawingFont(base);
}

// "High", "Crit" and "Low" beside the frame, in one size: the base font's, or less where the
// widest would reach into the margin.
void DrawScaleWords(const Translator& texts, Surface& surface, const ChartScheme& scheme,
                    const FontSpec& base) {
  //: The words of the plot's scale, left of its top, middle and foot: as short as you can.
  const std::array<std::string, 3> words = {texts.Translate("Plot", "High"),
                                            //: Short for Critical, on the plot's scale.
                                            texts.Translate("Plot", "Crit"),
                                            texts.Translate("Plot", "Low")};
  double widest = 0;
  for (const std::string& word : words) widest = std::max(widest, surface.TextWidth(word));
  const double room = CellX(kScaleColumn) - kScaleMargin;
  if (widest > room) {
    FontSpec smaller = base;
    smaller.points = base.points * room / widest;
    surface.SetDrawingFont(smaller);
  }
  const Rgb scale = scheme.scaleText;
  PrintRightAtCell(surface, scale, 6, kScaleColumn, words[0]);
  PrintRightAtCell(surface, scale, 14, kScaleColumn, words[1]);
  PrintRightAtCell(surface, scale, 22, kScaleColumn, words[2]);
  surface.SetDrawingFont(base);
}

}  // namespace

void DrawPlotFrame(PlotView& plot) {
  Surface& surface = plot.surface;
  FontSpec base = surface.DrawingFont();
  base.points = plot.state.BaseFontSize;
  base.bold = false;
  surface.SetDrawingFont(base);
  surface.SetLineStyle(LineStyle::Solid);

  DrawLegend(plot);
  DrawPanel(plot);
  const ChartScheme& scheme = SchemeOf(plot.state.Colours);
  DrawBarCaptions(plot.forms.Texts(), surface, scheme, base);
  // Antialiased text drawn over itself grows bolder with every repaint: the scale labels'
  // margin is cleared first, as every other text of the frame sits on a box filled anew.
  surface.FillRect(0, kFrameTop, kFrameLeft - 2, kFrameBottom, surface.BackColor());
  DrawScaleWords(plot.forms.Texts(), surface, scheme, base);
  DrawPlotWindow(plot);
}

}  // namespace vel
