// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/plot_window.h"

#include <algorithm>

#include "app/chart_scheme.h"
#include "app/local_dates.h"
#include "app/text_grid.h"
#include "cycles/rounding.h"
#include "screens/marker_readout.h"
#include "screens/plot_geometry.h"

namespace vel {
namespace {

constexpr double kLabelRow = 24.75;

void DrawCurves(App& app) {
  Surface& surface = app.surface;
  const AppState& s = app.state;
  surface.SetLineWidth(1);
  for (const Cycle c : kCycles) {
    const CurvePen& pen = CurveOf(SchemeOf(s.Colours), c);
    surface.SetLineStyle(pen.style);
    const auto& value = s.Cycles.Values(c);
    surface.PlotPoint(DayToX(-1), ValueToY(value[0]), pen.colour);
    for (int k = 0; k < kTableColumns; ++k) {
      surface.DrawLineTo(DayToX(k - 1), ValueToY(value[static_cast<std::size_t>(k)]), pen.colour);
    }
  }
  surface.SetLineStyle(LineStyle::Solid);
}

// A box from boxLeft to the end of the text, with the caption and the date after it, in the
// scheme's colours (dark red, yellow and white in the standard one). Gives the box's right end.
int DrawDateLabel(const Translator& texts, Surface& surface, const ChartScheme& scheme,
                  const std::string& caption, double column, double boxLeft,
                  const CalendarDate& date) {
  const std::string dateText = ShortDate(texts, date.month, date.day, date.year);
  const double width = surface.TextWidth(caption + dateText);
  // The text starts 3 units right of the box.
  const int right = RoundHalfEven(width + boxLeft + 3);
  surface.FillRect(boxLeft, 333, right, 346, scheme.dateBox);
  PrintAtCell(surface, scheme.dateCaption, kLabelRow, column, caption);
  surface.SetForeColor(scheme.dateText);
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
void DrawPlotFrameLines(Surface& surface, const ChartScheme& scheme) {
  surface.SetLineWidth(2);
  surface.DrawRect(kFrameLeft, kFrameTop, kFrameRight, kFrameBottom, scheme.frame);
  surface.SetLineWidth(1);
}

}  // namespace

void ClearBesidePlotArea(Surface& surface, const ChartScheme& scheme) {
  surface.FillRect(kFrameLeft + 1, kPlotTop, kPlotLeft - 1, kPlotBottom, scheme.plotArea);
}

void ClearLabelStrip(Surface& surface) {
  surface.FillRect(kPlotLeft, kLabelStripTop, kPlotRight, kLabelStripBottom, surface.BackColor());
}

void DrawPlotWindow(App& app) {
  Surface& surface = app.surface;
  AppState& s = app.state;
  const ChartScheme& scheme = SchemeOf(s.Colours);
  s.PlotBusy = true;
  // The clear starts at the frame's inner edge, not at the plot area's: a curve's first point
  // lies on the area's edge, and its pen's half outside the area would otherwise stay behind
  // from one window to the next.
  surface.FillRect(kFrameLeft + 1, kPlotTop, kPlotRight, kPlotBottom, scheme.plotArea);
  const ChartWindow& chart = s.Chart;
  const CalendarDate endDate = DateFromJulian(chart.WindowEnd());
  SampleCycles(s.Cycles, chart.WindowStart(), chart.BirthJulian(), kPiValue);
  DrawCurves(app);
  ClearBesidePlotArea(surface, scheme);

  const Translator& texts = app.forms.Texts();
  //: Under the plot, before the date of the window's first day.
  DrawDateLabel(texts, surface, scheme, texts.Translate("Plot", "Start: "), 9, 61,
                chart.WindowStartDate());
  //: Under the plot, before the date of the window's last day.
  const int endRight =
      DrawDateLabel(texts, surface, scheme, texts.Translate("Plot", "End: "), 38, 293, endDate);
  // From the frame's foot at window days 0 and 50 to the near ends of the two boxes.
  const double daysPerUnit = kDaysPerUnit;
  const double firstDayX = RoundHalfEven(1 / daysPerUnit + kPlotLeft);
  const double lastDayX = RoundHalfEven((kWindowSpan + 1) / daysPerUnit + kPlotLeft);
  surface.DrawLine(firstDayX, 329, 61, 339, scheme.dateLeader);
  surface.DrawLine(lastDayX, 329, endRight, 339, scheme.dateLeader);
  DrawPlotFrameLines(surface, scheme);

  app.c.dayScrollBar->SetPosition(chart.MarkedColumn());
  PutYearScrollInStep(*app.c.windowScrollBar, chart);
  DrawMarkerReadout(app);
  s.PlotBusy = false;
}

}  // namespace vel
