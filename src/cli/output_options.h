// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's options for the chart's other outputs, and the checks of their values:
//
//   --format text|csv|json   --days N                 (with --chart)
//   --calendar FILE|-        --from YYYY-MM-DD        --days N      --remind HH:MM
//   --image FILE             --size WIDTHxHEIGHT      --marked YYYY-MM-DD
//   --colours standard|colour-blind|dark                (with --image)
//
// Each takes its value as the next argument or after "=", as command_line_options.h says.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/chart_scheme.h"

namespace vel {

struct OutputOptions {
  std::optional<std::string> format, days, calendar, from, remind, image, size, marked, colours;
};

// When args[i] is one of the options above, takes it and its value (moving i past the value)
// and gives true; error says what was wrong (a missing value, an option given twice), empty
// when nothing was. Gives false for any other argument.
bool TakeOutputOption(const std::vector<std::string>& args, std::size_t& i, OutputOptions& options,
                      std::string& error);

// A whole number of days from 1 to most, or an error message naming the option.
struct DaysValue {
  int days = 0;
  std::string error;
};
DaysValue ParseDays(const std::string& text, int most);

// HH:MM, 00:00 to 23:59, as minutes after midnight, or an error message.
struct TimeValue {
  int minutes = 0;
  std::string error;
};
TimeValue ParseRemindTime(const std::string& text);

// WIDTHxHEIGHT in pixels, each from kLeastPictureSide to kMostPictureSide, or an error message.
inline constexpr int kLeastPictureSide = 160;
inline constexpr int kMostPictureSide = 8000;
struct SizeValue {
  int width = 0, height = 0;
  std::string error;
};
SizeValue ParsePictureSize(const std::string& text);

// One of the chart's colour schemes by its name, or an error message.
struct ColoursValue {
  ChartColours colours = ChartColours::Standard;
  std::string error;
};
ColoursValue ParseChartColours(const std::string& text);

}  // namespace vel
