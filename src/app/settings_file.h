// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file bio.ini: five lines of three comma-separated whole numbers, the birth
// date and then the four recent entries (month 0 for an empty entry), each line ended by
// carriage return and line feed.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/state.h"
#include "calendar/calendar_date.h"

namespace vel {

struct SettingsData {
  CalendarDate birth;
  std::array<CalendarDate, kRecentEntries> recent{};
  friend bool operator==(const SettingsData&, const SettingsData&) = default;
};

// What the program uses when there is no usable file: the shipped first-run default.
SettingsData DefaultSettings();

// The most a settings file holds (five short lines); a larger file is no settings file, and
// is not read at all.
constexpr std::size_t kMostSettingsBytes = std::size_t{64} * 1024;

// How much of a file with problems is still used.
enum class SettingsKept {
  Nothing,           // it could not be read as fifteen numbers: all defaults
  RecentDates,       // its birth date was bad: the default one, with the file's recent dates
  AllButBadEntries,  // the birth date is used; what each problem names is left out or changed
};

struct ParsedSettings {
  SettingsData data;
  // What was wrong or changed, each with what is done about it, in words for the user; empty
  // when the file is used as it is.
  std::vector<std::string> problems;
  SettingsKept kept = SettingsKept::Nothing;
};

// Reads fifteen whole numbers (a comma or a line end ends a number; blanks before a number
// are skipped). A file that is short, holds something that is not a number or a number
// outside the 16-bit range gives the defaults. A birth date that is not a real date from
// 1600 to 2200 gives the default birth date; such a recent entry is dropped. A day past
// the end of its month is lowered to the month's last day. Anything after the fifteenth number
// but blanks and line ends is not used. Each of these is a problem: the file is not what the
// program will write back. Entries in use are moved together at the front and a repeated entry
// is dropped, so the list stays well formed; that loses no date.
ParsedSettings ParseSettings(std::string_view text);

std::string FormatSettings(const SettingsData& data);

}  // namespace vel
