// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputs/chart_data_export.h"

#include <string>

#include "calendar/date_text.h"
#include "cycles/chart_records.h"
#include "outputs/data_number.h"

namespace vel {
namespace {

// Output is handed on in pieces of about this size.
constexpr std::size_t kPieceSize = std::size_t{64} * 1024;

// Turns a Julian day number into its YYYY-MM-DD text.
std::string IsoDay(JulianDayNumber day) {
  return IsoDateText(DateFromJulian(day));
}

// Collects the text and hands it to the sink a piece at a time.
class PieceWriter {
 public:
  // The spare room past kPieceSize holds the texts appended after the buffer crosses the threshold
  // and before it is flushed.
  explicit PieceWriter(const TextSink& sink) : sink_(sink) { buffer_.reserve(kPieceSize + 1024); }
  // Several pieces of text, numbers among them, in a row.
  template <typename... Texts>
  bool Append(std::string_view first, Texts... rest) {
    buffer_ += first;
    ((buffer_ += rest), ...);
    // The buffer is flushed only once it holds kPieceSize bytes or more. For example, 65,530 bytes
    // plus a 10-byte record give 65,540 ≥ 65,536, and the piece is handed on. So every piece but
    // the last is at least 64 KiB.
    return buffer_.size() < kPieceSize || Flush();
  }
  bool Flush() {
    // An empty buffer counts as written without calling the sink. The buffer is cleared even when
    // the sink failed, so a failed piece is dropped, not retried.
    const bool written = buffer_.empty() || sink_(buffer_);
    buffer_.clear();
    return written;
  }

 private:
  const TextSink& sink_;
  std::string buffer_;
};

// The texts written are ISO dates, whole and two-decimal numbers, the fixed state words and
// the triple kinds: none needs quoting in CSV or escaping in JSON.
bool CsvHeader(PieceWriter& out) {
  // Four columns for each cycle, in kCycles order, in the same order CsvRecord writes them.
  std::string header = "date,days_since_birth";
  for (const Cycle c : kCycles) {
    for (const char* field : {"_value", "_rounded", "_trend", "_state"}) {
      header += std::string(",") + CycleKey(c) + field;
    }
  }
  return out.Append(header + ",triple,triple_kind\r\n");
}

bool CsvRecord(PieceWriter& out, const DayRecord& record) {
  if (!out.Append(IsoDay(record.day), ",", DataNumber(record.daysSinceBirth))) return false;
  // This walks record.cycles as stored, so the values line up with the header only while
  // record.cycles holds the cycles in kCycles order.
  for (const CycleReading& reading : record.cycles) {
    if (!out.Append(",", DataNumber(reading.value), ",", DataNumber(reading.rounded), ",",
                    DataNumber(reading.trend), ",", reading.state)) {
      return false;
    }
  }
  const bool triple = record.triple != TripleKind::None;
  return out.Append(",", triple ? "true" : "false", ",", TripleKindName(record.triple), "\r\n");
}

bool JsonRecord(PieceWriter& out, const DayRecord& record, bool firstRecord) {
  // A comma goes before every record but the first, so the array gets neither a leading nor a
  // trailing comma.
  if (!out.Append(firstRecord ? "" : ",", "\n    {\"date\": \"", IsoDay(record.day),
                  "\", \"days_since_birth\": ", DataNumber(record.daysSinceBirth))) {
    return false;
  }
  for (const Cycle c : kCycles) {
    const CycleReading& reading = record.cycles[CycleIndex(c)];
    if (!out.Append(", \"", CycleKey(c), "\": {\"value\": ", DataNumber(reading.value),
                    ", \"rounded\": ", DataNumber(reading.rounded), ", \"trend\": ",
                    DataNumber(reading.trend), ", \"state\": \"", reading.state, "\"}")) {
      return false;
    }
  }
  // A day with no triple gets null for its kind rather than a name.
  if (record.triple == TripleKind::None) {
    return out.Append(", \"triple\": false, \"triple_kind\": null}");
  }
  return out.Append(", \"triple\": true, \"triple_kind\": \"", TripleKindName(record.triple),
                    "\"}");
}

}  // namespace

bool WriteChartData(ChartDataFormat format, JulianDayNumber birthJulian, JulianDayNumber first,
                    int count, const TextSink& sink) {
  PieceWriter out(sink);
  // Read and cleared by the JSON record lambda across its calls.
  bool firstRecord = true;
  bool written = true;
  if (format == ChartDataFormat::Csv) {
    // The && stops at the first failure: a failed header writes no records, and a failed record
    // ends the walk over the days.
    written = CsvHeader(out) &&
              ForEachDayRecord(birthJulian, first, count,
                               [&out](const DayRecord& record) { return CsvRecord(out, record); });
  } else {
    written =
        out.Append("{\n  \"birth\": \"", IsoDay(birthJulian), "\",\n  \"first\": \"", IsoDay(first),
                   "\",\n  \"count\": ", DataNumber(count), ",\n  \"days\": [") &&
        ForEachDayRecord(birthJulian, first, count,
                         [&](const DayRecord& record) {
                           const bool ok = JsonRecord(out, record, firstRecord);
                           // This is cleared even after a failed record, which does no harm
                           // because the walk stops then.
                           firstRecord = false;
                           return ok;
                         }) &&
        out.Append("\n  ]\n}\n");
  }
  // Hands over the last, partial piece. It is skipped when writing had already failed.
  return written && out.Flush();
}

}  // namespace vel
