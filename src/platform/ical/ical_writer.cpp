// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ical/ical_writer.h"

#include <libical/ical.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "calendar/julian.h"
#include "vellanor_version.h"  // kProgramVersion

namespace vel {
namespace {

struct ComponentFree {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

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

// A component's text, as libical writes it (lines folded, CR LF).
std::string TextOf(icalcomponent* component) {
  char* text = icalcomponent_as_ical_string_r(component);
  std::string result = text != nullptr ? text : "";
  std::free(text);
  return result;
}

icalcomponent* Alarm(int remindMinutes, icalproperty*& description) {
  icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
  icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
  description = icalproperty_new_description("");
  icalcomponent_add_property(alarm, description);
  // Before the start of the day of the event: back to the given time on the day before.
  icaltriggertype trigger{};
  trigger.time = icaltime_null_time();
  trigger.duration = icaldurationtype_from_int(-(24 * 60 - remindMinutes) * 60);
  icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
  return alarm;
}

// One event component, made once with what all events share and given each event's own
// values in turn: making and freeing a component for each of tens of thousands of events would
// cost more than writing them.
class EventComponent {
 public:
  EventComponent(const icaltimetype& stamp, const std::optional<int>& remindMinutes)
      : vevent_(icalcomponent_new(ICAL_VEVENT_COMPONENT)) {
    icalcomponent* vevent = vevent_.get();
    icalcomponent_add_property(vevent, uid_ = icalproperty_new_uid(""));
    icalcomponent_add_property(vevent, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(vevent, start_ = icalproperty_new_dtstart(icaltime_null_date()));
    icalcomponent_add_property(vevent, end_ = icalproperty_new_dtend(icaltime_null_date()));
    icalcomponent_add_property(vevent, summary_ = icalproperty_new_summary(""));
    icalcomponent_add_property(vevent, description_ = icalproperty_new_description(""));
    icalcomponent_add_property(vevent, icalproperty_new_categories("Biorhythm"));
    icalcomponent_add_property(vevent, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    if (remindMinutes) icalcomponent_add_component(vevent, Alarm(*remindMinutes, alarmText_));
  }

  // The event's text.
  std::string Text(const CalendarEvent& event) {
    icalproperty_set_uid(uid_, (event.uid + "@vellanor").c_str());
    icalproperty_set_dtstart(start_, DateOf(event.day));
    const JulianDayNumber day = JulianDay(event.day.month, event.day.day, event.day.year);
    icalproperty_set_dtend(end_, DateOf(DateFromJulian(day + 1)));
    icalproperty_set_summary(summary_, event.summary.c_str());
    icalproperty_set_description(description_, event.description.c_str());
    if (alarmText_ != nullptr) icalproperty_set_description(alarmText_, event.summary.c_str());
    return TextOf(vevent_.get());
  }

 private:
  Component vevent_;
  // Owned by the component.
  icalproperty* uid_ = nullptr;
  icalproperty* start_ = nullptr;
  icalproperty* end_ = nullptr;
  icalproperty* summary_ = nullptr;
  icalproperty* description_ = nullptr;
  icalproperty* alarmText_ = nullptr;
};

constexpr std::string_view kCalendarEnd = "END:VCALENDAR\r\n";

}  // namespace

// The calendar's own lines first, then each event as it is made, then the calendar's end: the
// text libical gives for the whole calendar, without ever holding all of it.
bool ICalWriter::WriteCalendar(const CalendarEventSource& events, std::optional<int> remindMinutes,
                               const TextSink& sink) const {
  Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(ProductId().c_str()));
  icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
  std::string head = TextOf(calendar.get());
  if (head.size() < kCalendarEnd.size() ||
      head.compare(head.size() - kCalendarEnd.size(), kCalendarEnd.size(), kCalendarEnd) != 0) {
    return false;
  }
  head.resize(head.size() - kCalendarEnd.size());
  if (!sink(head)) return false;
  const icaltimetype stamp = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
  EventComponent vevent(stamp, remindMinutes);
  const bool written = events([&](const CalendarEvent& event) { return sink(vevent.Text(event)); });
  return written && sink(kCalendarEnd);
}

}  // namespace vel
