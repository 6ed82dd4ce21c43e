// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/plot_frame.h"

#include <algorithm>
#include <array>

#include "app/text_grid.h"
#include "calendar/date_text.h"
#include "calendar/julian.h"
#include "calendar/month_tables.h"
#include "screens/cycle_colors.h"
#include "screens/marker_readout.h"
#include "screens/plot_geometry.h"
#include "screens/plot_window.h"

namespace vel {
namespace {

constexpr double kPanelColumn = 70;  // the panel's texts are centred on x 552
// The scale's words end at column 5 (x 32), left of the frame; their room starts a little in
// from the window's edge, where they would otherwise touch it.
constexpr double kScaleColumn = 5;
constexpr double kScaleMargin = 2;

// Each cycle's name in the legend, and the white box with its colour's line beside it.
struct LegendEntry {
  double column;
  double boxLeft, boxRight;
};
constexpr std::array<LegendEntry, kCycleCount> kLegend = {
    {{15, 58, 105}, {32, 194, 241}, {49, 338, 375}}};

void DrawLegend(App& app) {
  Surface& surface = app.surface;
  surface.FillRect(36, 7, 468, 35, PaletteColor(Palette::Black));
  surface.DrawRect(36, 7, 468, 35, PaletteColor(Palette::Red));
  for (const Cycle c : kCycles) {
    PrintAtCell(surface, Palette::White, 2, kLegend[CycleIndex(c)].column,
                std::string(CycleName(c)));
  }
  for (const LegendEntry& entry : kLegend) {
    surface.FillRect(entry.boxLeft, 12, entry.boxRight, 29, PaletteColor(Palette::White));
  }
  surface.SetLineWidth(2);
  for (const Cycle c : kCycles) {
    const LegendEntry& entry = kLegend[CycleIndex(c)];
    surface.DrawLine(entry.boxLeft + 2, 21, entry.boxRight - 2, 21, PaletteColor(CycleColor(c)));
  }
  surface.SetLineWidth(1);
}

void DrawPanel(App& app) {
  Surface& surface = app.surface;
  const AppState& s = app.state;
  surface.FillRect(474, 7, 629, 342, PaletteColor(Palette::Black));
  surface.DrawRect(474, 7, 629, 342, PaletteColor(Palette::Red));
  for (double y : {63.0, 203.0, 301.0})
    surface.DrawLine(474, y, 629, y, PaletteColor(Palette::Red));

  const int weekday = WeekdayOf(s.BirthMonth, s.BirthDay, s.BirthYear);
  PrintCentredAtCell(surface, Palette::Yellow, 2, kPanelColumn, "Birth Date:");
  PrintCentredAtCell(surface, Palette::White, 3, kPanelColumn,
                     std::string(kDayName[static_cast<std::size_t>(weekday)]));
  PrintCentredAtCell(surface, Palette::White, 4, kPanelColumn,
                     DateText(s.BirthMonth, s.BirthDay, s.BirthYear));
  PrintCentredAtCell(surface, Palette::Yellow, 6, kPanelColumn, "Current Date:");
  // The headings over the readout's state words, two rows apart from row 9.
  for (const Cycle c : kCycles) {
    PrintCentredAtCell(surface, Palette::Cyan, 9 + 2 * static_cast<double>(CycleIndex(c)),
                       kPanelColumn, CycleHeading(c));
  }
  PrintCentredAtCell(surface, Palette::Yellow, 18, kPanelColumn, "Change Date");
}

// "Small Change" and "Large Change" left of the two scroll bars, in a smaller font.
void DrawBarCaptions(Surface& surface, const FontSpec& base) {
  FontSpec small = base;
  small.points = 0.75 * base.points;
  surface.SetDrawingFont(small);
  PrintAtCell(surface, Palette::Cyan, 19.25, 61, "Small");
  PrintAtCell(surface, Palette::Cyan, 20, 61, "Change");
  PrintAtCell(surface, Palette::Cyan, 20.75, 61, "Large");
  PrintAtCell(surface, Palette::Cyan, 21.5, 61, "Change");
  surface.SetDrawingFont(base);
}

// "High", "Crit" and "Low" beside the frame, in one size: the base font's, or less where the
// widest would reach into the margin.
void DrawScaleWords(Surface& surface, const FontSpec& base) {
  const std::array<const char*, 3> words = {"High", "Crit", "Low"};
  double widest = 0;
  for (const char* word : words) widest = std::max(widest, surface.TextWidth(word));
  const double room = CellX(kScaleColumn) - kScaleMargin;
  if (widest > room) {
    FontSpec smaller = base;
    smaller.points = base.points * room / widest;
    surface.SetDrawingFont(smaller);
  }
  PrintRightAtCell(surface, Palette::Black, 6, kScaleColumn, words[0]);
  PrintRightAtCell(surface, Palette::Black, 14, kScaleColumn, words[1]);
  PrintRightAtCell(surface, Palette::Black, 22, kScaleColumn, words[2]);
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
  DrawBarCaptions(surface, base);
  // Antialiased text drawn over itself grows bolder with every repaint: the scale labels'
  // margin is cleared first, as every other text of the frame sits on a box filled anew.
  surface.FillRect(0, kFrameTop, kFrameLeft - 2, kFrameBottom, surface.BackColor());
  DrawScaleWords(surface, base);
  DrawPlotWindow(app);
}

}  // namespace vel
