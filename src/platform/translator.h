// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language: every text the user reads or hears passes through a Translator.
//
// A text is written in English where it is used, with the part of the program it belongs to as
// its context:  texts.Translate("Plot", "&Print").  Qt's lupdate collects every such call (and
// every VEL_TEXT entry) into the translators' catalogues; a call whose texts are not literals is
// not collected, so a table of texts marks its entries with VEL_TEXT and translates them where it
// shows them, with TranslateMarked.
//
// A translation keeps the English text's %1, %2 ... in whatever order its language needs, and
// Substitute fills them in; %n is the count of a counted text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/text_mark.h"

namespace vel {

class Translator {
 public:
  virtual ~Translator() = default;

  // The text in the user's language, or the English source when the language has none for it.
  // With a count (n >= 0), the form of the text for that count, with %n replaced by it.
  virtual std::string Translate(const char* context, const char* source,
                                const char* disambiguation = nullptr, int n = -1) const = 0;
  // The same for a text marked with VEL_TEXT elsewhere.
  std::string TranslateMarked(const char* context, std::string_view source) const {
    const std::string copy(source);
    return Translate(context, copy.c_str());
  }

  // The language of the translations in use, as a two-letter code ("de", "fr", "es"); "en" when
  // the texts are the English ones.
  virtual std::string Language() const = 0;
};

// The text with %1, %2 ... replaced by the arguments in order; a %digit with no argument, and any
// other %, stays as it is. Arguments are inserted once: a "%2" inside the first argument stays.
std::string Substitute(std::string_view text, std::initializer_list<std::string_view> arguments);

// English, the program's own texts: for the command line's machine-read outputs and for runs
// that need no language.
class EnglishTexts final : public Translator {
 public:
  std::string Translate(const char* context, const char* source,
                        const char* disambiguation = nullptr, int n = -1) const override;
  std::string Language() const override { return "en"; }
};

}  // namespace vel
