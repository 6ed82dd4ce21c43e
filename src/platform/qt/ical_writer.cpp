// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ical_writer.h"

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

#include "app/fixed_settings.h"
#include "calendar/julian.h"

namespace vel {
namespace {

// Lets unique_ptr free a component with icalcomponent_free, which also frees the components added
// inside it.
struct ComponentFree {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// Starts from icaltime_null_date so the value is a date with no time of day, as an all-day DTSTART
// or DTEND needs.
icaltimetype DateOf(const CalendarDate& date) {
  icaltimetype time = icaltime_null_date();
  time.year = date.year;
  time.month = date.month;
  time.day = date.day;
  return time;
}

// Events name the program and its version as their producer.
std::string ProductId() {
  return std::string("-//Vellanor//Vellanor ") + kProgramVersion + "//EN";
}

// The alarm's DISPLAY text is the event's summary.
icalcomponent* Alarm(const CalendarEvent& event, int remindMinutes) {
  icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
  icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
  icalcomponent_add_property(alarm, icalproperty_new_description(event.summary.c_str()));
  // Before the start of the day of the event: back to the given time on the day before.
  icaltriggertype trigger{};
  // The time is null so that the trigger is read as a duration from the event's start.
  trigger.time = icaltime_null_time();
  // Minutes past midnight become a negative offset from the event's midnight: 1200 (20:00) gives
  // -(1440 - 1200) * 60 = -14400 s, 20:00 the day before; 0 gives a full day before, and values
  // over 1440 give a positive offset on the event's own day.
  trigger.duration = icaldurationtype_from_int(-(24 * 60 - remindMinutes) * 60);
  icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
  return alarm;
}

icalcomponent* Event(const CalendarEvent& event, const icaltimetype& stamp,
                     const std::optional<int>& remindMinutes) {
  icalcomponent* vevent = icalcomponent_new(ICAL_VEVENT_COMPONENT);
  const std::string uid = event.uid + "@vellanor";
  icalcomponent_add_property(vevent, icalproperty_new_uid(uid.c_str()));
  icalcomponent_add_property(vevent, icalproperty_new_dtstamp(stamp));
  icalcomponent_add_property(vevent, icalproperty_new_dtstart(DateOf(event.day)));
  // JulianDay takes month, day, year in that order.
  const JulianDayNumber day = JulianDay(event.day.month, event.day.day, event.day.year);
  // DTEND is the following day, the exclusive end of a one-day event; going through the Julian day
  // number rolls over month and year ends, so 31 Dec 2024 ends on 1 Jan 2025.
  icalcomponent_add_property(vevent, icalproperty_new_dtend(DateOf(DateFromJulian(day + 1))));
  icalcomponent_add_property(vevent, icalproperty_new_summary(event.summary.c_str()));
  icalcomponent_add_property(vevent, icalproperty_new_description(event.description.c_str()));
  icalcomponent_add_property(vevent, icalproperty_new_categories("Biorhythm"));
  icalcomponent_add_property(vevent, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
  if (remindMinutes) icalcomponent_add_component(vevent, Alarm(event, *remindMinutes));
  return vevent;
}

}  // namespace

// Unlike a streamed writer, every event is added to the one calendar component and the whole text
// is built in memory at once.
std::string ICalWriter::CalendarText(const CalendarRequest& request) const {
  Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(ProductId().c_str()));
  icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
  // One UTC stamp, taken once, is shared by every event's DTSTAMP.
  const icaltimetype stamp = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
  for (const CalendarEvent& event : request.events) {
    icalcomponent_add_component(calendar.get(), Event(event, stamp, request.remindMinutes));
  }
  // The _r call returns a buffer the caller owns, released with std::free; a null result gives an
  // empty string.
  char* text = icalcomponent_as_ical_string_r(calendar.get());
  std::string result = text != nullptr ? text : "";
  std::free(text);
  return result;
}

}  // namespace vel
