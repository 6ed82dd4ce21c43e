// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputs/data_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vel {
namespace {

// The written length; none when to_chars found no room (the buffer is made so it always does,
// and a text cut short must never be given out as a number).
std::size_t WrittenLength(const char* start, std::to_chars_result result) {
  return result.ec == std::errc{} ? static_cast<std::size_t>(result.ptr - start) : 0;
}

}  // namespace

DataNumber::DataNumber(int number)
    : length_(WrittenLength(text_.data(),
                            std::to_chars(text_.data(), text_.data() + text_.size(), number))) {}

DataNumber::DataNumber(double value) {
  const double shown = std::fabs(value) < 0.005 ? 0.0 : value;
  length_ = WrittenLength(text_.data(), std::to_chars(text_.data(), text_.data() + text_.size(),
                                                      shown, std::chars_format::fixed, 2));
}

}  // namespace vel
