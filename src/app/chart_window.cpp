// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_window.h"

#include <algorithm>

namespace vel {

void ChartWindow::Open(JulianDayNumber birthJulian, JulianDayNumber startJulian) {
  birthJulian_ = birthJulian;
  TurnWindow(startJulian, startJulian);
}

// When the birth day lies within the last 50 days, the window that ends on 31 December 2200
// begins before birth; the marked day then still never goes before the birth day.
void ChartWindow::TurnWindow(JulianDayNumber start, JulianDayNumber marked) {
  windowStart_ = WindowStartBeforeLastDay(start);
  MarkDay(marked);
}

void ChartWindow::MarkDay(JulianDayNumber marked) {
  markedDay_ = std::clamp(marked, FirstMarkable(), WindowEnd());
}

}  // namespace vel
