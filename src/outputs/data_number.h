// SPDX-License-Identifier: GPL-3.0-or-later
// A number's text for the chart data, held without allocating. The data are read by programs,
// so their numbers never follow the user's locale (a decimal comma would split a CSV field and
// break the JSON): std::to_chars writes them the one way, with a decimal point and no grouping.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vel {

class DataNumber {
 public:
  explicit DataNumber(int number);
  // To two decimals; a value that rounds to zero is 0.00, so that no "-0.00" appears.
  explicit DataNumber(double value);
  operator std::string_view() const { return {text_.data(), length_}; }

 private:
  // The longest text either form can take: a double's largest value has 309 digits before the
  // point, with sign, point and two decimals 313; an int 11. So to_chars never runs out of room.
  static constexpr std::size_t kLongest = 313;
  std::array<char, kLongest> text_;  // only the first length_ are ever read
  std::size_t length_ = 0;
};

}  // namespace vel
