// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/plot_frame.h"

#include <algorithm>
#include <array>

#include "app/chart_scheme.h"
#include "app/text_grid.h"
#include "calendar/date_text.h"
#include "calendar/julian.h"
#include "screens/plot_geometry.h"
#include "screens/plot_window.h"

namespace vel {
namespace {

constexpr double kPanelColumn = 70;  // the panel's texts are centred on x 552
// The scale's words end at column 5 (x 32), left of the frame; their room starts a little in
// from the window's edge, where they would otherwise touch it.
constexpr double kScaleColumn = 5;
constexpr double kScaleMargin = 2;

void DrawLegend(App& app) {
  Surface& surface = app.surface;
  const ChartScheme& scheme = SchemeOf(app.state.Colours);
  surface.FillRect(36, 7, 468, 35, scheme.legendFill);
  surface.DrawRect(36, 7, 468, 35, scheme.legendBorder);
  PrintAtCell(surface, scheme.legendText, 2, 15, "Physical");
  PrintAtCell(surface, scheme.legendText, 2, 32, "Emotional");
  PrintAtCell(surface, scheme.legendText, 2, 49, "Intellectual");
  // Each sample on a box of the plot area's colour, in its curve's pen.
  constexpr std::array<std::array<double, 4>, 3> kSampleBox = {
      {{58, 12, 105, 29}, {194, 12, 241, 29}, {338, 12, 375, 29}}};
  constexpr std::array<std::array<double, 2>, 3> kSampleLine = {
      {{60, 103}, {196, 239}, {340, 373}}};
  for (const auto& box : kSampleBox)
    surface.FillRect(box[0], box[1], box[2], box[3], scheme.plotArea);
  surface.SetLineWidth(2);
  for (std::size_t c = 0; c < kSampleLine.size(); ++c) {
    const CurvePen& pen = CurveOf(scheme, c + 1);
    surface.SetLineStyle(pen.style);
    surface.DrawLine(kSampleLine[c][0], 21, kSampleLine[c][1], 21, pen.colour);
  }
  surface.SetLineStyle(LineStyle::Solid);
  surface.SetLineWidth(1);
}

void DrawPanel(App& app) {
  Surface& surface = app.surface;
  const AppState& s = app.state;
  const ChartScheme& scheme = SchemeOf(s.Colours);
  surface.FillRect(474, 7, 629, 342, scheme.panelFill);
  surface.DrawRect(474, 7, 629, 342, scheme.panelLines);
  for (double y : {63.0, 203.0, 301.0}) surface.DrawLine(474, y, 629, y, scheme.panelLines);

  const int weekday = WeekdayOf(s.BirthMonth, s.BirthDay, s.BirthYear);
  PrintCentredAtCell(surface, scheme.panelHeading, 2, kPanelColumn, "Birth Date:");
  PrintCentredAtCell(surface, scheme.panelText, 3, kPanelColumn,
                     s.DayName[static_cast<std::size_t>(weekday)]);
  PrintCentredAtCell(surface, scheme.panelText, 4, kPanelColumn,
                     DateText(s.BirthMonth, s.BirthDay, s.BirthYear));
  PrintCentredAtCell(surface, scheme.panelHeading, 6, kPanelColumn, "Current Date:");
  PrintCentredAtCell(surface, scheme.panelCycleHeading, 9, kPanelColumn, "Physical Cycle");
  PrintCentredAtCell(surface, scheme.panelCycleHeading, 11, kPanelColumn, "Emotional Cycle");
  PrintCentredAtCell(surface, scheme.panelCycleHeading, 13, kPanelColumn, "Intellectual Cycle");
  PrintCentredAtCell(surface, scheme.panelHeading, 18, kPanelColumn, "Change Date");
}

// "Small Change" and "Large Change" left of the two scroll bars, in a smaller font.
void DrawBarCaptions(App& app, const FontSpec& base) {
  Surface& surface = app.surface;
  const Rgb caption = SchemeOf(app.state.Colours).barCaption;
  FontSpec small = base;
  small.points = 0.75 * base.points;
  surface.SetDrawingFont(small);
  PrintAtCell(surface, caption, 19.25, 61, "Small");
  PrintAtCell(surface, caption, 20, 61, "Change");
  PrintAtCell(surface, caption, 20.75, 61, "Large");
  PrintAtCell(surface, caption, 21.5, 61, "Change");
  surface.SetDrawingFont(base);
}

// "High", "Crit" and "Low" beside the frame, in one size: the base font's, or less where the
// widest would reach into the margin.
void DrawScaleWords(App& app, const FontSpec& base) {
  Surface& surface = app.surface;
  const std::array<const char*, 3> words = {"High", "Crit", "Low"};
  double widest = 0;
  for (const char* word : words) widest = std::max(widest, surface.TextWidth(word));
  const double room = CellX(kScaleColumn) - kScaleMargin;
  if (widest > room) {
    FontSpec smaller = base;
    smaller.points = base.points * room / widest;
    surface.SetDrawingFont(smaller);
  }
  const Rgb scale = SchemeOf(app.state.Colours).scaleText;
  PrintRightAtCell(surface, scale, 6, kScaleColumn, words[0]);
  PrintRightAtCell(surface, scale, 14, kScaleColumn, words[1]);
  PrintRightAtCell(surface, scale, 22, kScaleColumn, words[2]);
  surface.SetDrawingFont(base);
}

}  // namespace

void DrawPlotFrame(App& app) {
  Surface& surface = app.surface;
  FontSpec base = surface.DrawingFont();
  base.points = app.state.BaseFontSize;
  base.bold = false;
  surface.SetDrawingFont(base);
  surface.SetLineStyle(LineStyle::Solid);

  DrawLegend(app);
  DrawPanel(app);
  DrawBarCaptions(app, base);
  app.state.DaysPerUnit = kDaysPerUnit;
  // Antialiased text drawn over itself grows bolder with every repaint: the scale labels'
  // margin is cleared first, as every other text of the frame sits on a box filled anew.
  surface.FillRect(0, kFrameTop, kFrameLeft - 2, kFrameBottom, surface.BackColor());
  DrawScaleWords(app, base);
  DrawPlotWindow(app);
}

}  // namespace vel
