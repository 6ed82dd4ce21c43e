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
    // Two texts of one source and context are told apart by their disambiguation, which the
    // key then carries: "Dates|%1 %2, %3|short".
    if (disambiguation != nullptr) key += std::string("|") + disambiguation;
    asked.push_back(key);
    const auto found = translations.find(key);
    if (found != translations.end()) {
      return english_.Translate(context, found->second.c_str(), disambiguation, n);
    }
    if (pseudo) return english_.Translate(context, Pseudo(source).c_str(), disambiguation, n);
    return english_.Translate(context, source, disambiguation, n);
  }
  std::string Language() const override { return language; }

  // A pseudo-translation of a text: its ASCII letters as their fullwidth forms (U+FF21...), in
  // "⟦...⟧", the placeholders (%1, %n) and line breaks kept. A text shown without passing
  // through the translator keeps its ASCII letters, so a test finds it.
  static std::string Pseudo(const std::string& source) {
    std::string text = "⟦";
    for (std::size_t i = 0; i < source.size(); ++i) {
      const char letter = source[i];
      if (letter == '%' && i + 1 < source.size()) {
        text += letter;
        text += source[++i];
      } else if ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) {
        // U+FF21 + (letter - 'A') for capitals, U+FF41 + (letter - 'a') for small letters.
        const int code = letter <= 'Z' ? 0xFF21 + (letter - 'A') : 0xFF41 + (letter - 'a');
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
      } else {
        text += letter;
      }
    }
    return text + "⟧";
  }

  // Translations by "context|source" (or "context|source|disambiguation"); the language
  // Language() says.
  std::map<std::string, std::string> translations;
  std::string language = "en";
  // Every text without a translation comes back pseudo-translated (see Pseudo).
  bool pseudo = false;
  // Every text asked for, in order, as its key in translations.
  mutable std::vector<std::string> asked;

 private:
  EnglishTexts english_;
};

}  // namespace vel
