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
#include "base/result.h"
#include "platform/translator.h"

namespace vel {

struct OutputOptions {
  std::optional<std::string> format, days, calendar, from, remind, image, size, marked, colours;
};

// Whether args[i] is one of the options above, taken with its value (moving i past the value);
// the error says what was wrong with it (a missing value, an option given twice).
Result<bool> TakeOutputOption(const std::vector<std::string>& args, std::size_t& i,
                              OutputOptions& options, const Translator& texts);

// A whole number of days from 1 to most; the error message names the option.
Result<int> ParseDays(const std::string& text, int most, const Translator& texts);

// HH:MM, 00:00 to 23:59, as minutes after midnight.
Result<int> ParseRemindTime(const std::string& text, const Translator& texts);

// WIDTHxHEIGHT in pixels, each from kLeastPictureSide to kMostPictureSide.
inline constexpr int kLeastPictureSide = 160;
inline constexpr int kMostPictureSide = 8000;
struct PictureSize {
  int width = 0, height = 0;
  friend bool operator==(const PictureSize&, const PictureSize&) = default;
};
Result<PictureSize> ParsePictureSize(const std::string& text, const Translator& texts);

// One of the chart's colour schemes by its name.
Result<ChartColours> ParseChartColours(const std::string& text, const Translator& texts);

}  // namespace vel
