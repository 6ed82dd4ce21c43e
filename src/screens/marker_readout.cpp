// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/marker_readout.h"

#include "app/chart_scheme.h"
#include "app/local_dates.h"
#include "app/text_grid.h"
#include "calendar/julian.h"
#include "cycles/cycle_state.h"
#include "cycles/rounding.h"
#include "screens/plot_geometry.h"

namespace vel {
namespace {

constexpr double kLabelRow = 23;  // top at y 308, inside the marker band
constexpr double kBoxTop = 308, kBoxBottom = 321, kLeaderY = 315;
// From this column on, a label right of the marker would run past the plot area.
constexpr int kFirstLeftColumn = 47;
constexpr int kLeftShift = 16;

}  // namespace

// The marker and the panel's headings are drawn, so the words come together here.
std::string CycleHeading(const Translator& texts, Cycle cycle) {
  switch (cycle) {
    case Cycle::Physical:
      return texts.Translate("Plot", "Physical Cycle");
    case Cycle::Emotional:
      return texts.Translate("Plot", "Emotional Cycle");
    case Cycle::Intellectual:
      return texts.Translate("Plot", "Intellectual Cycle");
  }
  return {};
}

std::string ReadoutInWords(App& app) {
  const Controls& c = app.c;
  const Translator& texts = app.forms.Texts();
  //: The marked day as a screen reader says it: %1 is the weekday, %2 the date.
  std::string words = Substitute(
      texts.Translate("Readout", "%1, %2."),
      {c.readoutLabels[kWeekdayReadout]->Caption(), c.readoutLabels[kDateReadout]->Caption()});
  for (const Cycle cycle : kCycles) {
    //: A cycle's state as a screen reader says it after the day: %1 is the cycle
    //: ("Physical Cycle"), %2 its state ("High").
    words += " " + Substitute(texts.Translate("Readout", "%1: %2."),
                              {CycleHeading(texts, cycle), CycleReadoutLabel(c, cycle)->Caption()});
  }
  return words;
}

void SayOnPlotControls(App& app, const std::string& words) {
  Controls& c = app.c;
  for (Control* control :
       {static_cast<Control*>(c.dayScrollBar), static_cast<Control*>(c.windowScrollBar),
        c.searchButton, c.stopSearchButton}) {
    control->SetSpokenDescription(words);
  }
}

void SayOnPlotScreen(App& app, const std::string& words) {
  app.window.Announce(words);
  SayOnPlotControls(app, words);
}

int MarkerXForColumn(int k, float daysPerUnit) {
  // Double division by the single-precision value: never exactly on a half.
  return RoundHalfEven(static_cast<double>(k) / static_cast<double>(daysPerUnit) + kPlotLeft);
}

int LabelColumnForMarker(int markerX, bool& left) {
  int column = RoundHalfEven(markerX / 8.0 + 3.0);
  left = column >= kFirstLeftColumn;
  if (left) column -= kLeftShift;
  return column;
}

void DrawMarkerReadout(App& app) {
  Surface& surface = app.surface;
  AppState& s = app.state;
  const CalendarDate date = DateFromJulian(s.Chart.MarkedDay());
  const int k = s.Chart.MarkedColumn();
  const auto column = static_cast<std::size_t>(k);
  const int markerX = MarkerXForColumn(k, kDaysPerUnit);
  s.Chart.SetMarkerX(markerX);

  bool labelLeft = false;
  const int a = LabelColumnForMarker(markerX, labelLeft);
  const Translator& texts = app.forms.Texts();
  const std::string label = ShortDate(texts, date.month, date.day, date.year);
  const int boxLeft = 8 * a - 11;
  const int boxRight = RoundHalfEven(boxLeft + surface.TextWidth(label) + 3);
  const ChartScheme& scheme = SchemeOf(s.Colours);
  surface.FillRect(boxLeft, kBoxTop, boxRight, kBoxBottom, scheme.markerBox);
  PrintAtCell(surface, scheme.markerText, kLabelRow, a, label);
  surface.DrawLine(markerX, kLeaderY, labelLeft ? boxRight : boxLeft, kLeaderY,
                   scheme.markerLeader);

  // Every readout draws the zero line whole again: a marker erase may have cut it.
  surface.SetLineStyle(LineStyle::Dotted);
  surface.DrawLine(kPlotLeft, kZeroY, kPlotRight, kZeroY, scheme.zeroLine);
  surface.DrawLine(markerX, kMarkerTop, markerX, kMarkerBottom, scheme.marker);
  surface.SetLineStyle(LineStyle::Solid);

  const int weekday = WeekdayOf(date.month, date.day, date.year);
  app.c.readoutLabels[kWeekdayReadout]->SetCaption(WeekdayName(texts, weekday));
  app.c.readoutLabels[kDateReadout]->SetCaption(LongDate(texts, date.month, date.day, date.year));
  for (const Cycle c : kCycles) {
    CycleReadoutLabel(app.c, c)->SetCaption(texts.TranslateMarked(
        "Cycles", CycleStateWord(s.Cycles.Values(c)[column], s.Cycles.Trends(c)[column])));
  }
  // A running search tells a screen reader nothing at its steps, only how it began and how it
  // ended (it sets the surface's text then): a screen reader falls behind a change at each step
  // and drops what it is told later.
  if (s.SearchState == SearchPhase::Running) return;
  const std::string words = ReadoutInWords(app);
  // Each newly marked day is said once: a repaint of the same day says nothing again. The first
  // day the screen shows is said with the bar that takes the focus as the screen opens.
  const std::string before = surface.AccessibleText();
  surface.SetAccessibleText(words);
  if (words == before) return;
  if (before.empty()) {
    SayOnPlotControls(app, words);
  } else {
    SayOnPlotScreen(app, words);
  }
}

}  // namespace vel
