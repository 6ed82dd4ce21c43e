// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/chart_menu.h"

#include <algorithm>

#include "app/fixed_settings.h"
#include "calendar/date_text.h"
#include "screens/chart_page.h"
#include "screens/plot_screen.h"
#include "screens/printing.h"
#include "screens/triple_search.h"

namespace vel {
namespace {

enum Item { kCopy, kSave, kCalendar };

CalendarDate Birth(const AppState& s) {
  return CalendarDate{s.BirthMonth, s.BirthDay, s.BirthYear};
}

// The text chart of the window on the screen, as the printout prints it.
std::string ChartText(const App& app) {
  const AppState& s = app.state;
  return PlainText(ChartPage(s.Cycles, Birth(s), s.Chart.WindowStart(), kPrintBanner));
}

void SayFailure(App& app, const std::string& what, const std::string& why,
                const std::string& title) {
  app.forms.ShowMessage(what + " could not be saved: " + why, MessageButtons::Ok,
                        MessageIcon::Critical, title);
}

void SaveChart(App& app, ChartMenuPlatform& platform) {
  const CalendarDate start = app.state.Chart.WindowStartDate();
  const std::string path =
      platform.AskSaveName(ChartFileKind::Picture, "biorhythm-" + IsoDateText(start));
  if (path.empty()) return;
  const Result<void> saved = [&app, &platform, &path] {
    const BusyPointer busy(app.window);
    return platform.SaveScreenPicture(path);
  }();
  if (!saved.ok()) SayFailure(app, "The chart", saved.error(), "Save Chart As");
}

void AddToCalendar(App& app, ChartMenuPlatform& platform, const CalendarWriter& calendar) {
  const AppState& s = app.state;
  // The next 365 days from today, never before the birth day nor past 31 December 2200.
  const CalendarDate today = KeepWithinCalendar(app.forms.Today());
  const JulianDayNumber first =
      std::max(JulianDay(today.month, today.day, today.year), s.Chart.BirthJulian());
  const int count =
      static_cast<int>(std::min<JulianDayNumber>(kCalendarDays, kLastJulian - first + 1));
  const CalendarRequest request{Birth(s), first, count, std::nullopt};
  // A calendar must hold an event; only a range cut short by 31 December 2200 can lack one,
  // and then no file is asked for.
  if (!HasCalendarEvents(request)) {
    app.forms.ShowMessage(
        "No critical day falls in the days left up to 31 December 2200: there "
        "is nothing to add to a calendar.",
        MessageButtons::Ok, MessageIcon::Information, "Add Critical Days to Calendar");
    return;
  }
  const std::string path = platform.AskSaveName(ChartFileKind::Calendar, "biorhythm-critical-days");
  if (path.empty()) return;
  const Result<void> written = app.forms.Files().WriteFileInPieces(
      path, [&calendar, &request](const FileAccess::PieceSink& sink) {
        return WriteCalendarFile(calendar, request, sink);
      });
  if (!written.ok()) {
    SayFailure(app, "The calendar file", written.error(), "Add Critical Days to Calendar");
  }
}

}  // namespace

const std::vector<std::string>& ChartMenuItems() {
  static const std::vector<std::string> items = {"&Copy Chart", "&Save Chart As…",
                                                 "&Add Critical Days to Calendar…"};
  return items;
}

void InstallChartMenu(App& app, ChartMenuPlatform& platform, const CalendarWriter& calendar) {
  platform.onMenuRequested = [&app, &platform, &calendar] {
    // The plot screen's own, also while a search walks: the walk waits while the menu is up,
    // and the chart copied or saved is the one on the screen then.
    if (app.Ended() || app.state.ScreenMode != Screen::Plot) return false;
    const TripleSearchPause pause(PlotScreenOf(app));
    const int picked = platform.ShowMenu(ChartMenuItems());
    // The program may have been asked to end while the menu was up.
    if (app.Ended()) return true;
    switch (picked) {
      case kCopy:
        platform.CopyScreen(ChartText(app));
        break;
      case kSave:
        SaveChart(app, platform);
        break;
      case kCalendar:
        AddToCalendar(app, platform, calendar);
        break;
      default:
        break;
    }
    return true;
  };
}

}  // namespace vel
