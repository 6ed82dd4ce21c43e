// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/plot_window.h"

#include "app/text_grid.h"
#include "calendar/date_text.h"
#include "cycles/rounding.h"
#include "screens/cycle_colors.h"
#include "screens/marker_readout.h"
#include "screens/plot_geometry.h"

namespace vel {
namespace {

constexpr double kLabelRow = 24.75;

void DrawCurves(App& app) {
  Surface& surface = app.surface;
  const AppState& s = app.state;
  surface.SetLineWidth(1);
  surface.SetLineStyle(LineStyle::Solid);
  for (const Cycle c : kCycles) {
    const Rgb colour = PaletteColor(CycleColor(c));
    const auto& value = s.Cycles.Values(c);
    surface.PlotPoint(DayToX(-1), ValueToY(value[0]), colour);
    for (int k = 0; k < kTableColumns; ++k) {
      surface.DrawLineTo(DayToX(k - 1), ValueToY(value[static_cast<std::size_t>(k)]), colour);
    }
  }
}

// A dark red box from boxLeft to the end of the text, with caption in yellow and the date
// after it in white. Gives the box's right end.
int DrawDateLabel(Surface& surface, const std::string& caption, double column, double boxLeft,
                  const CalendarDate& date) {
  const std::string dateText = ShortDateText(date.month, date.day, date.year);
  const double width = surface.TextWidth(caption + dateText);
  // The text starts 3 units right of the box.
  const int right = RoundHalfEven(width + boxLeft + 3);
  surface.FillRect(boxLeft, 333, right, 346, PaletteColor(Palette::DarkRed));
  PrintAtCell(surface, Palette::Yellow, kLabelRow, column, caption);
  surface.SetForeColor(PaletteColor(Palette::White));
  surface.PrintText(dateText);
  return right;
}

// The ages in days can exceed what a 16-bit bar holds, so windowScrollBar reaches every day up to
// 31 December 2200. Its range and value are written in an order that keeps the value where the
// marked day is at every step, so that its change handler never sees a move of its own making.
void PutYearScrollInStep(ScrollBar& bar, const ChartWindow& chart) {
  const int max = chart.LastAge();
  const int value = chart.MarkedAge();
  if (value <= bar.Max()) {
    bar.SetPosition(value);
    bar.SetMax(max);
  } else {
    bar.SetMax(max);
    bar.SetPosition(value);
  }
}

// The frame goes on last: the clears beside it may reach its pixels on a screen whose scale
// rounds them so, and the leader lines start on it.
void DrawPlotFrameLines(Surface& surface) {
  surface.SetLineWidth(2);
  surface.DrawRect(kFrameLeft, kFrameTop, kFrameRight, kFrameBottom, PaletteColor(Palette::Black));
  surface.SetLineWidth(1);
}

}  // namespace

void ClearBesidePlotArea(Surface& surface) {
  surface.FillRect(kFrameLeft + 1, kPlotTop, kPlotLeft - 1, kPlotBottom,
                   PaletteColor(Palette::White));
}

void ClearLabelStrip(Surface& surface) {
  surface.FillRect(kPlotLeft, kLabelStripTop, kPlotRight, kLabelStripBottom, surface.BackColor());
}

void DrawPlotWindow(App& app) {
  Surface& surface = app.surface;
  AppState& s = app.state;
  s.PlotBusy = true;
  // The clear starts at the frame's inner edge, not at the plot area's: a curve's first point
  // lies on the area's edge, and its pen's half outside the area would otherwise stay behind
  // from one window to the next.
  surface.FillRect(kFrameLeft + 1, kPlotTop, kPlotRight, kPlotBottom, PaletteColor(Palette::White));
  const ChartWindow& chart = s.Chart;
  const CalendarDate endDate = DateFromJulian(chart.WindowEnd());
  SampleCycles(s.Cycles, chart.WindowStart(), chart.BirthJulian(), kPiValue);
  DrawCurves(app);
  ClearBesidePlotArea(surface);

  DrawDateLabel(surface, "Start: ", 9, 61, chart.WindowStartDate());
  const int endRight = DrawDateLabel(surface, "End: ", 38, 293, endDate);
  // From the frame's foot at window days 0 and 50 to the near ends of the two boxes.
  const double daysPerUnit = kDaysPerUnit;
  const double firstDayX = RoundHalfEven(1 / daysPerUnit + kPlotLeft);
  const double lastDayX = RoundHalfEven((kWindowSpan + 1) / daysPerUnit + kPlotLeft);
  surface.DrawLine(firstDayX, 329, 61, 339, PaletteColor(Palette::DarkBlue));
  surface.DrawLine(lastDayX, 329, endRight, 339, PaletteColor(Palette::DarkBlue));
  DrawPlotFrameLines(surface);

  app.c.dayScrollBar->SetPosition(chart.MarkedColumn());
  PutYearScrollInStep(*app.c.windowScrollBar, chart);
  DrawMarkerReadout(app);
  s.PlotBusy = false;
}

}  // namespace vel
