// SPDX-License-Identifier: GPL-3.0-or-later
// How GoogleTest shows a Result in a failed check: its value or its error, in words.
#pragma once

#include <ostream>
#include <string>

#include "base/result.h"

namespace vel {

template <class T, class E>
void PrintTo(const Result<T, E>& result, std::ostream* out) {
  if (!result.ok()) {
    *out << "failed: " << result.error();
  } else if constexpr (std::is_same_v<T, std::string>) {
    *out << "ok: \"" << result.value() << "\"";
  } else {
    *out << "ok";
  }
}

// The failure a check expects, as a Result of the kind checked: Failed("it is a folder").
inline Result<void> Failed(std::string why) {
  return Failure(std::move(why));
}

}  // namespace vel
