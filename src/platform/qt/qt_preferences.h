// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences file on QSettings, in its INI format: QSettings writes the whole file anew
// under a lock of its own and gives it its name only once it is written.
#pragma once

#include "platform/forms.h"

namespace vel {

class QtPreferences : public Preferences {
 public:
  std::optional<std::string> ReadPreference(const std::string& path,
                                            const std::string& key) override;
  std::string WritePreference(const std::string& path, const std::string& key,
                              const std::string& value) override;
};

}  // namespace vel
