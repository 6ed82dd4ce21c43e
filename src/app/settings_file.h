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
#include "platform/translator.h"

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
  Nothing,           // no entry of it could be used: all defaults
  RecentDates,       // its birth date was bad or missing: the default one, with its recent dates
  AllButBadEntries,  // the birth date is used; what each problem names is left out or changed
};

struct ParsedSettings {
  SettingsData data;
  // What was wrong or changed, each with what is done about it, in words for the user; empty
  // when the file is used as it is.
  std::vector<std::string> problems;
  SettingsKept kept = SettingsKept::Nothing;
};

// Reads five entries, one a line, each three whole numbers separated by commas (blanks around a
// number are skipped; blank lines too). A UTF-8 byte order mark, comment lines (starting with ;
// or #) and section headings ([Settings]) are left out. Each entry stands alone: one that holds
// something that is not a number, a number outside the 16-bit range or fewer than three numbers
// is left out (the birth date's gives the default birth date), and so is an entry missing from a
// short file; the others are used. A birth date that is not a real date from 1600 to 2200 gives
// the default birth date; such a recent entry is dropped. A day past the end of its month is
// lowered to the month's last day. Numbers after an entry's third, and anything after the fifth
// entry, are not used. Each of these is a problem: the file is not what the program will write
// back. Entries in use are moved together at the front and a repeated entry is dropped, so the
// list stays well formed; that loses no date.
// The problems are in the language of texts (English unless given).
ParsedSettings ParseSettings(std::string_view text, const Translator& texts = EnglishTexts());

std::string FormatSettings(const SettingsData& data);

}  // namespace vel
