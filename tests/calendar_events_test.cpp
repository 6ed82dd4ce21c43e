// SPDX-License-Identifier: GPL-3.0-or-later
// The days that go into the user's calendar: the triple days are those the triple search stops
// on; the critical days name their cycles; the UIDs are stable.
#include "outputs/calendar_events.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "cycles/cycle_state.h"
#include "support/plot_fixture.h"

namespace vel {
namespace {

using testing::PlotFixture;

constexpr CalendarDate kBirth{5, 12, 1990};
const JulianDayNumber kBirthJulian = JulianDay(5, 12, 1990);

const char* KindName(CalendarEventKind kind) {
  switch (kind) {
    case CalendarEventKind::TripleHigh:
      return "high";
    case CalendarEventKind::TripleLow:
      return "low";
    case CalendarEventKind::TripleCritical:
      return "critical";
    case CalendarEventKind::Critical:
      break;
  }
  return "";
}

class CalendarTripleDays : public ::testing::Test, public PlotFixture {};

// Started on the day before the calendar's first day, the search stops on each of its triple
// days in turn, and on no other day.
TEST_F(CalendarTripleDays, AreTheDaysTheTripleSearchStopsOn) {
  for (const int fromAge : {1, 500, 12345}) {
    const JulianDayNumber from = kBirthJulian + fromAge;
    const int count = kCalendarDays;
    std::set<std::pair<JulianDayNumber, std::string>> fromCalendar;
    for (const CalendarEvent& event : CalendarEvents(kBirth, from, count)) {
      if (event.kind == CalendarEventKind::Critical) continue;
      fromCalendar.emplace(JulianDay(event.day.month, event.day.day, event.day.year),
                           KindName(event.kind));
    }
    PlotFromBirth(kBirth, fromAge - 1);
    std::set<std::pair<JulianDayNumber, std::string>> fromSearch;
    AppState& s = state();
    while (true) {
      ASSERT_TRUE(control("searchButton").Click());
      RunSearch();
      forms.ProcessEvents();
      if (s.Chart.MarkedDay() >= from + count) break;
      const TripleKind kind =
          TripleKindOf(s.Cycles, s.Chart.MarkedDay() - s.Chart.WindowStart() + 1);
      ASSERT_NE(kind, TripleKind::None) << "the search stopped on a day that is no triple day";
      const char* names[] = {"", "high", "low", "critical"};
      fromSearch.emplace(s.Chart.MarkedDay(), names[static_cast<int>(kind)]);
    }
    EXPECT_FALSE(fromCalendar.empty()) << fromAge;
    EXPECT_EQ(fromCalendar, fromSearch) << "from age " << fromAge;
  }
}

TEST(CalendarEvents, CriticalDaysNameTheirCyclesAndUidsAreStable) {
  // Day 0 is triple critical; day 1 has emotional and intellectual critical (4.45, 3.79);
  // day 12 only physical (-2.72); day 14 only emotional (-0.00).
  const std::vector<CalendarEvent> events = CalendarEvents(kBirth, kBirthJulian, 15);
  std::map<std::string, std::string> summaries;
  for (const CalendarEvent& event : events) summaries[event.uid] = event.summary;
  const std::map<std::string, std::string> expected = {
      {"vellanor-1990-05-12-1990-05-12-triple-critical", "Biorhythm: triple critical day"},
      {"vellanor-1990-05-12-1990-05-12-critical",
       "Biorhythm: critical day (Physical, Emotional, Intellectual)"},
      {"vellanor-1990-05-12-1990-05-13-critical",
       "Biorhythm: critical day (Emotional, Intellectual)"},
      {"vellanor-1990-05-12-1990-05-24-critical", "Biorhythm: critical day (Physical)"},
      {"vellanor-1990-05-12-1990-05-26-critical", "Biorhythm: critical day (Emotional)"},
  };
  for (const auto& [uid, summary] : expected) {
    ASSERT_TRUE(summaries.count(uid)) << uid;
    EXPECT_EQ(summaries[uid], summary);
  }
  // Days 5..8 are triple high and have no critical cycle.
  EXPECT_EQ(summaries["vellanor-1990-05-12-1990-05-17-triple-high"], "Biorhythm: triple high day");
  EXPECT_FALSE(summaries.count("vellanor-1990-05-12-1990-05-17-critical"));
  // A range that starts later gives the same UIDs for the same days.
  for (const CalendarEvent& event : CalendarEvents(kBirth, kBirthJulian + 10, 5)) {
    EXPECT_TRUE(summaries.count(event.uid)) << event.uid;
  }
  EXPECT_NE(events.front().description.find("Physical: Critical"), std::string::npos);
}

}  // namespace
}  // namespace vel
