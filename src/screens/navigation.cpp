// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/navigation.h"

#include <algorithm>
#include <string>

#include "app/local_dates.h"
#include "calendar/julian.h"
#include "screens/marker_readout.h"
#include "screens/plot_geometry.h"
#include "screens/plot_window.h"

namespace vel {
namespace {

// The new window in words, by its first and last days.
std::string WindowInWords(App& app) {
  const ChartWindow& chart = app.state.Chart;
  const Translator& texts = app.forms.Texts();
  const CalendarDate first = chart.WindowStartDate();
  const CalendarDate last = DateFromJulian(chart.WindowEnd());
  //: Said to a screen reader when the plot shows another window: %1 is its first day, %2 its
  //: last.
  return Substitute(texts.Translate("Plot", "Window from %1 to %2."),
                    {LongDate(texts, first.month, first.day, first.year),
                     LongDate(texts, last.month, last.day, last.year)});
}

// A screen reader hears every turn whole: the new window, then the marked day's readout. When
// the marked day changes, its readout is said as the window is drawn, so the window is said
// first; when the turn keeps the day, drawing says nothing, and both are said after it. A
// running search says nothing at its steps.
void TurnWindow(App& app, JulianDayNumber start, JulianDayNumber marked) {
  ChartWindow& chart = app.state.Chart;
  const std::string readout = app.surface.AccessibleText();
  const JulianDayNumber markedBefore = chart.MarkedDay();
  const bool heard = app.state.SearchState != SearchPhase::Running;
  ClearLabelStrip(app.surface);
  chart.TurnWindow(start, marked);
  const bool dayChanged = chart.MarkedDay() != markedBefore;
  if (heard && dayChanged) app.window.Announce(WindowInWords(app));
  DrawPlotWindow(app);
  if (heard && !dayChanged && app.surface.AccessibleText() == readout) {
    app.window.Announce(WindowInWords(app) + " " + readout);
  }
}

// The end of every move that keeps the window: windowScrollBar follows the marked day, so that
// its next arrow moves the window a whole 50 days from where the marker is (its handler finds
// the value where the marked day is), and the marker and readout are drawn there.
void ShowMarkedDay(App& app) {
  app.c.windowScrollBar->SetPosition(app.state.Chart.MarkedAge());
  DrawMarkerReadout(app);
}

// A held thumb moves the marker inside the window only: past either end it waits on the
// window's edge day, and the window turns when the thumb is let go there, as a click on the
// end would. Were each move of the hand a move of the marker, every pixel of jitter at the
// end would turn the window again.
void FollowHeldThumb(App& app, int delta) {
  ChartWindow& chart = app.state.Chart;
  const JulianDayNumber marked =
      std::clamp(chart.MarkedDay() + delta, chart.FirstMarkable(), chart.WindowEnd());
  if (marked == chart.MarkedDay()) return;
  if (!app.state.PlotBusy) EraseMarker(app);
  chart.SetDirection(delta);
  chart.MarkDay(marked);
  ShowMarkedDay(app);
}

}  // namespace

void EraseMarker(App& app) {
  Surface& surface = app.surface;
  const AppState& s = app.state;
  const ChartScheme& scheme = SchemeOf(s.Colours);
  const Rgb area = scheme.plotArea;
  surface.SetLineStyle(LineStyle::Solid);
  const int markerX = s.Chart.MarkerX();
  surface.DrawLine(markerX, kMarkerTop, markerX, kMarkerBottom, area);
  // The band's fill stops a unit short of the area's right edge: a fill takes in its last unit
  // whole, and that unit is the inside of the frame's right line, which a marker step would thin
  // where the band lies. Nothing a step draws reaches that far right.
  surface.FillRect(kPlotLeft, kMarkerBandTop, kPlotRight - 1, kPlotBottom, area);
  const int m = s.Chart.MarkedColumn() - 1;
  const auto column = static_cast<std::size_t>(m);
  for (const Cycle c : kCycles) {
    const CurvePen& pen = CurveOf(scheme, c);
    surface.SetLineStyle(pen.style);
    const auto& value = s.Cycles.Values(c);
    surface.DrawLine(DayToX(m - 1), ValueToY(value[column]), DayToX(m), ValueToY(value[column + 1]),
                     pen.colour);
    surface.DrawLineTo(DayToX(m + 1), ValueToY(value[column + 2]), pen.colour);
  }
  surface.SetLineStyle(LineStyle::Solid);
  if (m == 0) ClearBesidePlotArea(surface, scheme);
}

void DayScrollChanged(App& app) {
  ChartWindow& chart = app.state.Chart;
  const int delta = app.c.dayScrollBar->Position() - chart.MarkedColumn();
  if (delta == 0) return;
  if (app.c.dayScrollBar->ThumbHeld()) {
    FollowHeldThumb(app, delta);
    return;
  }
  if (!app.state.PlotBusy) EraseMarker(app);
  JulianDayNumber marked = chart.MarkedDay() + delta;
  chart.SetDirection(delta);
  if (delta > 0) {
    if (marked > chart.WindowEnd()) {
      if (marked <= kLastJulian) {
        // The old last day becomes the new window's first, and stays marked.
        TurnWindow(app, chart.WindowEnd(), chart.WindowEnd());
        return;
      }
      marked = kLastJulian;
      chart.SetDirection(-1);
    }
  } else {
    // A window that ends on 31 December 2200 may begin before a late birth day: the birth day
    // is the stop then, inside the window.
    if (marked < chart.WindowStart() || marked < chart.BirthJulian()) {
      if (marked >= chart.BirthJulian()) {
        const JulianDayNumber start =
            std::max(chart.WindowStart() - kWindowSpan, chart.BirthJulian());
        TurnWindow(app, start, start + kWindowSpan);
        return;
      }
      // The birth day, or the window's first day when the window starts the day after birth
      // and the step passed both (MarkDay keeps the marked day inside the window).
      marked = chart.BirthJulian();
      chart.SetDirection(1);
    }
  }
  chart.MarkDay(marked);
  ShowMarkedDay(app);
}

void YearScrollChanged(App& app) {
  ChartWindow& chart = app.state.Chart;
  const int delta = app.c.windowScrollBar->Position() - chart.MarkedAge();
  if (delta == 0) return;
  JulianDayNumber start = chart.WindowStart() + delta;
  JulianDayNumber marked = 0;
  chart.SetDirection(delta);
  if (delta > 0) {
    start = WindowStartBeforeLastDay(start);
    marked = start;
  } else {
    start = std::max(start, chart.BirthJulian());
    marked = start + kWindowSpan;
  }
  // No marker erase: the window is drawn afresh on a white plot area.
  TurnWindow(app, start, marked);
}

}  // namespace vel
