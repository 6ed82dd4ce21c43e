// SPDX-License-Identifier: GPL-3.0-or-later
// Which days of a person's chart go into the user's calendar, and how each is named.
//
// Over a range of days: one event for each triple day (all three cycles high, low or
// critical: the days the triple search stops on), and one event for each day on which one or
// more cycles read "Critical", naming those cycles. Each event has a UID made from the birth
// date, the day and the kind, so that a calendar importing the file again updates its events
// instead of adding them twice.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calendar/calendar_date.h"
#include "calendar/julian.h"
#include "screens/chart_data_export.h"

namespace vel {

enum class CalendarEventKind { TripleHigh, TripleLow, TripleCritical, Critical };

// One all-day event.
struct CalendarEvent {
  CalendarDate day;
  CalendarEventKind kind = CalendarEventKind::Critical;
  std::string uid;
  std::string summary;
  std::string description;
};

// What a calendar file holds: the events of count days from first on, for the person born on
// birth, made one at a time as the file is written (a range of centuries holds tens of
// thousands).
struct CalendarRequest {
  CalendarDate birth;
  JulianDayNumber first = 0;
  int count = 0;
  // Minutes after midnight for an alarm on the day before each event; none without it.
  std::optional<int> remindMinutes;
};

// Hands each the events of the count days from first on, in day order (on a day with both, the
// triple event first), for the person born on birth, until each gives false; gives false then.
bool ForEachCalendarEvent(const CalendarDate& birth, JulianDayNumber first, int count,
                          const std::function<bool(const CalendarEvent&)>& each);
// The same events, gathered.
std::vector<CalendarEvent> CalendarEvents(const CalendarDate& birth, JulianDayNumber first,
                                          int count);
// Whether the range holds any event: a calendar file must hold one (RFC 5545), so a range
// without one gives no file.
bool HasCalendarEvents(const CalendarRequest& request);

// Writes a calendar file's text (iCalendar, RFC 5545) for a request that has events, a piece at
// a time as the events are made, into sink; gives false when the sink failed. Implemented
// below the platform interface, on a well-kept iCalendar library.
class CalendarWriter {
 public:
  virtual ~CalendarWriter() = default;
  virtual bool WriteCalendar(const CalendarRequest& request, const TextSink& sink) const = 0;
};

// The range a calendar covers when none is given: this many days from the first.
inline constexpr int kCalendarDays = 365;

}  // namespace vel
