// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt platform's own texts (its messages, captions and names) in the user's language, as the
// standard strings the platform interface hands on. lupdate collects QtText("Context", "text")
// calls as it does Qt's translate().
#pragma once

#include <QCoreApplication>
#include <string>

#include "platform/translator.h"

namespace vel {

inline std::string QtText(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

// The same catalogues as a Translator, for the wordings the platform shares with the logic
// (file_kind_text.h). Which language they are is the QtTranslator's to say, not this one's.
class QtInstalledTexts final : public Translator {
 public:
  std::string Translate(const char* context, const char* source,
                        const char* disambiguation = nullptr, int n = -1) const override {
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
  }
  std::string Language() const override { return {}; }
};

}  // namespace vel
