// SPDX-License-Identifier: GPL-3.0-or-later
// The printed chart of a plot window, as one page of text lines.
//
// The page is built here once and then either sent to the printer or written as plain text
// (the command-line chart), so both show exactly the same thing. A chart line is 63
// characters: the date in columns 1-6, the three values as signed whole numbers in columns
// 9-11, 13-15 and 17-19, and a bar in columns 23-63 on which column 43 + p stands for the
// printed value p, marked by the cycle's letter ("*" where two or three meet).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_date.h"
#include "calendar/julian.h"
#include "cycles/cycle_table.h"
#include "platform/forms.h"
#include "platform/translator.h"

namespace vel {

inline constexpr int kChartLegendColumn = 32;  // the printed column of the bar's value -20
inline constexpr int kChartDays = 50;          // the window's 51st day is not printed
inline constexpr int kChartLineWidth = 63;

// One call of the printer's PrintLine: the text from a 1-based column, the line ended or
// left open for the next piece.
struct PrintedPiece {
  std::string text;
  int column = 1;
  bool endLine = true;
  friend bool operator==(const PrintedPiece&, const PrintedPiece&) = default;
};

// The chart line of table column i (1..50), the day `day`; in English, or in the user's language
// (the date and the cycles' letters).
std::string ChartLine(const CycleTable& table, int i, JulianDayNumber day);
std::string ChartLine(const Translator& texts, const CycleTable& table, int i, JulianDayNumber day);

// The whole page for the window starting on windowStart, whose days the table holds in its
// columns 1..50: banner, birth and start dates (one line in two pieces), an empty line, the
// two heading lines, the 50 chart lines and the legend. Its words are in the user's language
// (the banner is translated when it is the marked kPrintBanner) and its columns are those of
// the English page whatever the language: they are counted in characters, not bytes.
std::vector<PrintedPiece> ChartPage(const Translator& texts, const CycleTable& table,
                                    const CalendarDate& birth, JulianDayNumber windowStart,
                                    const std::string& banner);
// The English page.
std::vector<PrintedPiece> ChartPage(const CycleTable& table, const CalendarDate& birth,
                                    JulianDayNumber windowStart, const std::string& banner);

// The columns a text takes on the page: one for each character (of UTF-8 text).
int DisplayWidth(std::string_view text);

// Sends the pieces to the printer in order (no page break, no end of document).
void PrintPieces(Printer& printer, const std::vector<PrintedPiece>& pieces);

// The pieces as plain text: a line printed from column c starts with c - 1 blanks (a piece that
// goes on a line already that wide follows it at once), each line ends with "\n", and an empty
// line has no blanks.
std::string PlainText(const std::vector<PrintedPiece>& pieces);

}  // namespace vel
