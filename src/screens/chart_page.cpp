// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/chart_page.h"

#include <array>

#include "app/fixed_settings.h"
#include "app/local_dates.h"
#include "calendar/date_text.h"
#include "cycles/cycle_state.h"

namespace vel {
namespace {

// Each cycle's mark on a chart line, in the heading and in the legend: a letter of the user's
// language (in English its name's first letter), a UTF-8 character.
std::string CycleLetter(const Translator& texts, Cycle cycle) {
  switch (cycle) {
    //: The physical cycle's mark on the printed chart, one letter (the first of its name).
    case Cycle::Physical:
      return texts.Translate("Printout", "P");
    //: The emotional cycle's mark on the printed chart, one letter (the first of its name).
    case Cycle::Emotional:
      return texts.Translate("Printout", "E");
    //: The intellectual cycle's mark on the printed chart, one letter (the first of its name).
    case Cycle::Intellectual:
      return texts.Translate("Printout", "I");
  }
  return {};
}

constexpr std::array<int, kCycleCount> kValueField = {9, 13, 17};  // first column of each value
constexpr int kZeroColumn = 43;
constexpr int kDateColumn = 1;  // the date takes columns 1-6
constexpr int kHeadingDateColumn = 2, kHeadingLowColumn = 23;
constexpr std::array<int, kCycleCount> kHeadingLetterColumn = {10, 14, 18};

constexpr const char* kDashes = "------  --- --- ---   -----------------------------------------";

// A line of the page as its columns, each holding one character (of one or more bytes).
class PageLine {
 public:
  explicit PageLine(int width) : cells_(static_cast<std::size_t>(width), " ") {}

  // The text's characters from the 1-based column on; none beyond the line's end.
  void Put(int column, std::string_view text) {
    auto cell = static_cast<std::size_t>(column - 1);
    for (std::size_t i = 0; i < text.size() && cell < cells_.size(); ++cell) {
      std::size_t length = 1;
      while (i + length < text.size() && IsContinuation(text[i + length])) ++length;
      cells_[cell] = std::string(text.substr(i, length));
      i += length;
    }
  }
  // The text ending at the 1-based column.
  void PutRight(int column, std::string_view text) { Put(column - DisplayWidth(text) + 1, text); }
  std::string& At(int column) { return cells_[static_cast<std::size_t>(column - 1)]; }

  std::string Text() const {
    std::string text;
    for (const std::string& cell : cells_) text += cell;
    return text;
  }

  static bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
  }

 private:
  std::vector<std::string> cells_;
};

// " Date    P   E   I    Low                 0                High".
std::string ChartHeading(const Translator& texts) {
  PageLine line(kChartLineWidth);
  //: The heading of the printed chart's date column, at most 5 letters.
  line.Put(kHeadingDateColumn, texts.Translate("Printout", "Date"));
  for (const Cycle c : kCycles)
    line.Put(kHeadingLetterColumn[CycleIndex(c)], CycleLetter(texts, c));
  //: Over the low end of the printed chart's bars.
  line.Put(kHeadingLowColumn, texts.Translate("Printout", "Low"));
  line.Put(kZeroColumn, "0");
  //: Over the high end of the printed chart's bars.
  line.PutRight(kChartLineWidth, texts.Translate("Printout", "High"));
  return line.Text();
}

// "P-Physical   E-Emotional   I-Intellectual".
std::string ChartLegend(const Translator& texts) {
  std::string legend;
  for (const Cycle c : kCycles) {
    if (!legend.empty()) legend += "   ";
    //: A cycle in the printed chart's legend: %1 is its letter (P), %2 its name (Physical).
    legend += Substitute(texts.Translate("Printout", "%1-%2"),
                         {CycleLetter(texts, c), texts.TranslateMarked("Cycles", CycleName(c))});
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

}  // namespace

int DisplayWidth(std::string_view text) {
  int width = 0;
  for (const char byte : text) width += PageLine::IsContinuation(byte) ? 0 : 1;
  return width;
}

std::string ChartLine(const Translator& texts, const CycleTable& table, int i,
                      JulianDayNumber day) {
  PageLine line(kChartLineWidth);
  line.Put(kZeroColumn, "|");
  const CalendarDate date = DateFromJulian(day);
  const std::string dateText = ChartDay(texts, date.month, date.day);
  line.Put(kDateColumn, dateText);
  for (const Cycle c : kCycles) {
    const int p = PrintedCycleValue(table.Values(c)[static_cast<std::size_t>(i)]);
    line.Put(kValueField[CycleIndex(c)], ValueField(p));
    std::string& mark = line.At(kZeroColumn + p);
    mark = (mark == " " || mark == "|") ? CycleLetter(texts, c) : "*";
  }
  return line.Text();
}

std::string ChartLine(const CycleTable& table, int i, JulianDayNumber day) {
  return ChartLine(EnglishTexts{}, table, i, day);
}

std::vector<PrintedPiece> ChartPage(const Translator& texts, const CycleTable& table,
                                    const CalendarDate& birth, JulianDayNumber windowStart,
                                    const std::string& banner) {
  const CalendarDate start = DateFromJulian(windowStart);
  //: The first half of the printed chart's dates line: %1 is the birth date.
  const std::string birthPiece = Substitute(texts.Translate("Printout", "Birth Date: %1"),
                                            {LongDate(texts, birth.month, birth.day, birth.year)});
  std::vector<PrintedPiece> page;
  page.push_back({"", kPrintMargin});
  page.push_back({texts.TranslateMarked("Printout", banner), kPrintMargin});
  // The dates line is printed in two pieces; the second goes on where the first ended.
  page.push_back({birthPiece, kPrintMargin, false});
  //: The second half of the printed chart's dates line: %1 is the chart's first day.
  page.push_back({"     " + Substitute(texts.Translate("Printout", "Start Date: %1"),
                                       {LongDate(texts, start.month, start.day, start.year)}),
                  kPrintMargin + DisplayWidth(birthPiece)});
  page.push_back({"", kPrintMargin});
  page.push_back({ChartHeading(texts), kPrintMargin});
  page.push_back({kDashes, kPrintMargin});
  for (int i = 1; i <= kChartDays; ++i) {
    page.push_back({ChartLine(texts, table, i, windowStart + i - 1), kPrintMargin});
  }
  page.push_back({ChartLegend(texts), kChartLegendColumn});
  return page;
}

std::vector<PrintedPiece> ChartPage(const CycleTable& table, const CalendarDate& birth,
                                    JulianDayNumber windowStart, const std::string& banner) {
  return ChartPage(EnglishTexts{}, table, birth, windowStart, banner);
}

void PrintPieces(Printer& printer, const std::vector<PrintedPiece>& pieces) {
  for (const PrintedPiece& piece : pieces)
    printer.PrintLine(piece.text, piece.column, piece.endLine);
}

std::string PlainText(const std::vector<PrintedPiece>& pieces) {
  std::string text;
  std::string line;
  for (const PrintedPiece& piece : pieces) {
    const int width = DisplayWidth(line);
    if (!piece.text.empty() && width < piece.column - 1) {
      line.append(static_cast<std::size_t>(piece.column - 1 - width), ' ');
    }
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
