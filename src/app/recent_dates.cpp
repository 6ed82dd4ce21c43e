// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recent_dates.h"

#include "app/caption.h"
#include "app/dates.h"

namespace vel {
namespace {

// Copies text and date together so both arrays stay aligned entry for entry.
void CopyEntry(AppState& s, int from, int to) {
  const auto f = static_cast<std::size_t>(from), t = static_cast<std::size_t>(to);
  s.RecentText[t] = s.RecentText[f];
  s.RecentDate[t] = s.RecentDate[f];
}

// The first entry in use whose text is newDateText, or -1.
int FindEntry(const AppState& s, const std::string& newDateText) {
  // Only the entries in use are searched.
  for (int i = 0; i < s.RecentCount; ++i) {
    if (s.RecentText[static_cast<std::size_t>(i)] == newDateText) return i;
  }
  return -1;
}

// Makes room at the top for a date not yet in the list; a full list loses its oldest entry.
void InsertAtTop(const RecentMenu& menu, AppState& s) {
  s.RecentCount += 1;
  // A full list keeps its count; the shift below then overwrites the last entry, dropping the
  // oldest.
  if (s.RecentCount > kRecentEntries) {
    s.RecentCount = kRecentEntries;
  } else {
    if (s.RecentCount == 1) menu.separator->SetShown(true);
    menu.items[static_cast<std::size_t>(s.RecentCount - 1)]->SetShown(true);
  }
  // With 2 entries before, count becomes 3 and entries 1→2, then 0→1, freeing slot 0.
  for (int j = s.RecentCount - 1; j >= 1; --j) CopyEntry(s, j - 1, j);
}

}  // namespace

void UpdateRecentDates(const RecentMenu& menu, const Translator& texts, AppState& s,
                       const std::string& newDateText) {
  const int found = FindEntry(s, newDateText);
  // An entry already on top (found 0) changes nothing but the captions.
  if (found != 0) {
    if (found > 0) {
      // For found 2: entry 1 goes to 2, over the old copy, and 0 goes to 1; the top is rewritten
      // below.
      for (int j = found - 1; j >= 0; --j) CopyEntry(s, j, j + 1);
    } else {
      InsertAtTop(menu, s);
    }
    s.RecentText[0] = newDateText;
    s.RecentDate[0] = CalendarDate{s.BirthMonth, s.BirthDay, s.BirthYear};
  }
  // Every caption is rewritten, since any entry may have moved.
  for (int j = 0; j < s.RecentCount; ++j) {
    menu.items[static_cast<std::size_t>(j)]->SetCaption(RecentItemCaption(texts, s, j));
  }
}

void TakeRecentPick(AppState& s) {
  // RecentPick must name an entry in use; it is not checked here.
  const auto entry = static_cast<std::size_t>(s.RecentPick);
  const CalendarDate& picked = s.RecentDate[entry];
  s.BirthMonth = picked.month;
  s.BirthDay = picked.day;
  s.BirthYear = picked.year;
  if (!StartNotBeforeBirth(s)) {
    s.StartMonth = s.BirthMonth;
    s.StartDay = s.BirthDay;
    s.StartYear = s.BirthYear;
  }
}

}  // namespace vel
