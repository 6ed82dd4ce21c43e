// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar files, written below the platform interface on a well-kept iCalendar library: the
// events the program makes, and the writer that turns them into a file's text a piece at a time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/calendar_date.h"

namespace vel {

// Takes the next piece of an output; gives false when it could not be written, which ends the
// output there.
using TextSink = std::function<bool(std::string_view)>;

enum class CalendarEventKind { TripleHigh, TripleLow, TripleCritical, Critical };

// One all-day event.
struct CalendarEvent {
  CalendarDate day;
  CalendarEventKind kind = CalendarEventKind::Critical;
  std::string uid;
  std::string summary;
  std::string description;
};

// Hands each event, in order, to the function given, until it gives false; gives false then.
// The events are made one at a time, as the file is written: a range of centuries holds tens of
// thousands.
using CalendarEventSource =
    std::function<bool(const std::function<bool(const CalendarEvent&)>& each)>;

class CalendarWriter {
 public:
  virtual ~CalendarWriter() = default;
  // Writes a calendar file's text (iCalendar, RFC 5545) of the events, which are at least one,
  // into sink; with remindMinutes (minutes after midnight), each event has an alarm at that time
  // on the day before. Gives false when the sink failed.
  virtual bool WriteCalendar(const CalendarEventSource& events, std::optional<int> remindMinutes,
                             const TextSink& sink) const = 0;
};

}  // namespace vel
