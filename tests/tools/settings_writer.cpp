// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the settings file over and over, alternating between two complete settings, the way
// the program saves it at exit. The crash-safety test kills it at random moments.
#include <cstdio>
#include <string>

#include "app/settings_file.h"
#include "platform/qt/qt_files.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SETTINGS_FILE\n", argv[0]);
    return 2;
  }
  const std::string path = argv[1];
  vel::SettingsData first = vel::DefaultSettings();
  vel::SettingsData second = first;
  second.birth = vel::CalendarDate{7, 4, 1985};
  second.recent[0] = second.birth;
  second.recent[1] = vel::CalendarDate{12, 31, 2200};
  const std::string texts[2] = {vel::FormatSettings(first), vel::FormatSettings(second)};
  for (unsigned long i = 0;; ++i) {
    const std::string error = vel::QtWriteFileAtomically(path, texts[i % 2]);
    if (!error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
}
