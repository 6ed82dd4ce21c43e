// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the program's own settings store over the Qt file services, as start-up and the exit
// run it: the settings file is chosen, locked and read (an unusable one noted), then saved with
// the given birth year (an unusable one kept aside first). Tests kill it, limit its file size
// or run two at once.
//
//   settings_writer APPLICATION_FOLDER BIRTH_YEAR [--hold]
//
// The settings are found as the program finds them (XDG_CONFIG_HOME, then the application
// folder). Standard output tells the test where it is, one line at a time, each written at
// once: "message: TEXT" for what the user would be told, "saving" right before the save,
// "saved" after it. With --hold it says "holding" after start-up and waits until its standard
// input is closed before saving. Exit status: 0 saved, 1 not saved, 3 another copy runs.
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "app/settings_store.h"
#include "platform/qt/qt_file_access.h"

namespace {

void Say(std::string line) {
  for (char& c : line) c = c == '\r' || c == '\n' ? ' ' : c;
  line += '\n';
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, line.data(), line.size());
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s APPLICATION_FOLDER BIRTH_YEAR [--hold]\n", argv[0]);
    return 2;
  }
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName("vellanor");
  vel::QtFileAccess files;
  files.SetApplicationFolder(argv[1]);
  vel::SettingsLocation location;
  const vel::OpenedSettings opened = vel::OpenSettings(files, files.ApplicationFolder(), location);
  if (!opened.message.empty()) Say("message: " + opened.message);
  if (opened.mustEnd) return 3;
  if (argc > 3 && std::string(argv[3]) == "--hold") {
    Say("holding");
    char byte = 0;
    while (read(STDIN_FILENO, &byte, 1) > 0) {
    }
  }
  vel::SettingsData data = opened.parsed.data;
  data.birth = vel::CalendarDate{7, 4, std::stoi(argv[2])};
  Say("saving");
  const vel::Result<void> saved = vel::SaveSettings(files, location, data);
  if (!saved.ok()) {
    Say("message: " + saved.error());
    return 1;
  }
  Say("saved");
  return 0;
}
