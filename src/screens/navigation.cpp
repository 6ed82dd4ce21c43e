// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/navigation.h"

#include <algorithm>
#include <string>

#include "calendar/date_text.h"
#include "calendar/julian.h"
#include "screens/marker_readout.h"
#include "screens/plot_geometry.h"
#include "screens/plot_window.h"

namespace vel {
namespace {

void TurnWindow(App& app, JulianDayNumber start, JulianDayNumber marked) {
  const std::string readout = app.surface.AccessibleText();
  ClearLabelStrip(app);
  app.state.WindowStart = start;
  app.state.MarkedDay = marked;
  DrawPlotWindow(app);
  // A turn that keeps the marked day says no new readout; a screen reader hears the new
  // window instead (a running search says nothing at its steps).
  if (app.surface.AccessibleText() == readout && app.state.SearchState != 1) {
    const CalendarDate first = DateFromJulian(start);
    app.window.Announce("Window from " + DateText(first.month, first.day, first.year) + ".");
  }
}

// The end of every move that keeps the window: windowScrollBar follows the marked day, so that
// its next arrow moves the window a whole 50 days from where the marker is (its handler finds
// the value where the marked day is), and the marker and readout are drawn there.
void ShowMarkedDay(App& app) {
  const AppState& s = app.state;
  app.c.windowScrollBar->SetPosition(s.MarkedDay - s.BirthJulian + 1);
  DrawMarkerReadout(app);
}

// A held thumb moves the marker inside the window only: past either end it waits on the
// window's edge day, and the window turns when the thumb is let go there, as a click on the
// end would. Were each move of the hand a move of the marker, every pixel of jitter at the
// end would turn the window again.
void FollowHeldThumb(App& app, int delta) {
  AppState& s = app.state;
  const JulianDayNumber marked =
      std::clamp(s.MarkedDay + delta, FirstMarkableDay(s.WindowStart, s.BirthJulian), s.WindowEnd);
  if (marked == s.MarkedDay) return;
  if (s.PlotBusy == 0) EraseMarker(app);
  s.Direction = delta > 0 ? 1 : -1;
  s.MarkedDay = marked;
  ShowMarkedDay(app);
}

}  // namespace

void EraseMarker(App& app) {
  Surface& surface = app.surface;
  const AppState& s = app.state;
  const ChartScheme& scheme = SchemeOf(s.Colours);
  const Rgb area = scheme.plotArea;
  surface.SetLineStyle(LineStyle::Solid);
  surface.DrawLine(s.MarkerX, kMarkerTop, s.MarkerX, kMarkerBottom, area);
  // The band's fill stops a unit short of the area's right edge: a fill takes in its last unit
  // whole, and that unit is the inside of the frame's right line, which a marker step would thin
  // where the band lies. Nothing a step draws reaches that far right.
  surface.FillRect(kPlotLeft, kMarkerBandTop, kPlotRight - 1, kPlotBottom, area);
  const int m = s.MarkedDay - s.WindowStart;
  const auto column = static_cast<std::size_t>(m);
  for (std::size_t c = 1; c <= kCycleCount; ++c) {
    const CurvePen& pen = CurveOf(scheme, c);
    surface.SetLineStyle(pen.style);
    const auto& value = s.Cycles.CycleValue[c];
    surface.DrawLine(DayToX(m - 1), ValueToY(value[column]), DayToX(m), ValueToY(value[column + 1]),
                     pen.colour);
    surface.DrawLineTo(DayToX(m + 1), ValueToY(value[column + 2]), pen.colour);
  }
  surface.SetLineStyle(LineStyle::Solid);
  if (m == 0) ClearBesidePlotArea(surface, scheme);
}

void DayScrollChanged(App& app) {
  AppState& s = app.state;
  const int delta = app.c.dayScrollBar->Position() - (s.MarkedDay - s.WindowStart + 1);
  if (delta == 0) return;
  if (app.c.dayScrollBar->ThumbHeld()) {
    FollowHeldThumb(app, delta);
    return;
  }
  if (s.PlotBusy == 0) EraseMarker(app);
  s.MarkedDay += delta;
  if (delta > 0) {
    s.Direction = 1;
    if (s.MarkedDay > s.WindowEnd) {
      if (s.MarkedDay <= s.MaxJulian) {
        // The old last day becomes the new window's first, and stays marked.
        TurnWindow(app, s.WindowStart + kWindowSpan, s.WindowStart + kWindowSpan);
        return;
      }
      s.MarkedDay = s.MaxJulian;
      s.Direction = -1;
    }
  } else {
    s.Direction = -1;
    // A window that ends on 31 December 2200 may begin before a late birth day: the birth day
    // is the stop then, inside the window.
    if (s.MarkedDay < s.WindowStart || s.MarkedDay < s.BirthJulian) {
      if (s.MarkedDay >= s.BirthJulian) {
        const JulianDayNumber start = std::max(s.WindowStart - kWindowSpan, s.BirthJulian);
        TurnWindow(app, start, start + kWindowSpan);
        return;
      }
      s.MarkedDay = s.BirthJulian;
      s.Direction = 1;
    }
  }
  ShowMarkedDay(app);
}

void YearScrollChanged(App& app) {
  AppState& s = app.state;
  const int delta = app.c.windowScrollBar->Position() - (s.MarkedDay - s.BirthJulian + 1);
  if (delta == 0) return;
  JulianDayNumber start = s.WindowStart + delta;
  JulianDayNumber marked = 0;
  if (delta > 0) {
    s.Direction = 1;
    start = WindowStartBeforeLastDay(start);
    marked = start;
  } else {
    s.Direction = -1;
    if (start < s.BirthJulian) start = s.BirthJulian;
    marked = start + kWindowSpan;
  }
  // No marker erase: the window is drawn afresh on a white plot area.
  TurnWindow(app, start, marked);
}

}  // namespace vel
