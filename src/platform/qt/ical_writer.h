// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar files through libical: the iCalendar text (RFC 5545) of a request's events, each an
// all-day event (DTSTART and DTEND dates) that does not block the user's time, with an alarm
// at the asked time on the day before when one is asked for.
#pragma once

#include "screens/calendar_events.h"

namespace vel {

class ICalWriter : public CalendarWriter {
 public:
  std::string CalendarText(const CalendarRequest& request) const override;
};

}  // namespace vel
