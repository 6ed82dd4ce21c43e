// SPDX-License-Identifier: GPL-3.0-or-later
// Which days of a person's chart go into the user's calendar, and how each is named.
//
// Over a range of days: one event for each triple day (all three cycles high, low or
// critical: the days the triple search stops on), and one event for each day on which one or
// more cycles read "Critical", naming those cycles. Each event has a UID made from the birth
// date, the day and the kind, so that a calendar importing the file again updates its events
// instead of adding them twice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar/calendar_date.h"
#include "calendar/julian.h"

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

// What a calendar file holds.
struct CalendarRequest {
  std::vector<CalendarEvent> events;
  // Minutes after midnight for an alarm on the day before each event; none without it.
  std::optional<int> remindMinutes;
};

// The events of the count days from first on, in day order (on a day with both, the triple
// event first), for the person born on birth.
std::vector<CalendarEvent> CalendarEvents(const CalendarDate& birth, JulianDayNumber first,
                                          int count);

// Writes a calendar file's text (iCalendar, RFC 5545) for a request. Implemented below the
// platform interface, on a well-kept iCalendar library.
class CalendarWriter {
 public:
  virtual ~CalendarWriter() = default;
  virtual std::string CalendarText(const CalendarRequest& request) const = 0;
};

// The range a calendar covers when none is given: this many days from the first.
inline constexpr int kCalendarDays = 365;

}  // namespace vel
