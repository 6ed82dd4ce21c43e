// SPDX-License-Identifier: GPL-3.0-or-later
// Translations on Qt: the program's catalogue for the desktop's language (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, in that order, as Qt reads them) and Qt's own, for its dialogs and buttons.
#pragma once

#include <QTranslator>
#include <string>

#include "platform/translator.h"

namespace vel {

class QtTranslator final : public Translator {
 public:
  // Loads vellanor_<language>.qm from dataFolder's "translations" folder for the first of the
  // desktop's languages that has one, and installs it (and Qt's own catalogue for it) in the
  // running application; English, the program's own texts, when none has one.
  explicit QtTranslator(const std::string& dataFolder);
  ~QtTranslator() override;
  QtTranslator(const QtTranslator&) = delete;
  QtTranslator& operator=(const QtTranslator&) = delete;

  std::string Translate(const char* context, const char* source,
                        const char* disambiguation = nullptr, int n = -1) const override;
  std::string Language() const override { return language_; }

 private:
  QTranslator program_;
  QTranslator toolkit_;
  bool programInstalled_ = false;
  bool toolkitInstalled_ = false;
  std::string language_ = "en";
};

}  // namespace vel
