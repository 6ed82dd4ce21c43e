// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "platform/forms.h"

namespace vel {
namespace {

// Sixteen colours in the order of the Palette values: PaletteColor reads entry N for value N and
// PaletteOf turns an index back into a Palette, so reordering or inserting entries changes what
// every Palette value means.
constexpr std::array<Rgb, 16> kPalette = {{{0, 0, 0},
                                           {0, 0, 128},
                                           {0, 128, 0},
                                           {0, 128, 128},
                                           {128, 0, 0},
                                           {128, 0, 128},
                                           {128, 128, 0},
                                           {192, 192, 192},
                                           {128, 128, 128},
                                           {0, 0, 255},
                                           {0, 255, 0},
                                           {0, 255, 255},
                                           {255, 0, 0},
                                           {255, 0, 255},
                                           {255, 255, 0},
                                           {255, 255, 255}}};

}  // namespace

Rgb PaletteColor(Palette colour) {
  // at() throws std::out_of_range for any value whose number is 16 or more, instead of reading
  // past the table.
  return kPalette.at(static_cast<std::size_t>(colour));
}

std::optional<Palette> PaletteOf(Rgb colour) {
  // A linear search of the table; the sixteen entries are all different, so at most one can match.
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    if (kPalette[i] == colour) return static_cast<Palette>(i);
  }
  // Only exact matches count: a colour one step off any entry gives nothing, not the nearest
  // entry.
  return std::nullopt;
}

}  // namespace vel
