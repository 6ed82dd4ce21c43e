// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any byte string to the program as its settings file: through the reader alone, and
// through a whole start-up and exit on the recording platform. Whatever the bytes, the program
// must come up with real dates, report a bad file (or one larger than a settings file can be)
// once, keep it whole as bio.ini.bad and write a clean file back.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "app/settings_file.h"
#include "calendar/julian.h"
#include "platform/recording/recording_forms.h"
#include "screens/install.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "settings fuzzer: %s\n", what);
  std::abort();
}

bool Real(const vel::CalendarDate& date) {
  return vel::IsValidDate(date.month, date.day, date.year);
}

void CheckParsed(const vel::ParsedSettings& parsed) {
  Require(Real(parsed.data.birth), "birth date is not a real date");
  bool empty = false;
  for (std::size_t i = 0; i < parsed.data.recent.size(); ++i) {
    const vel::CalendarDate& entry = parsed.data.recent[i];
    if (entry.month == 0) {
      empty = true;
      continue;
    }
    Require(!empty, "a used recent entry follows an empty one");
    Require(Real(entry), "a recent entry is not a real date");
    for (std::size_t j = 0; j < i; ++j)
      Require(!(parsed.data.recent[j] == entry), "repeated entry");
  }
  const vel::ParsedSettings again = vel::ParseSettings(vel::FormatSettings(parsed.data));
  Require(again.problems.empty(), "the written form does not read back cleanly");
  Require(again.data == parsed.data, "the written form reads back differently");
}

void CheckStartUpAndExit(const std::string& text, bool bad) {
  vel::RecordingForms forms;
  const std::string path = forms.appFolder + "bio.ini";
  forms.files[path] = text;
  vel::App app(forms);
  vel::InstallScreens(app);
  app.Load();
  Require(forms.messages.size() == (bad ? 1u : 0u), "a bad file is not reported exactly once");
  const vel::AppState& s = app.state;
  Require(vel::IsValidDate(s.BirthMonth, s.BirthDay, s.BirthYear), "birth date out of range");
  Require(s.RecentCount >= 0 && s.RecentCount <= 4, "recent count out of range");
  Require(!app.window.Caption().empty(), "no caption");
  forms.window.onClose();
  Require(forms.quit, "the program did not end");
  if (bad) Require(forms.files[path + ".bad"] == text, "the bad file was not kept");
  Require(vel::ParseSettings(forms.files[path]).problems.empty(), "the written file is not clean");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const vel::ParsedSettings parsed = vel::ParseSettings(text);
  CheckParsed(parsed);
  // Start-up does not read a file larger than a settings file can be: that is reported too.
  CheckStartUpAndExit(text, !parsed.problems.empty() || text.size() > vel::kMostSettingsBytes);
  return 0;
}
