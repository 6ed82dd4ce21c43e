// SPDX-License-Identifier: GPL-3.0-or-later
// The days the plot screen shows: the birth day, the 51-day window and the marked day.
//
// Every change goes through a method that keeps what the screen relies on: the window never
// runs past 31 December 2200 and ends 50 days after it starts, and the marked day lies inside
// the window and not before the birth day.
#pragma once

#include "calendar/calendar_date.h"
#include "calendar/julian.h"

namespace vel {

// A window runs from its first day WindowStart to WindowEnd, 50 days later.
inline constexpr JulianDayNumber kWindowSpan = 50;

// The first day of the window that starts on start, moved back where needed so that the window
// never runs past 31 December 2200.
constexpr JulianDayNumber WindowStartBeforeLastDay(JulianDayNumber start) {
  return start + kWindowSpan > kLastJulian ? kLastJulian - kWindowSpan : start;
}

// The first day that may be marked in the window that starts on windowStart: that day, or the
// birth day when the window (moved back to end on 31 December 2200) begins before birth.
constexpr JulianDayNumber FirstMarkableDay(JulianDayNumber windowStart,
                                           JulianDayNumber birthJulian) {
  return windowStart > birthJulian ? windowStart : birthJulian;
}

class ChartWindow {
 public:
  // The plot screen opens: the window starts on startJulian, which is marked.
  void Open(JulianDayNumber birthJulian, JulianDayNumber startJulian);
  // A new window starting on start, with marked as the marked day (each kept as the class keeps
  // them).
  void TurnWindow(JulianDayNumber start, JulianDayNumber marked);
  // Marks a day of the window: a day outside it is taken back to its nearer end.
  void MarkDay(JulianDayNumber marked);
  // The way the marker last moved (and a search walks): +1 forward in time, -1 back.
  void SetDirection(int step) { direction_ = step > 0 ? 1 : -1; }

  JulianDayNumber BirthJulian() const { return birthJulian_; }
  JulianDayNumber WindowStart() const { return windowStart_; }
  JulianDayNumber WindowEnd() const { return windowStart_ + kWindowSpan; }
  CalendarDate WindowStartDate() const { return DateFromJulian(windowStart_); }
  JulianDayNumber MarkedDay() const { return markedDay_; }
  int Direction() const { return direction_; }
  // The first day that may be marked in this window.
  JulianDayNumber FirstMarkable() const { return FirstMarkableDay(windowStart_, birthJulian_); }
  // The marked day's column in the cycle table (1..51).
  int MarkedColumn() const { return markedDay_ - windowStart_ + 1; }
  // The marked day's age in days, counting the birth day as 1: windowScrollBar's value.
  int MarkedAge() const { return markedDay_ - birthJulian_ + 1; }
  // The age of 31 December 2200: windowScrollBar's maximum.
  int LastAge() const { return kLastJulian - birthJulian_ + 1; }

  // The x of the marker line now on the surface, which a marker move erases.
  int MarkerX() const { return markerX_; }
  void SetMarkerX(int x) { markerX_ = x; }

 private:
  JulianDayNumber birthJulian_ = 0;
  JulianDayNumber windowStart_ = 0;
  JulianDayNumber markedDay_ = 0;
  int direction_ = 1;
  int markerX_ = 0;
};

}  // namespace vel
