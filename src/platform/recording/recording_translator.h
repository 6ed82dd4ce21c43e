// SPDX-License-Identifier: GPL-3.0-or-later
// Translations on the recording platform: each text asked for is recorded as context|source, and
// comes back in English unless the test gave a translation for it.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/translator.h"

namespace vel {

class RecordingTranslator final : public Translator {
 public:
  std::string Translate(const char* context, const char* source,
                        const char* disambiguation = nullptr, int n = -1) const override {
    std::string key = std::string(context) + "|" + source;
    asked.push_back(key);
    const auto found = translations.find(key);
    if (found == translations.end()) return english_.Translate(context, source, disambiguation, n);
    return english_.Translate(context, found->second.c_str(), disambiguation, n);
  }
  std::string Language() const override { return language; }

  // Translations by "context|source"; the language Language() says.
  std::map<std::string, std::string> translations;
  std::string language = "en";
  // Every text asked for, in order, as "context|source".
  mutable std::vector<std::string> asked;

 private:
  EnglishTexts english_;
};

}  // namespace vel
