// SPDX-License-Identifier: GPL-3.0-or-later
// Dates as the user's language writes them in the window and on the printout: the month and
// weekday names and the order of a date's parts come from the translator. In English they are
// the texts of calendar/date_text.h ("May 12, 1990", "Jan 5, 1990"); the files the program
// writes keep those English texts.
#pragma once

#include <string>
#include <vector>

#include "platform/translator.h"

namespace vel {

// "December", "Dec", "Friday" (weekday as WeekdayOf gives it: 1 is Sunday).
std::string MonthName(const Translator& texts, int month);
std::string MonthAbbreviation(const Translator& texts, int month);
std::string WeekdayName(const Translator& texts, int weekday);

// "December 18, 2026"; empty when month is 0.
std::string LongDate(const Translator& texts, int month, int day, int year);
// "Dec 18, 2026", on the plot beside its marker and under its window.
std::string ShortDate(const Translator& texts, int month, int day, int year);
// "Dec 18", the date of a line of the printed chart.
std::string ChartDay(const Translator& texts, int month, int day);

// Why month and day name no day of that year, in words: "there is no month 13", "there is no
// day 0", "February 1985 has 28 days", "April has 30 days"; empty when they name one.
std::string NoSuchDayText(const Translator& texts, int month, int day, int year);

// A date's fields on Change Dates, in the order the language writes them, with the texts drawn
// between them: in English the month, " ", the day, ", " and the year.
struct DateLinePiece {
  int field = -1;    // 0 month, 1 day, 2 year; -1 for a text between the fields
  std::string text;  // that text
};
std::vector<DateLinePiece> DateLinePieces(const Translator& texts);
// The widest date line ("May 00, 0000" in English), for the place the lines start at.
std::string WidestDateLine(const Translator& texts);

}  // namespace vel
