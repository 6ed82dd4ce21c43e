// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputs/calendar_events.h"

#include <array>

#include "calendar/date_text.h"
#include "cycles/chart_records.h"

namespace vel {
namespace {

// The states of the three cycles, as the readout gives them.
std::string StatesText(const DayRecord& record) {
  // The ", " separator goes before every cycle's entry except Physical's. The text ends in a full
  // stop.
  std::string text;
  for (const Cycle c : kCycles) {
    text += std::string(c == Cycle::Physical ? "" : ", ") + std::string(CycleName(c)) + ": " +
            record.cycles[CycleIndex(c)].state;
  }
  return text + ".";
}

// The UID is the birth date, the day and uidKind. Two events on one day differ only in uidKind
// ("triple-high" and "critical", say), so each keeps a UID of its own.
CalendarEvent MakeEvent(const CalendarDate& birth, const DayRecord& record, CalendarEventKind kind,
                        const std::string& uidKind, const std::string& summary) {
  const CalendarDate day = DateFromJulian(record.day);
  const std::string about = "Biorhythm of the birth date " +
                            DateText(birth.month, birth.day, birth.year) + ", on " +
                            DateText(day.month, day.day, day.year) + ". ";
  return CalendarEvent{day, kind,
                       "vellanor-" + IsoDateText(birth) + "-" + IsoDateText(day) + "-" + uidKind,
                       summary, about + StatesText(record)};
}

}  // namespace

bool ForEachCalendarEvent(const CalendarDate& birth, JulianDayNumber first, int count,
                          const std::function<bool(const CalendarEvent&)>& each) {
  // Shared with the lambda and returned at the end in place of ForEachDayRecord's result. It turns
  // false once each refuses an event.
  bool going = true;
  const JulianDayNumber birthJulian = JulianDay(birth.month, birth.day, birth.year);
  ForEachDayRecord(birthJulian, first, count, [&](const DayRecord& record) {
    switch (record.triple) {
      case TripleKind::High:
        going = each(MakeEvent(birth, record, CalendarEventKind::TripleHigh, "triple-high",
                               "Biorhythm: triple high day"));
        break;
      case TripleKind::Low:
        going = each(MakeEvent(birth, record, CalendarEventKind::TripleLow, "triple-low",
                               "Biorhythm: triple low day"));
        break;
      case TripleKind::Critical:
        going = each(MakeEvent(birth, record, CalendarEventKind::TripleCritical, "triple-critical",
                               "Biorhythm: triple critical day"));
        break;
      case TripleKind::None:
        break;
    }
    // If each refused the triple event, stop here, so that the day's critical event is never
    // handed over after a false.
    if (!going) return false;
    std::string critical;
    // Gathers the names of the cycles whose state reads exactly "Critical", in kCycles order,
    // joined by ", ". For example, two such cycles give two names inside the summary's brackets.
    for (const Cycle c : kCycles) {
      if (record.cycles[CycleIndex(c)].state != "Critical") continue;
      critical += std::string(critical.empty() ? "" : ", ") + std::string(CycleName(c));
    }
    if (!critical.empty()) {
      going = each(MakeEvent(birth, record, CalendarEventKind::Critical, "critical",
                             "Biorhythm: critical day (" + critical + ")"));
    }
    // Returning going to ForEachDayRecord ends the walk over the days at the first refusal.
    return going;
  });
  return going;
}

std::vector<CalendarEvent> CalendarEvents(const CalendarDate& birth, JulianDayNumber first,
                                          int count) {
  std::vector<CalendarEvent> events;
  // Accepts every event, so the whole range is made and kept in memory at once.
  ForEachCalendarEvent(birth, first, count, [&events](const CalendarEvent& event) {
    events.push_back(event);
    return true;
  });
  return events;
}

bool HasCalendarEvents(const CalendarRequest& request) {
  // The callback refuses the first event, so generation stops after one. ForEachCalendarEvent then
  // gives false, which the negation turns into true. A range with no event never calls it and
  // gives false.
  return !ForEachCalendarEvent(request.birth, request.first, request.count,
                               [](const CalendarEvent&) { return false; });
}

bool WriteCalendarFile(const CalendarWriter& writer, const CalendarRequest& request,
                       const TextSink& sink) {
  // The source captures request by reference and makes the events only while the writer pulls
  // them, so request must outlive this call.
  return writer.WriteCalendar(
      [&request](const std::function<bool(const CalendarEvent&)>& each) {
        return ForEachCalendarEvent(request.birth, request.first, request.count, each);
      },
      request.remindMinutes, sink);
}

}  // namespace vel
