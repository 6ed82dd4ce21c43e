// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/chart_page.h"

#include <array>

#include "app/fixed_settings.h"
#include "calendar/date_text.h"
#include "calendar/month_tables.h"
#include "cycles/cycle_state.h"

namespace vel {
namespace {

// Each cycle's mark on a chart line: its name's first letter.
char CycleLetter(Cycle cycle) {
  return CycleName(cycle).front();
}

constexpr std::array<int, kCycleCount> kValueField = {9, 13, 17};  // first column of each value
constexpr int kZeroColumn = 43;

constexpr const char* kHeading = " Date    P   E   I    Low                 0                High";
constexpr const char* kDashes = "------  --- --- ---   -----------------------------------------";

// "P-Physical   E-Emotional   I-Intellectual".
std::string ChartLegend() {
  std::string legend;
  for (const Cycle c : kCycles) {
    if (!legend.empty()) legend += "   ";
    legend += std::string(1, CycleLetter(c)) + "-" + std::string(CycleName(c));
  }
  return legend;
}

// A positive value carries "+" in place of NumText's blank; zero has no sign.
std::string ValueField(int p) {
  std::string text = NumText(p);
  if (p > 0) text[0] = '+';
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  return text;
}

// Columns are counted from 1, as on the page.
void Put(std::string& line, int column, const std::string& text) {
  line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

}  // namespace

std::string ChartLine(const CycleTable& table, int i, JulianDayNumber day) {
  std::string line(kChartLineWidth, ' ');
  Put(line, kZeroColumn, "|");
  const CalendarDate date = DateFromJulian(day);
  Put(line, 1, std::string(kMonthAbbrev[static_cast<std::size_t>(date.month)]) + NumText(date.day));
  for (const Cycle c : kCycles) {
    const int p = PrintedCycleValue(table.Values(c)[static_cast<std::size_t>(i)]);
    Put(line, kValueField[CycleIndex(c)], ValueField(p));
    char& mark = line[static_cast<std::size_t>(kZeroColumn + p - 1)];
    mark = (mark == ' ' || mark == '|') ? CycleLetter(c) : '*';
  }
  return line;
}

std::vector<PrintedPiece> ChartPage(const CycleTable& table, const CalendarDate& birth,
                                    JulianDayNumber windowStart, const std::string& banner) {
  const CalendarDate start = DateFromJulian(windowStart);
  const std::string birthPiece = "Birth Date: " + DateText(birth.month, birth.day, birth.year);
  std::vector<PrintedPiece> page;
  page.push_back({"", kPrintMargin});
  page.push_back({banner, kPrintMargin});
  // The dates line is printed in two pieces; the second goes on where the first ended.
  page.push_back({birthPiece, kPrintMargin, false});
  page.push_back({"     Start Date: " + DateText(start.month, start.day, start.year),
                  kPrintMargin + static_cast<int>(birthPiece.size())});
  page.push_back({"", kPrintMargin});
  page.push_back({kHeading, kPrintMargin});
  page.push_back({kDashes, kPrintMargin});
  for (int i = 1; i <= kChartDays; ++i) {
    page.push_back({ChartLine(table, i, windowStart + i - 1), kPrintMargin});
  }
  page.push_back({ChartLegend(), kChartLegendColumn});
  return page;
}

void PrintPieces(Printer& printer, const std::vector<PrintedPiece>& pieces) {
  for (const PrintedPiece& piece : pieces)
    printer.PrintLine(piece.text, piece.column, piece.endLine);
}

std::string PlainText(const std::vector<PrintedPiece>& pieces) {
  std::string text;
  std::string line;
  for (const PrintedPiece& piece : pieces) {
    const auto indent = static_cast<std::size_t>(piece.column - 1);
    if (!piece.text.empty() && line.size() < indent) line.resize(indent, ' ');
    line += piece.text;
    if (piece.endLine) {
      text += line + "\n";
      line.clear();
    }
  }
  if (!line.empty()) text += line + "\n";
  return text;
}

}  // namespace vel
