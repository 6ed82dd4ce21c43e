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
#include "platform/calendar_writer.h"

namespace vel {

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

// Writes the calendar file of a request that has events through writer, a piece at a time as
// the events are made, into sink; gives false when the sink failed.
bool WriteCalendarFile(const CalendarWriter& writer, const CalendarRequest& request,
                       const TextSink& sink);

// The range a calendar covers when none is given: this many days from the first.
inline constexpr int kCalendarDays = 365;

}  // namespace vel
