// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "cli/command_line_options.h"

namespace vel {
namespace {

// Empty text is not all digits, and neither is a sign, so "", "+5" and "-5" all fail.
bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) {
    return std::isdigit(static_cast<unsigned char>(ch)) != 0;
  });
}

// A whole number of at most nine digits, or -1.
int SmallNumber(const std::string& text) {
  // At most nine digits keeps std::stoi within int range (999999999 fits), so it cannot throw.
  // "0123" reads as 123.
  if (!AllDigits(text) || text.size() > 9) return -1;
  return std::stoi(text);
}

}  // namespace

Result<bool> TakeOutputOption(const std::vector<std::string>& args, std::size_t& i,
                              OutputOptions& options, const Translator& texts) {
  // Each option name is paired with the field that receives its value. A new option needs a field,
  // an entry here and a matching array size.
  const std::array<std::pair<const char*, std::optional<std::string>*>, 9> slots = {{
      {"--format", &options.format},
      {"--days", &options.days},
      {"--calendar", &options.calendar},
      {"--from", &options.from},
      {"--remind", &options.remind},
      {"--image", &options.image},
      {"--size", &options.size},
      {"--marked", &options.marked},
      {"--colours", &options.colours},
  }};
  for (const auto& [name, slot] : slots) {
    Result<bool> taken = TakeValueOption(args, i, name, *slot, texts);
    // The loop stops at the first entry that matches args[i] or fails. False from every entry
    // means args[i] is no output option, and i is untouched.
    if (!taken.ok() || taken.value()) return taken;
  }
  return false;
}

Result<int> ParseDays(const std::string& text, int most, const Translator& texts) {
  // SmallNumber's -1 falls below 1, so "abc", "0", a ten-digit number and anything above most all
  // give the same error.
  const int days = SmallNumber(text);
  if (days < 1 || days > most) {
    return Failure(Substitute(
        texts.Translate(
            "CommandLine",
            "--days '%1' must be a whole number from 1 to %2 (the days up to 2200-12-31)"),
        {text, std::to_string(most)}));
  }
  return days;
}

Result<int> ParseRemindTime(const std::string& text, const Translator& texts) {
  const Failure wrong(Substitute(
      texts.Translate("CommandLine", "--remind '%1' is not a time of the form HH:MM"), {text}));
  // The text must be exactly five characters with ':' third, so "9:05" fails. SmallNumber then
  // rejects signs or spaces in either part.
  if (text.size() != 5 || text[2] != ':') return wrong;
  const int hours = SmallNumber(text.substr(0, 2));
  const int minutes = SmallNumber(text.substr(3, 2));
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return wrong;
  // For example, "07:30" gives 7 * 60 + 30 = 450.
  return hours * 60 + minutes;
}

Result<PictureSize> ParsePictureSize(const std::string& text, const Translator& texts) {
  const Failure wrong(
      Substitute(texts.Translate("CommandLine",
                                 "--size '%1' must be WIDTHxHEIGHT in pixels, each from %2 to %3"),
                 {text, std::to_string(kLeastPictureSide), std::to_string(kMostPictureSide)}));
  // The text splits at the first 'x', so a second 'x' lands in the height and makes it fail.
  // "800x600" gives 800 and 600, both within 160..8000.
  const std::size_t by = text.find('x');
  if (by == std::string::npos) return wrong;
  const int width = SmallNumber(text.substr(0, by));
  const int height = SmallNumber(text.substr(by + 1));
  for (const int side : {width, height}) {
    if (side < kLeastPictureSide || side > kMostPictureSide) return wrong;
  }
  return PictureSize{width, height};
}

Result<ChartColours> ParseChartColours(const std::string& text, const Translator& texts) {
  if (const auto colours = ChartColoursNamed(text)) return *colours;
  return Failure(Substitute(
      texts.Translate("CommandLine", "--colours '%1' must be standard, colour-blind or dark"),
      {text}));
}

}  // namespace vel
