// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_colours_choice.h"

namespace vel {
namespace {

void CheckChosenItem(App& app) {
  for (std::size_t i = 0; i < kAllChartColours.size(); ++i) {
    app.c.chartColourItems[i]->SetChecked(kAllChartColours[i] == app.state.Colours);
  }
}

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

void LoadChartColours(App& app) {
  app.state.Colours = ChartColours::Standard;
  const std::string path = PreferencesPath(app.settings);
  FileAccess& files = app.forms.Files();
  if (!path.empty() && UsablePlace(files, path)) {
    const auto name = app.forms.GetPreferences().ReadPreference(path, kChartColoursKey);
    const auto colours = name ? ChartColoursNamed(*name) : std::nullopt;
    if (colours) {
      app.state.Colours = *colours;
    } else if (name) {
      app.forms.Note(path + ": the chart colours '" + *name +
                     "' are unknown; the standard colours are used");
    }
  }
  CheckChosenItem(app);
}

void ChooseChartColours(App& app, ChartColours colours) {
  if (app.Ended()) return;
  app.state.Colours = colours;
  CheckChosenItem(app);
  const std::string path = PreferencesPath(app.settings);
  if (path.empty()) return;  // no home folder: said at start-up already
  std::string problem;
  if (!UsablePlace(app.forms.Files(), path)) {
    problem = "it is no regular file";
  } else {
    problem = app.forms.GetPreferences().WritePreference(path, kChartColoursKey,
                                                         std::string(ChartColoursName(colours)));
  }
  if (!problem.empty()) {
    app.forms.Note("the chart colours could not be kept in " + path + ": " + problem);
  }
}

void InstallChartColoursMenu(App& app) {
  for (std::size_t i = 0; i < kAllChartColours.size(); ++i) {
    MenuItem& item = *app.c.chartColourItems[i];
    item.SetCheckable(true);
    item.onClick = [&app, colours = kAllChartColours[i]] { ChooseChartColours(app, colours); };
  }
  CheckChosenItem(app);
}

}  // namespace vel
