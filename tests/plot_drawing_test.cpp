// SPDX-License-Identifier: GPL-3.0-or-later
// The plot screen as drawn on entering it: frame, curves, Start and End labels, bars, readout.
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "platform/recording/recording_surface.h"
#include "screens/plot_geometry.h"
#include "support/plot_fixture.h"

namespace vel {
namespace {

using testing::PlotFixture;

class PlotDrawing : public ::testing::Test, public PlotFixture {};

constexpr CalendarDate kBirth{5, 12, 1990};

// The cycle value of a day, worked out directly from the day's age.
double CycleAt(int cycle, int age) {
  const int period = 18 + 5 * cycle;
  return 20.0 * std::sin(2.0 * 3.14159265359 * age / period);
}

std::string Point(const char* op, double x, double y, int colour) {
  return std::string(op) + " " + FormatNumber(x) + " " + FormatNumber(y) + " c" +
         std::to_string(colour);
}

TEST_F(PlotDrawing, GeometryPutsTheWindowInsideThePlotArea) {
  EXPECT_NEAR(DayToX(-1), 37, 1e-9);
  EXPECT_NEAR(DayToX(0), 45.27, 0.005);
  EXPECT_NEAR(DayToX(50), 458.73, 0.005);
  EXPECT_NEAR(DayToX(51), 467, 1e-9);
  EXPECT_NEAR(ValueToY(20), 72.17, 0.005);
  EXPECT_NEAR(ValueToY(0), 188, 1e-9);
  EXPECT_NEAR(ValueToY(-20), 303.83, 0.005);
  EXPECT_NEAR(ValueToY(24), 49, 1e-9);
  EXPECT_NEAR(ValueToY(-24), 327, 1e-9);
  // 52 days over the 430 units of the plot area, held in single precision: 0.12093023.
  static_assert(std::is_same_v<std::remove_cv_t<decltype(kDaysPerUnit)>, float>);
  EXPECT_NEAR(kDaysPerUnit, 0.12093023, 5e-9);
  // Window day d lies at (d + 1) / DaysPerUnit + 37: day 0 at 45.27 and day 50 at 458.73,
  // where the leader lines start (rounded to 45 and 459).
  EXPECT_NEAR(1 / kDaysPerUnit + 37, 45.27, 0.005);
  EXPECT_NEAR(51 / kDaysPerUnit + 37, 458.73, 0.005);
}

TEST_F(PlotDrawing, FirstPlotDrawsFrameWindowAndReadoutInOrder) {
  Start();
  const std::size_t mark = Mark();
  Plot(kBirth, kBirth);
  const auto log = LogSince(mark);
  const std::vector<std::string> inOrder = {
      "FillRect 36 7 468 35 c0",
      "DrawRect 36 7 468 35 c12 w1",
      "PrintText 112 14 c15 \"Physical\" 13.5",
      "PrintText 248 14 c15 \"Emotional\" 13.5",
      "PrintText 384 14 c15 \"Intellectual\" 13.5",
      "FillRect 58 12 105 29 c15",
      "FillRect 194 12 241 29 c15",
      "FillRect 338 12 375 29 c15",
      "DrawLine 60 21 103 21 c12 w2",
      "DrawLine 196 21 239 21 c2 w2",
      "DrawLine 340 21 373 21 c9 w2",
      "FillRect 474 7 629 342 c0",
      "DrawRect 474 7 629 342 c12 w1",
      "DrawLine 474 63 629 63 c12 w1",
      "DrawLine 474 203 629 203 c12 w1",
      "DrawLine 474 301 629 301 c12 w1",
      "PrintText 508 14 c14 \"Birth Date:\" 13.5",
      "PrintText 520 28 c15 \"Saturday\" 13.5",
      "PrintText 504 42 c15 \"May 12, 1990\" 13.5",
      "PrintText 500 70 c14 \"Current Date:\" 13.5",
      "PrintText 496 112 c11 \"Physical Cycle\" 13.5",
      "PrintText 492 140 c11 \"Emotional Cycle\" 13.5",
      "PrintText 480 168 c11 \"Intellectual Cycle\" 13.5",
      "PrintText 508 238 c14 \"Change Date\" 13.5",
      "PrintText 480 255.5 c11 \"Small\" 10.125",
      "PrintText 480 266 c11 \"Change\" 10.125",
      "PrintText 480 276.5 c11 \"Large\" 10.125",
      "PrintText 480 287 c11 \"Change\" 10.125",
      // The scale labels, on their margin cleared in the screen's light yellow first; at 8
      // units a character whatever the size, "High" would reach into the margin of 2 left of
      // it, so the three are asked for in 30 / 32 of the base size (12.65625).
      "FillRect 0 47 33 329 rgb(255,255,224)",
      "PrintText 0 70 c0 \"High\" 12.6562",
      "PrintText 0 182 c0 \"Crit\" 12.6562",
      "PrintText 8 294 c0 \"Low\" 12.6562",
      // The plot area from the frame's inner edge, then the curves, then the strip between the
      // frame and the area once more, where the curves' pens reach past the area's edge.
      "FillRect 36 49 467 327 c15",
      "FillRect 36 49 36 327 c15",
      // The Start and End labels of a window from May 12 to Jul 1.
      "FillRect 61 333 216 346 c4",
      "PrintText 64 332.5 c14 \"Start: \" 13.5",
      "PrintText 120 332.5 c15 \"May 12, 1990\" 13.5",
      "FillRect 293 333 424 346 c4",
      "PrintText 296 332.5 c14 \"End: \" 13.5",
      "PrintText 336 332.5 c15 \"Jul 1, 1990\" 13.5",
      "DrawLine 45 329 61 339 c1 w1",
      "DrawLine 459 329 424 339 c1 w1",
      // The frame last, over the leaders' first pixels and whatever clear reached it.
      "DrawRect 35 47 469 329 c0 w2",
      // The readout of window day 0.
      "FillRect 61 308 160 321 c1",
      "PrintText 64 308 c15 \"May 12, 1990\" 13.5",
      "DrawLine 45 315 61 315 c0 w1",
      "DrawLine 37 188 467 188 c0 w1 dotted",
      "DrawLine 45 51 45 325 c13 w1 dotted",
  };
  int at = 0;
  for (const std::string& line : inOrder) {
    const int found = Find(log, line, at);
    ASSERT_GE(found, 0) << "missing or out of order: " << line;
    at = found + 1;
  }
  EXPECT_EQ(at, static_cast<int>(log.size())) << "drawn after the readout: " << log.back();
  EXPECT_EQ(surface().GetLineStyle(), LineStyle::Solid);
  EXPECT_EQ(surface().LineWidth(), 1);
  EXPECT_FALSE(state().PlotBusy);
  EXPECT_EQ(state().Chart.WindowEnd(), state().Chart.WindowStart() + 50);
}

// The scale's words end at x 32 and keep 2 units from the window's edge: all three in the base
// size while the widest has the room, all three smaller when it has not.
TEST_F(PlotDrawing, TheScaleWordsKeepAMarginInOneSize) {
  struct Case {
    double unitsPerPoint;  // a character's width per point of the font
    const char* high;
    const char* crit;
    const char* low;
  };
  const Case cases[] = {
      // "High" 4 x 0.5 x 13.5 = 27 units: room enough.
      {0.5, "PrintText 5 70 c0 \"High\" 13.5", "PrintText 5 182 c0 \"Crit\" 13.5",
       "PrintText 11.75 294 c0 \"Low\" 13.5"},
      // "High" 4 x 0.6 x 13.5 = 32.4 units: 30 of room gives 12.5 points, 7.5 units a character.
      {0.6, "PrintText 2 70 c0 \"High\" 12.5", "PrintText 2 182 c0 \"Crit\" 12.5",
       "PrintText 9.5 294 c0 \"Low\" 12.5"},
  };
  for (const Case& c : cases) {
    PlotFixture fixture;
    fixture.surface().textWidth = [&c](const std::string& text, const FontSpec& font) {
      return c.unitsPerPoint * font.points * static_cast<double>(text.size());
    };
    fixture.Plot(kBirth, kBirth);
    const auto& log = fixture.surface().log;
    for (const char* line : {c.high, c.crit, c.low}) {
      EXPECT_GE(Find(log, line), 0) << line;
    }
  }
}

TEST_F(PlotDrawing, CurvesRunThroughAll53SamplesOfTheWindow) {
  struct Case {
    int startOffset;  // window start, days after birth
  };
  for (const Case c : {Case{0}, Case{37}, Case{12345}}) {
    PlotFixture fixture;
    fixture.PlotFromBirth(kBirth, c.startOffset);
    const auto& log = fixture.surface().log;
    const int colours[] = {0, 12, 2, 9};
    for (int cycle = 1; cycle <= 3; ++cycle) {
      const std::string first =
          Point("PlotPoint", 37, ValueToY(CycleAt(cycle, c.startOffset - 1)), colours[cycle]);
      const int at = Find(log, first);
      ASSERT_GE(at, 0) << first;
      for (int k = 0; k <= 52; ++k) {
        const std::string expected =
            Point("DrawLineTo", DayToX(k - 1), ValueToY(CycleAt(cycle, c.startOffset + k - 1)),
                  colours[cycle]) +
            " w1";
        EXPECT_EQ(log[static_cast<std::size_t>(at + 1 + k)], expected)
            << "cycle " << cycle << " column " << k << " start " << c.startOffset;
      }
    }
  }
}

TEST_F(PlotDrawing, WindowOnTheBirthDayStartsBelowZeroAndCrossesRisingAtDayZero) {
  Plot(kBirth, kBirth);
  const double belowZero[] = {-5.40, -4.45, -3.79};
  for (const Cycle cycle : kCycles) {
    EXPECT_NEAR(state().Cycles.Values(cycle)[0], belowZero[CycleIndex(cycle)], 0.005);
    EXPECT_NEAR(state().Cycles.Values(cycle)[1], 0, 1e-9);
    EXPECT_EQ(state().Cycles.Trends(cycle)[1], 1);
  }
  EXPECT_EQ(caption(0), "Saturday");
  EXPECT_EQ(caption(1), "May 12, 1990");
  for (int label = 2; label <= 4; ++label) EXPECT_EQ(caption(label), "Critical");
}

TEST_F(PlotDrawing, BarsAreInStepWithTheMarkedDayAndReachEveryDayTo2200) {
  Plot(kBirth, CalendarDate{3, 15, 2024});
  const JulianDayNumber birth = JulianDay(5, 12, 1990);
  EXPECT_EQ(day().Position(), 1);
  EXPECT_EQ(year().Position(), JulianDay(3, 15, 2024) - birth + 1);
  EXPECT_EQ(year().Min(), 0);
  EXPECT_EQ(year().Max(), kLastJulian - birth + 1);
}

TEST_F(PlotDrawing, StartNearTheEndOf2200MovesTheWindowBackToEndOnItsLastDay) {
  Plot(kBirth, CalendarDate{12, 1, 2200});
  EXPECT_EQ(state().Chart.WindowEnd(), kLastJulian);
  EXPECT_EQ(state().Chart.WindowStart(), kLastJulian - 50);
  EXPECT_EQ(state().Chart.MarkedDay(), JulianDay(12, 1, 2200));
  EXPECT_EQ(day().Position(), JulianDay(12, 1, 2200) - (kLastJulian - 50) + 1);
  EXPECT_EQ(Count(surface().log, "PrintText 336 332.5 c15 \"Dec 31, 2200\" 13.5"), 1);
  EXPECT_EQ(caption(1), "December 1, 2200");
}

TEST_F(PlotDrawing, RepaintDrawsTheSamePictureAgain) {
  Plot(kBirth, CalendarDate{3, 15, 2024});
  const std::size_t first = Mark();
  surface().RequestRepaint();
  forms.ProcessEvents();
  const std::size_t second = Mark();
  surface().RequestRepaint();
  forms.ProcessEvents();
  std::vector<std::string> a = LogSince(first);
  a.resize(second - first);
  const std::vector<std::string> b = LogSince(second);
  EXPECT_EQ(a, b);
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(state().Chart.MarkedDay(), JulianDay(3, 15, 2024));
}

TEST_F(PlotDrawing, BarWritesOfTheWindowDrawNothingOfTheirOwn) {
  // A birth long ago makes the year bar's value exceed its designed 32767, and a later plot
  // for a young birth shrinks its range below the old value: neither may move the window.
  Plot(CalendarDate{1, 1, 1700}, CalendarDate{6, 1, 2190});
  EXPECT_EQ(year().Position(), JulianDay(6, 1, 2190) - JulianDay(1, 1, 1700) + 1);
  EXPECT_EQ(Count(surface().log, "FillRect 36 49 467 327 c15"), 1);
  control("plotOkButton", -1).Click();
  const std::size_t mark = Mark();
  Plot(CalendarDate{1, 1, 2190}, CalendarDate{2, 1, 2190});
  const auto log = LogSince(mark);
  EXPECT_EQ(state().Chart.WindowStart(), JulianDay(2, 1, 2190));
  EXPECT_EQ(state().Chart.MarkedDay(), JulianDay(2, 1, 2190));
  EXPECT_EQ(year().Position(), 32);
  EXPECT_EQ(Count(log, "FillRect 36 49 467 327 c15"), 1);
  EXPECT_EQ(CountPrefix(log, "DrawLine 45 51 45 325 c13"), 1);
  EXPECT_EQ(CountPrefix(log, "FillRect 37 330 467 349"), 0);
}

TEST_F(PlotDrawing, OkHidesThePlotControlsAndReturnsToTheMainScreen) {
  Plot(kBirth, CalendarDate{3, 15, 2024});
  const std::size_t mark = Mark();
  ASSERT_TRUE(control("plotOkButton", -1).Click());
  EXPECT_EQ(state().ScreenMode, Screen::Main);
  for (const auto& [name, c] : window().AllControls()) EXPECT_FALSE(c->Shown()) << name;
  const auto log = LogSince(mark);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "BackColor c15");
  EXPECT_EQ(log[1], "ClearSurface c15");
  EXPECT_TRUE(window().toolbar.Shown());
  EXPECT_TRUE(surface().PersistentImage());
}

}  // namespace
}  // namespace vel
