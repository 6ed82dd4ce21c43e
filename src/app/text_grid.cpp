// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text_grid.h"

namespace vel {
namespace {

constexpr Palette kShadowColour = Palette::DarkGrey;

// Coordinates are worked out in double precision and handed over as single precision.
double Single(double value) {
  // Rounds to float precision and widens back to double, so what reaches the surface is a value a
  // float holds exactly.
  return static_cast<float>(value);
}

void PrintAt(Surface& surface, Rgb colour, double x, double y, const std::string& text) {
  surface.SetCurrentPosition(Single(x), Single(y));
  surface.SetForeColor(colour);
  surface.PrintText(text);
}

}  // namespace

void PrintAtCell(Surface& surface, Rgb colour, double row, double col, const std::string& text) {
  PrintAt(surface, colour, CellX(col), CellY(row), text);
}

void PrintRightAtCell(Surface& surface, Rgb colour, double row, double col,
                      const std::string& text) {
  // Measured in the current drawing font: a text 40 units wide at column 11 (x = 80) starts at x =
  // 40.
  const double width = surface.TextWidth(text);
  PrintAt(surface, colour, CellX(col) - width, CellY(row), text);
}

void PrintCentredAtCell(Surface& surface, Rgb colour, double row, double col,
                        const std::string& text) {
  const double width = surface.TextWidth(text);
  // The same text starts at x = 80 - 20 = 60.
  PrintAt(surface, colour, CellX(col) - width / 2, CellY(row), text);
}

void PrintAtCell(Surface& surface, Palette colour, double row, double col,
                 const std::string& text) {
  PrintAtCell(surface, PaletteColor(colour), row, col, text);
}

void PrintRightAtCell(Surface& surface, Palette colour, double row, double col,
                      const std::string& text) {
  PrintRightAtCell(surface, PaletteColor(colour), row, col, text);
}

void PrintCentredAtCell(Surface& surface, Palette colour, double row, double col,
                        const std::string& text) {
  PrintCentredAtCell(surface, PaletteColor(colour), row, col, text);
}

FontSpec FontFitting(Surface& surface, const FontSpec& font, const std::string& text, double room) {
  // Measured in the font asked for, leaving the drawing font as it was.
  const FontSpec before = surface.DrawingFont();
  FontSpec fitting = font;
  // The surface's font is changed, and put back, only when it differs from font or a smaller size
  // is tried.
  bool changed = !(before == font);
  if (changed) surface.SetDrawingFont(fitting);
  double width = surface.TextWidth(text);
  // A font's width does not follow its size exactly (glyphs snap to whole pixels): smaller
  // again while it is still too wide, a few times at most.
  for (int tries = 0; tries < 4 && width > room && width > 0; ++tries) {
    // 12 points, text 125 wide, room 100: 12 * 0.98 * 100 / 125 = 9.408 points; a width of 0
    // (empty text) or four tries end the loop, and the last size is returned even if still too
    // wide.
    fitting.points *= 0.98 * room / width;
    surface.SetDrawingFont(fitting);
    changed = true;
    width = surface.TextWidth(text);
  }
  if (changed) surface.SetDrawingFont(before);
  return fitting;
}

void PrintCentredWithin(Surface& surface, Rgb colour, double row, double col,
                        const std::string& text, double room) {
  const FontSpec font = surface.DrawingFont();
  const FontSpec fitting = FontFitting(surface, font, text, room);
  if (fitting == font) {
    PrintCentredAtCell(surface, colour, row, col, text);
    return;
  }
  surface.SetDrawingFont(fitting);
  PrintCentredAtCell(surface, colour, row, col, text);
  surface.SetDrawingFont(font);
}

void EraseBox(Surface& surface, double row, double col, double rows, double cols) {
  // Row 2, column 3, 4 x 10 cells: the box spans x 16..96 and y 14..70, and its shadow reaches 104
  // and 84; this clears x 14..114 and y 12..100.
  surface.FillRect(Single(CellX(col) - 2), Single(CellY(row) - 2),
                   Single(kCellWidth * (col + cols + 1) + 2),
                   Single(kCellHeight * (row + rows + 1) + 2), surface.BackColor());
}

void DrawShadowBox(Surface& surface, Palette border, Palette fill, double row, double col,
                   double rows, double cols) {
  // kCellWidth * col equals CellX(col + 1): the shadow is the box moved one cell right and down,
  // drawn first so the box covers most of it.
  surface.FillRect(Single(kCellWidth * col), Single(kCellHeight * row),
                   Single(kCellWidth * (col + cols)), Single(kCellHeight * (row + rows)),
                   PaletteColor(kShadowColour));
  const double x1 = Single(CellX(col)), y1 = Single(CellY(row));
  const double x2 = Single(CellX(col + cols)), y2 = Single(CellY(row + rows));
  surface.FillRect(x1, y1, x2, y2, PaletteColor(fill));
  surface.SetLineWidth(2);
  surface.DrawRect(x1, y1, x2, y2, PaletteColor(border));
  // Back to 1 whatever the width was before the call.
  surface.SetLineWidth(1);
}

}  // namespace vel
