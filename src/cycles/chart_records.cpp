// SPDX-License-Identifier: GPL-3.0-or-later
#include "cycles/chart_records.h"

#include <algorithm>

#include "cycles/rounding.h"

namespace vel {
namespace {

// The window's days are columns 1..51 of the table.
constexpr int kDaysPerTable = kTableColumns - 2;

}  // namespace

const char* CycleKey(Cycle cycle) {
  static constexpr std::array<const char*, kCycleCount> kKeys = {"physical", "emotional",
                                                                 "intellectual"};
  // A value that is no cycle names none, rather than reading past the table.
  if (CycleIndex(cycle) >= kKeys.size()) return "";
  return kKeys[CycleIndex(cycle)];
}

const char* TripleKindName(TripleKind kind) {
  switch (kind) {
    case TripleKind::High:
      return "high";
    case TripleKind::Low:
      return "low";
    case TripleKind::Critical:
      return "critical";
    case TripleKind::None:
      break;
  }
  return "";
}

bool ForEachDayRecord(JulianDayNumber birthJulian, JulianDayNumber first, int count,
                      const std::function<bool(const DayRecord&)>& visit) {
  // One table and one record are reused for every window. visit sees the same object each time, so
  // it must copy anything it keeps.
  CycleTable table;
  DayRecord record;
  for (int done = 0; done < count;) {
    const JulianDayNumber windowStart = first + done;
    SampleCycles(table, windowStart, birthJulian, kPiValue);
    // Each window covers up to 51 days. For example, count 120 runs windows of 51, 51 and 18 days,
    // each starting at first + done.
    const int days = std::min(kDaysPerTable, count - done);
    for (int k = 1; k <= days; ++k) {
      record.day = windowStart + k - 1;
      record.daysSinceBirth = record.day - birthJulian;
      // Column k holds windowStart + k - 1, so only columns 1..days are visited. Columns 0 and 52
      // are never visited.
      const auto column = static_cast<std::size_t>(k);
      for (const Cycle c : kCycles) {
        CycleReading& reading = record.cycles[CycleIndex(c)];
        reading.value = table.Values(c)[column];
        reading.trend = table.Trends(c)[column];
        reading.rounded = RoundHalfEven(reading.value);
        reading.state = CycleStateWord(reading.value, reading.trend);
      }
      record.triple = TripleKindOf(table, k);
      // False from visit stops at once, skipping the rest of this window and any later one.
      if (!visit(record)) return false;
    }
    done += days;
  }
  return true;
}

}  // namespace vel
