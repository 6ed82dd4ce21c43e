// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/documents.h"

#include <algorithm>

namespace vel {
namespace {

// A language's folder is its code, two or three small letters; English has none.
bool HasOwnFolder(const std::string& language) {
  return language != "en" && language.size() >= 2 && language.size() <= 3 &&
         std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::string DocumentPath(Forms& forms, const std::string& dataFolder, const std::string& name) {
  const std::string language = forms.Texts().Language();
  if (HasOwnFolder(language)) {
    std::string own = dataFolder + language + "/" + name;
    if (forms.Files().FileExists(own)) return own;
  }
  return dataFolder + name;
}

}  // namespace vel
