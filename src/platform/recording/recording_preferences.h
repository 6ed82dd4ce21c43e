// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences files of the headless tests, in memory: a test reads what was written and
// may make every write fail with a reason of its choosing.
#pragma once

#include <map>
#include <string>

#include "platform/forms.h"

namespace vel {

class RecordingPreferences : public Preferences {
 public:
  // Each file's keys and values.
  std::map<std::string, std::map<std::string, std::string>> files;
  // Given, every write fails with this reason and changes nothing.
  std::string writeFailure;
  int writes = 0;

  std::optional<std::string> ReadPreference(const std::string& path,
                                            const std::string& key) override {
    const auto file = files.find(path);
    if (file == files.end()) return std::nullopt;
    const auto value = file->second.find(key);
    if (value == file->second.end()) return std::nullopt;
    return value->second;
  }
  std::string WritePreference(const std::string& path, const std::string& key,
                              const std::string& value) override {
    ++writes;
    if (!writeFailure.empty()) return writeFailure;
    files[path][key] = value;
    return {};
  }
};

}  // namespace vel
