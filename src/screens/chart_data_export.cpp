// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/chart_data_export.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "calendar/date_text.h"
#include "cycles/chart_records.h"

namespace vel {
namespace {

// Output is handed on in pieces of about this size.
constexpr std::size_t kPieceSize = std::size_t{64} * 1024;

std::string IsoDay(JulianDayNumber day) {
  const CalendarDate date = DateFromJulian(day);
  return IsoDateText(date.month, date.day, date.year);
}

// Collects the text and hands it to the sink a piece at a time.
class PieceWriter {
 public:
  explicit PieceWriter(const TextSink& sink) : sink_(sink) { buffer_.reserve(kPieceSize + 1024); }
  bool Append(std::string_view text) {
    buffer_ += text;
    return buffer_.size() < kPieceSize || Flush();
  }
  // printf-style, for the numbers; every field the program writes is far below the limit.
  template <typename... Args>
  bool Format(const char* format, Args... args) {
    char text[256];
    const int length = std::snprintf(text, sizeof text, format, args...);
    return Append(std::string_view(text, static_cast<std::size_t>(length)));
  }
  bool Flush() {
    const bool written = buffer_.empty() || sink_(buffer_);
    buffer_.clear();
    return written;
  }

 private:
  const TextSink& sink_;
  std::string buffer_;
};

// A value as written to two decimals: one that rounds to zero is 0, so that no "-0.00" appears.
double TwoDecimalValue(double value) {
  return std::fabs(value) < 0.005 ? 0.0 : value;
}

// The texts written are ISO dates, whole and two-decimal numbers, the fixed state words and
// the triple kinds: none needs quoting in CSV or escaping in JSON.
bool CsvHeader(PieceWriter& out) {
  std::string header = "date,days_since_birth";
  for (int c = 1; c <= kCycleCount; ++c) {
    for (const char* field : {"_value", "_rounded", "_trend", "_state"}) {
      header += std::string(",") + CycleKey(c) + field;
    }
  }
  return out.Append(header + ",triple,triple_kind\r\n");
}

bool CsvRecord(PieceWriter& out, const DayRecord& record) {
  if (!out.Format("%s,%d", IsoDay(record.day).c_str(), record.daysSinceBirth)) return false;
  for (const CycleReading& reading : record.cycles) {
    if (!out.Format(",%.2f,%d,%d,%s", TwoDecimalValue(reading.value), reading.rounded,
                    reading.trend, reading.state.c_str())) {
      return false;
    }
  }
  const bool triple = record.triple != TripleKind::None;
  return out.Format(",%s,%s\r\n", triple ? "true" : "false", TripleKindName(record.triple));
}

bool JsonRecord(PieceWriter& out, const DayRecord& record, bool firstRecord) {
  if (!out.Format("%s\n    {\"date\": \"%s\", \"days_since_birth\": %d", firstRecord ? "" : ",",
                  IsoDay(record.day).c_str(), record.daysSinceBirth)) {
    return false;
  }
  for (int c = 1; c <= kCycleCount; ++c) {
    const CycleReading& reading = record.cycles[static_cast<std::size_t>(c - 1)];
    if (!out.Format(
            ", \"%s\": {\"value\": %.2f, \"rounded\": %d, \"trend\": %d, \"state\": \"%s\"}",
            CycleKey(c), TwoDecimalValue(reading.value), reading.rounded, reading.trend,
            reading.state.c_str())) {
      return false;
    }
  }
  if (record.triple == TripleKind::None) {
    return out.Append(", \"triple\": false, \"triple_kind\": null}");
  }
  return out.Format(", \"triple\": true, \"triple_kind\": \"%s\"}", TripleKindName(record.triple));
}

}  // namespace

bool WriteChartData(ChartDataFormat format, JulianDayNumber birthJulian, JulianDayNumber first,
                    int count, const TextSink& sink) {
  PieceWriter out(sink);
  bool firstRecord = true;
  bool written = true;
  if (format == ChartDataFormat::Csv) {
    written = CsvHeader(out) &&
              ForEachDayRecord(birthJulian, first, count,
                               [&out](const DayRecord& record) { return CsvRecord(out, record); });
  } else {
    written = out.Format(
                  "{\n  \"birth\": \"%s\",\n  \"first\": \"%s\",\n  \"count\": %d,\n  "
                  "\"days\": [",
                  IsoDay(birthJulian).c_str(), IsoDay(first).c_str(), count) &&
              ForEachDayRecord(birthJulian, first, count,
                               [&](const DayRecord& record) {
                                 const bool ok = JsonRecord(out, record, firstRecord);
                                 firstRecord = false;
                                 return ok;
                               }) &&
              out.Append("\n  ]\n}\n");
  }
  return written && out.Flush();
}

}  // namespace vel
