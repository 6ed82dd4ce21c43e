// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/chart_menu.h"

#include <algorithm>

#include "app/fixed_settings.h"
#include "calendar/date_text.h"
#include "screens/chart_page.h"
#include "screens/printing.h"
#include "screens/triple_search.h"

namespace vel {
namespace {

enum Item { kCopy, kSave, kCalendar };

CalendarDate Birth(const AppState& s) {
  return CalendarDate{s.BirthMonth, s.BirthDay, s.BirthYear};
}

// The text chart of the window on the screen, as the printout prints it.
std::string ChartText(App& app) {
  const AppState& s = app.state;
  return PlainText(
      ChartPage(app.forms.Texts(), s.Cycles, Birth(s), s.Chart.WindowStart(), kPrintBanner));
}

// The message's text has the failure's cause as %1.
void SayFailure(App& app, const std::string& text, const std::string& why,
                const std::string& title) {
  app.forms.ShowMessage(Substitute(text, {why}), MessageButtons::Ok, MessageIcon::Critical, title);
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
  if (!saved.ok()) {
    const Translator& texts = app.forms.Texts();
    //: %1 says why, as the system gives it.
    SayFailure(app, texts.Translate("ChartMenu", "The chart could not be saved: %1"), saved.error(),
               texts.Translate("ChartMenu", "Save Chart As"));
  }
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
  const Translator& texts = app.forms.Texts();
  if (!HasCalendarEvents(request)) {
    app.forms.ShowMessage(texts.Translate("ChartMenu",
                                          "No critical day falls in the days left up to 31 "
                                          "December 2200: there is nothing to add to a calendar."),
                          MessageButtons::Ok, MessageIcon::Information,
                          texts.Translate("ChartMenu", "Add Critical Days to Calendar"));
    return;
  }
  const std::string path = platform.AskSaveName(ChartFileKind::Calendar, "biorhythm-critical-days");
  if (path.empty()) return;
  const Result<void> written = app.forms.Files().WriteFileInPieces(
      path, [&calendar, &request](const FileAccess::PieceSink& sink) {
        return WriteCalendarFile(calendar, request, sink);
      });
  if (!written.ok()) {
    //: %1 says why, as the system gives it.
    SayFailure(app, texts.Translate("ChartMenu", "The calendar file could not be saved: %1"),
               written.error(), texts.Translate("ChartMenu", "Add Critical Days to Calendar"));
  }
}

}  // namespace

std::vector<std::string> ChartMenuItems(const Translator& texts) {
  return {texts.Translate("ChartMenu", "&Copy Chart"),
          texts.Translate("ChartMenu", "&Save Chart As…"),
          texts.Translate("ChartMenu", "&Add Critical Days to Calendar…")};
}

void InstallChartMenu(App& app, ChartMenuPlatform& platform, const CalendarWriter& calendar) {
  platform.onMenuRequested = [&app, &platform, &calendar] {
    // The plot screen's own, also while a search walks: the walk waits while the menu is up,
    // and the chart copied or saved is the one on the screen then.
    if (app.Ended() || app.state.ScreenMode != Screen::Plot) return false;
    const TripleSearchPause pause(app);
    const int picked = platform.ShowMenu(ChartMenuItems(app.forms.Texts()));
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
