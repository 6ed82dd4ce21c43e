// SPDX-License-Identifier: GPL-3.0-or-later
// The chart as data for spreadsheets and scripts: CSV (RFC 4180, with a header row) or JSON,
// one record per day, streamed out in pieces so that memory does not grow with the days.
//
// Each record holds the date (ISO 8601), the days since birth, for each cycle its value to two
// decimals, its rounded value, its trend (+1 rising, -1 falling) and its state word, and
// whether the day is a triple day and of which kind. The values are those of the plot screen,
// its readout and the printout (see chart_records.h).
//
// CSV columns: date, days_since_birth, then for each of physical, emotional, intellectual:
// <cycle>_value, <cycle>_rounded, <cycle>_trend, <cycle>_state; then triple (true/false) and
// triple_kind (high, low, critical or empty). Lines end in CR LF.
//
// JSON: {"birth": "YYYY-MM-DD", "first": "YYYY-MM-DD", "count": N, "days": [record, ...]},
// a record being {"date", "days_since_birth", "physical": {"value", "rounded", "trend",
// "state"}, "emotional": {...}, "intellectual": {...}, "triple": bool, "triple_kind": string
// or null}; one record a line.
#pragma once

#include "calendar/julian.h"
#include "platform/calendar_writer.h"  // TextSink

namespace vel {

enum class ChartDataFormat { Csv, Json };

// Writes count days from first for the person born on birthJulian; first .. first + count - 1
// lie within 1 January 1600 .. 31 December 2200. Gives false if the sink failed.
bool WriteChartData(ChartDataFormat format, JulianDayNumber birthJulian, JulianDayNumber first,
                    int count, const TextSink& sink);

}  // namespace vel
