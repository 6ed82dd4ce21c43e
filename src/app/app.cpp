// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/caption.h"
#include "app/chart_colours_choice.h"
#include "app/controls_setup.h"
#include "app/documents.h"
#include "app/recent_dates.h"
#include "app/settings_store.h"
#include "calendar/date_text.h"
#include "calendar/julian.h"

namespace vel {
namespace {

// Today as the start date (the birth date when today is earlier), even when the system clock
// is wrong.
void TakeTodayAsStart(App& app) {
  AppState& s = app.state;
  const CalendarDate start =
      DefaultStartDate(app.forms.Today(), CalendarDate{s.BirthMonth, s.BirthDay, s.BirthYear});
  s.StartMonth = start.month;
  s.StartDay = start.day;
  s.StartYear = start.year;
}

// Nine tenths of the screen with 5 % margins, or the given place; the base font is the window
// width in points / 40.
void PlaceWindow(App& app, const std::optional<Place>& given) {
  double screenWidth = 0, screenHeight = 0;
  app.window.ScreenSizeTwips(screenWidth, screenHeight);
  app.window.SetPlacementTwips(given.value_or(
      Place{0.05 * screenWidth, 0.05 * screenHeight, 0.9 * screenWidth, 0.9 * screenHeight}));
  app.state.BaseFontSize = (0.1 * app.window.PlacementTwips().width) / 80.0;
  app.window.SetBaseFont(FontSpec{"Arial", app.state.BaseFontSize, false, false});
}

}  // namespace

App::App(Forms& platform)
    : forms(platform),
      window(platform.MainWindow()),
      surface(window.GetSurface()),
      c(CreateControls(window, platform.Texts())),
      tips(c, window, platform.Texts()),
      windowLifetime_(window.Lifetime()) {
  WireControls();
}

App::~App() {
  if (!windowLifetime_.expired()) window.ForgetHandlers();
}

void App::AddScreen(Screen screen, std::unique_ptr<ScreenPart> part) {
  screens_.at(static_cast<std::size_t>(screen)) = std::move(part);
}

ScreenPart* App::ScreenOf(Screen screen) const {
  return screens_.at(static_cast<std::size_t>(screen)).get();
}

void App::Load() {
  AppState& s = state;
  s.PaintEnabled = false;
  s.AppPath = forms.Files().ApplicationFolder();
  window.SetIcon(s.AppPath + "icon.xpm");
  // Another copy running with the same settings: this one has said so and ends here.
  if (!ReadSettingsFile(forms, settings, c.recentDates, s)) {
    MarkEnded();
    forms.Quit();
    return;
  }
  ColoursChoice().Load();
  FinishLoad(std::nullopt);
}

void App::LoadWithoutSettings(const CalendarDate& birth, const Place& placementTwips) {
  AppState& s = state;
  s.PaintEnabled = false;
  s.AppPath = forms.Files().ApplicationFolder();
  s.BirthMonth = birth.month;
  s.BirthDay = birth.day;
  s.BirthYear = birth.year;
  FinishLoad(placementTwips);
}

void App::SetDates(const CalendarDate& birth, const CalendarDate& start) {
  AppState& s = state;
  s.BirthMonth = birth.month;
  s.BirthDay = birth.day;
  s.BirthYear = birth.year;
  s.StartMonth = start.month;
  s.StartDay = start.day;
  s.StartYear = start.year;
}

void App::AcceptDates() {
  AppState& s = state;
  s.AcceptedBirth = CalendarDate{s.BirthMonth, s.BirthDay, s.BirthYear};
  UpdateCaption(window, forms.Texts(), s);
  // The list keeps the English text the settings file stores; its items show the date anew.
  UpdateRecentDates(c.recentDates, forms.Texts(), s,
                    DateText(s.BirthMonth, s.BirthDay, s.BirthYear));
}

ChartColoursChoice App::ColoursChoice() {
  return ChartColoursChoice{forms, settings, c.chartColourItems, state.Colours};
}

void App::FinishLoad(const std::optional<Place>& placementTwips) {
  AppState& s = state;
  TakeTodayAsStart(*this);
  s.Chart.SetDirection(1);
  ForEachScreen([](ScreenPart& part) { part.Load(); });
  forms.GetPrinter().SetFont(PrinterFont());
  PlaceWindow(*this, placementTwips);
  surface.SetBackColor(PaletteColor(Palette::White));
  ForEachScreen([](ScreenPart& part) { part.LayOut(); });
  UpdateCaption(window, forms.Texts(), state);
  tips.ShowNone();
  ReturnToMain();
  s.PaintEnabled = true;
}

}  // namespace vel
