// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar files through libical: the iCalendar text (RFC 5545) of the events, each an
// all-day event (DTSTART and DTEND dates) that does not block the user's time, with an alarm
// at the asked time on the day before when one is asked for. Each event is made, written out
// and freed in turn, so the memory does not grow with the range.
#pragma once

#include "platform/calendar_writer.h"

namespace vel {

class ICalWriter : public CalendarWriter {
 public:
  bool WriteCalendar(const CalendarEventSource& events, std::optional<int> remindMinutes,
                     const TextSink& sink) const override;
};

}  // namespace vel
