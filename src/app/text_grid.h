// SPDX-License-Identifier: GPL-3.0-or-later
// Placing texts and boxes on the 80 x 25 text grid laid over the 640 x 350 surface.
//
// Cell (row r, column c), both from 1 and possibly fractional, has its top-left corner at
// x = 8 (c - 1), y = 14 (r - 1). Colours are palette indices. What the calls leave behind
// is part of their contract: after a print the fore colour is the given one and the current
// position is at the end of the text; after DrawShadowBox the line width is 1.
#pragma once

#include <string>

#include "platform/forms.h"

namespace vel {

inline constexpr double kCellWidth = 8.0;
inline constexpr double kCellHeight = 14.0;

constexpr double CellX(double col) {
  return kCellWidth * (col - 1);
}
constexpr double CellY(double row) {
  return kCellHeight * (row - 1);
}

// The text with its top-left corner at the cell's top-left corner.
void PrintAtCell(Surface& surface, Palette colour, double row, double col, const std::string& text);
// The text ending exactly at the cell's left edge.
void PrintRightAtCell(Surface& surface, Palette colour, double row, double col,
                      const std::string& text);
// The text centred on the cell's left edge (not on the cell's middle).
void PrintCentredAtCell(Surface& surface, Palette colour, double row, double col,
                        const std::string& text);
// The same in a colour that is no palette colour (the chart's schemes).
void PrintAtCell(Surface& surface, Rgb colour, double row, double col, const std::string& text);
void PrintRightAtCell(Surface& surface, Rgb colour, double row, double col,
                      const std::string& text);
void PrintCentredAtCell(Surface& surface, Rgb colour, double row, double col,
                        const std::string& text);
// The font, made smaller where the text in it would be wider than room (in units): how a text
// longer than its place (a translation, a long month name) is drawn inside it.
FontSpec FontFitting(Surface& surface, const FontSpec& font, const std::string& text, double room);
// PrintCentredAtCell in the drawing font, or in a smaller one where the text would be wider than
// room; the drawing font is the same afterwards.
void PrintCentredWithin(Surface& surface, Rgb colour, double row, double col,
                        const std::string& text, double room);
// Fills a box of rows x cols cells at (row, col), its shadow, one more row and column and a
// margin of 2 units with the surface's current background colour.
void EraseBox(Surface& surface, double row, double col, double rows, double cols);
// A dark-grey shadow one cell lower and further right, the filled box over it and a border of
// line width 2.
void DrawShadowBox(Surface& surface, Palette border, Palette fill, double row, double col,
                   double rows, double cols);

}  // namespace vel
