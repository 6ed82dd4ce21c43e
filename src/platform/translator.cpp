// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translator.h"

#include <cstddef>

namespace vel {

// Only one digit after % counts, so "%12" is %1 followed by "2"; the text is read in one pass, so
// an inserted argument is never scanned again.
std::string Substitute(std::string_view text, std::initializer_list<std::string_view> arguments) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    if (letter == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto number = static_cast<std::size_t>(text[i + 1] - '1');
      if (number < arguments.size()) {
        result += *(arguments.begin() + number);
        ++i;
        continue;
      }
    }
    result += letter;
  }
  return result;
}

// Context and disambiguation are ignored; without a count the source comes back unchanged, and
// with one each "%n" becomes its decimal value: "%n days" with n = 3 gives "3 days".
std::string EnglishTexts::Translate(const char* /*context*/, const char* source,
                                    const char* /*disambiguation*/, int n) const {
  const std::string_view text(source);
  if (n < 0) return std::string(text);
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
      result += std::to_string(n);
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

}  // namespace vel
