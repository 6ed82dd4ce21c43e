// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "app/local_dates.h"
#include "calendar/date_text.h"
#include "calendar/julian.h"

namespace vel {
namespace {

// The program writes five entries: the birth date and the four recent dates.
constexpr std::size_t kEntriesInFile = 1 + kRecentEntries;
constexpr std::size_t kNumbersInEntry = 3;
// What Windows Notepad puts before UTF-8 text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A line of the file with its number (from 1); a line ends at a line feed, a carriage return
// and line feed, or a carriage return alone.
struct Line {
  std::size_t number = 0;
  std::string_view text;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t number = 1;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.push_back(Line{number++, text.substr(0, end)});
    if (end == std::string_view::npos) break;
    const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
  return lines;
}

// A note or an INI section heading, which an editor or another program may have added.
bool IsCommentOrSection(std::string_view trimmed) {
  return trimmed.front() == ';' || trimmed.front() == '#' || trimmed.front() == '[';
}

// One entry's line read as three whole numbers in the 16-bit range.
struct ReadEntry {
  std::array<long, kNumbersInEntry> numbers{};
  bool extra = false;  // more than three numbers; the first three are read
};

// Why an entry's line could not be read as its three numbers.
enum class EntryFault { NotANumber, OutOfRange, TooFewNumbers };

// A field as a whole number in the 16-bit range.
Result<long, EntryFault> WholeNumber(std::string_view field) {
  field = Trimmed(field);
  bool negative = false;
  if (!field.empty() && (field.front() == '-' || field.front() == '+')) {
    negative = field.front() == '-';
    field.remove_prefix(1);
  }
  if (field.empty() ||
      !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return Failure(EntryFault::NotANumber);
  }
  long value = 0;
  for (const char digit : field) {
    if (value <= 100000) value = value * 10 + (digit - '0');
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    return Failure(EntryFault::OutOfRange);
  }
  return value;
}

// The entry's numbers, or why they could not be read.
Result<ReadEntry, EntryFault> ReadEntryLine(std::string_view text) {
  ReadEntry entry;
  std::size_t count = 0;
  for (std::size_t start = 0;; ++count) {
    const std::size_t comma = text.find(',', start);
    const std::string_view field = text.substr(start, comma - start);
    if (count < kNumbersInEntry) {
      const Result<long, EntryFault> number = WholeNumber(field);
      if (!number.ok()) return Failure(number.error());
      entry.numbers[count] = number.value();
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (count + 1 < kNumbersInEntry) return Failure(EntryFault::TooFewNumbers);
  entry.extra = count + 1 > kNumbersInEntry;
  return entry;
}

CalendarDate ToDate(const std::array<long, 3>& parts) {
  // WholeNumber let only 16-bit numbers through, which every int holds.
  return CalendarDate{static_cast<int>(parts[0]), static_cast<int>(parts[1]),
                      static_cast<int>(parts[2])};
}

// A date as the file writes it, "m,d,y"; messages quote it the same way.
std::string Describe(const CalendarDate& date) {
  return std::to_string(date.month) + "," + std::to_string(date.day) + "," +
         std::to_string(date.year);
}

// What the birth date's problem says, and what a recent date's does: the birth date is replaced
// by the default one, a recent date is left out.
bool IsBirth(std::size_t entry) {
  return entry == 0;
}

// The problem of an entry whose line could not be read; where is the line's number.
std::string UnreadEntryProblem(std::size_t entry, EntryFault fault, const std::string& where,
                               const Translator& texts) {
  const char* text = nullptr;
  //: %1 is the number of the settings file's line.
  switch (fault) {
    case EntryFault::NotANumber:
      text = IsBirth(entry) ? VEL_TEXT("Settings",
                                       "the birth date on line %1 holds something that is not a "
                                       "whole number, so the default one is used")
                            : VEL_TEXT("Settings",
                                       "the recent date on line %1 holds something that is not a "
                                       "whole number and is left out");
      break;
    case EntryFault::OutOfRange:
      text = IsBirth(entry) ? VEL_TEXT("Settings",
                                       "the birth date on line %1 holds a number out of range, so "
                                       "the default one is used")
                            : VEL_TEXT("Settings",
                                       "the recent date on line %1 holds a number out of range and "
                                       "is left out");
      break;
    case EntryFault::TooFewNumbers:
      text = IsBirth(entry) ? VEL_TEXT("Settings",
                                       "the birth date on line %1 holds fewer than three numbers, "
                                       "so the default one is used")
                            : VEL_TEXT("Settings",
                                       "the recent date on line %1 holds fewer than three numbers "
                                       "and is left out");
      break;
  }
  return Substitute(texts.TranslateMarked("Settings", text), {where});
}

// Why a date cannot be used at all: the day it names does not exist (why, in words), or it lies
// outside the years the program handles (empty).
struct DateFault {
  std::string noSuchDay;
};

// The problem of an entry whose date cannot be used.
std::string UnusableDateProblem(std::size_t entry, const std::string& date, const DateFault& fault,
                                const Translator& texts) {
  if (!fault.noSuchDay.empty()) {
    //: %1 is the date as the file holds it (month,day,year); %2 says why it is no date, such
    //: as "there is no month 13" or "February 1985 has 28 days".
    return Substitute(
        IsBirth(entry)
            ? texts.Translate("Settings",
                              "the birth date %1 is not a date (%2), so the default one is used")
            : texts.Translate("Settings", "the recent date %1 is not a date (%2) and is left out"),
        {date, fault.noSuchDay});
  }
  //: %1 is the date as the file holds it (month,day,year); %2 and %3 are the first and the last
  //: year Vellanor handles.
  return Substitute(IsBirth(entry) ? texts.Translate("Settings",
                                                     "the birth date %1 is not a date from %2 to "
                                                     "%3, so the default one is used")
                                   : texts.Translate("Settings",
                                                     "the recent date %1 is not a date from %2 to "
                                                     "%3 and is left out"),
                    {date, std::to_string(kFirstYear), std::to_string(kLastYear)});
}

// A real date from 1600 to 2200, with a day past the month's end lowered to its last day; that
// change is told in problems. The error says why a date cannot be used at all.
Result<CalendarDate, DateFault> Usable(CalendarDate date, std::vector<std::string>& problems,
                                       const Translator& texts) {
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) {
    return Failure(DateFault{NoSuchDayText(texts, date.month, date.day, date.year)});
  }
  if (!InCalendarYears(date.year)) return Failure(DateFault{});
  const CalendarDate read = date;
  date.day = std::min(date.day, MonthLength(date.month, date.year));
  if (!(date == read)) {
    //: %1 is the date as the file holds it (month,day,year), %2 the date used instead.
    problems.push_back(Substitute(
        texts.Translate("Settings", "the day of %1 lies past the end of its month, so %2 is used"),
        {Describe(read), Describe(date)}));
  }
  return date;
}

// The problem of a file with more than five entries; %1 is the line where what is not used starts.
std::string MoreThanFifteenProblem(const std::string& line, const Translator& texts) {
  //: %1 is the number of the settings file's line.
  return Substitute(texts.Translate("Settings",
                                    "it holds more than the fifteen numbers Vellanor uses; what "
                                    "follows them (from line %1 on) is not used"),
                    {line});
}

// The lines that hold the entries, in order, with what else the file holds said in problems:
// a byte order mark, comment and section lines (left out), and anything after the fifth entry.
// At most five lines are given.
std::vector<Line> EntryLines(std::string_view text, std::vector<std::string>& problems,
                             const Translator& texts) {
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
    problems.push_back(texts.Translate(
        "Settings", "it starts with a byte order mark (as Notepad writes), which is left out"));
  }
  std::vector<Line> entries;
  std::vector<std::size_t> skipped;
  for (const Line& line : SplitLines(text)) {
    const std::string_view trimmed = Trimmed(line.text);
    if (trimmed.empty()) continue;
    if (entries.size() == kEntriesInFile) {
      problems.push_back(MoreThanFifteenProblem(std::to_string(line.number), texts));
      break;
    }
    if (IsCommentOrSection(trimmed)) {
      skipped.push_back(line.number);
    } else {
      entries.push_back(line);
    }
  }
  if (skipped.size() == 1) {
    //: %1 is the number of the settings file's line.
    problems.push_back(Substitute(
        texts.Translate("Settings", "line %1 is a comment or a section heading and is left out"),
        {std::to_string(skipped.front())}));
  } else if (!skipped.empty()) {
    //: %1 is how many lines (two or more), %2 the number of the first of them.
    problems.push_back(
        Substitute(texts.Translate("Settings",
                                   "%1 lines are comments or section headings and "
                                   "are left out (the first is line %2)"),
                   {std::to_string(skipped.size()), std::to_string(skipped.front())}));
  }
  return entries;
}

}  // namespace

SettingsData DefaultSettings() {
  SettingsData data;
  data.birth = CalendarDate{1, 1, 1990};
  return data;
}

ParsedSettings ParseSettings(std::string_view text, const Translator& texts) {
  ParsedSettings result;
  result.data = DefaultSettings();
  const std::vector<Line> lines = EntryLines(text, result.problems, texts);
  // Each entry stands alone: what is wrong with one costs that entry only.
  std::array<std::optional<CalendarDate>, kEntriesInFile> read{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Result<ReadEntry, EntryFault> readLine = ReadEntryLine(lines[i].text);
    const std::string where = std::to_string(lines[i].number);
    if (!readLine.ok()) {
      result.problems.push_back(UnreadEntryProblem(i, readLine.error(), where, texts));
      continue;
    }
    const ReadEntry& entry = readLine.value();
    if (entry.extra) {
      //: %1 is the number of the settings file's line.
      result.problems.push_back(
          i + 1 == kEntriesInFile
              ? MoreThanFifteenProblem(where, texts)
              : Substitute(texts.Translate("Settings",
                                           "line %1 holds more than three numbers; what follows "
                                           "the third is not used"),
                           {where}));
    }
    read[i] = ToDate(entry.numbers);
  }
  if (lines.size() < kEntriesInFile) {
    result.problems.push_back(texts.Translate("Settings",
                                              "it holds fewer than fifteen numbers (five lines of "
                                              "three); the dates missing are not set"));
  }

  bool birthUsed = false;
  if (read[0]) {
    const CalendarDate birth = *read[0];
    if (const Result<CalendarDate, DateFault> usable = Usable(birth, result.problems, texts);
        usable.ok()) {
      result.data.birth = usable.value();
      birthUsed = true;
    } else {
      result.problems.push_back(UnusableDateProblem(0, Describe(birth), usable.error(), texts));
    }
  }

  std::size_t used = 0;
  bool recentRead = false;
  std::vector<CalendarDate> empty;  // kept as read and written back unchanged
  for (std::size_t i = 1; i < read.size(); ++i) {
    if (!read[i]) continue;
    const CalendarDate entry = *read[i];
    if (entry.month == 0) {
      recentRead = true;
      empty.push_back(entry);
      continue;
    }
    const Result<CalendarDate, DateFault> usable = Usable(entry, result.problems, texts);
    if (!usable.ok()) {
      result.problems.push_back(UnusableDateProblem(i, Describe(entry), usable.error(), texts));
      continue;
    }
    recentRead = true;
    const auto begin = result.data.recent.begin();
    if (std::find(begin, begin + static_cast<long>(used), usable.value()) !=
        begin + static_cast<long>(used)) {
      continue;
    }
    result.data.recent[used++] = usable.value();
  }
  for (std::size_t i = 0; i < empty.size() && used < result.data.recent.size(); ++i) {
    result.data.recent[used++] = empty[i];
  }
  if (birthUsed) {
    result.kept = SettingsKept::AllButBadEntries;
  } else if (recentRead) {
    result.kept = SettingsKept::RecentDates;
  } else {
    result.kept = SettingsKept::Nothing;
  }
  return result;
}

std::string FormatSettings(const SettingsData& data) {
  std::string text;
  const auto line = [&text](const CalendarDate& date) { text += Describe(date) + "\r\n"; };
  line(data.birth);
  for (const CalendarDate& entry : data.recent) line(entry);
  return text;
}

}  // namespace vel
