// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_colours_choice.h"

namespace vel {
namespace {

// Only a regular file is read or replaced: a folder, a FIFO or a device at its place is the
// user's, and reading a FIFO would wait for ever.
bool UsablePlace(FileAccess& files, const std::string& path) {
  const FileKind kind = files.KindOf(path);
  return kind == FileKind::Missing || kind == FileKind::Regular;
}

}  // namespace

std::string PreferencesPath(const SettingsLocation& settings) {
  const std::string& path = settings.path;
  if (path.empty() || path.front() != '/') return {};
  return path.substr(0, path.rfind('/') + 1) + kPreferencesName;
}

void ChartColoursChoice::CheckChosenItem() {
  for (std::size_t i = 0; i < kAllChartColours.size(); ++i) {
    items[i]->SetChecked(kAllChartColours[i] == colours);
  }
}

void ChartColoursChoice::Load() {
  colours = ChartColours::Standard;
  const std::string path = PreferencesPath(settings);
  FileAccess& files = forms.Files();
  if (!path.empty() && UsablePlace(files, path)) {
    const auto name = forms.GetPreferences().ReadPreference(path, kChartColoursKey);
    const auto kept = name ? ChartColoursNamed(*name) : std::nullopt;
    if (kept) {
      colours = *kept;
    } else if (name) {
      forms.Note(path + ": the chart colours '" + *name +
                 "' are unknown; the standard colours are used");
    }
  }
  CheckChosenItem();
}

void ChartColoursChoice::Choose(ChartColours chosen) {
  colours = chosen;
  CheckChosenItem();
  const std::string path = PreferencesPath(settings);
  if (path.empty()) return;  // no home folder: said at start-up already
  std::string problem;
  if (!UsablePlace(forms.Files(), path)) {
    problem = "it is no regular file";
  } else {
    problem = forms.GetPreferences().WritePreference(path, kChartColoursKey,
                                                     std::string(ChartColoursName(chosen)));
  }
  if (!problem.empty()) {
    forms.Note("the chart colours could not be kept in " + path + ": " + problem);
  }
}

void ChartColoursChoice::ShowItems() {
  for (MenuItem* item : items) item->SetCheckable(true);
  CheckChosenItem();
}

}  // namespace vel
