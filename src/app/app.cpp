// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/caption.h"
#include "app/controls_setup.h"
#include "app/screen_switch.h"
#include "app/settings_store.h"
#include "calendar/date_text.h"
#include "calendar/julian.h"
#include "calendar/month_tables.h"
#include "cycles/cycle_table.h"

namespace vel {
namespace {

void FillTables(AppState& s) {
  s.CycleColor = {0, 12, 2, 9};
  s.CycleLetter = {"", "P", "E", "I"};
  for (std::size_t m = 1; m <= 12; ++m) {
    s.MonthName[m] = kMonthName[m];
    s.MonthAbbrev[m] = kMonthAbbrev[m];
    s.MonthDays[m] = static_cast<std::int16_t>(kMonthDays[m]);
  }
  for (std::size_t d = 1; d <= 7; ++d) s.DayName[d] = kDayName[d];
}

// Today as the start date, kept within the years the program handles even when the system
// clock is wrong; the birth date when today is earlier.
void TakeTodayAsStart(App& app) {
  AppState& s = app.state;
  const CalendarDate today = KeepWithinCalendar(app.forms.Today());
  s.StartMonth = today.month;
  s.StartDay = today.day;
  s.StartYear = today.year;
  s.TodayJulian = JulianDay(s.StartMonth, s.StartDay, s.StartYear);
  if (s.TodayJulian < JulianDay(s.BirthMonth, s.BirthDay, s.BirthYear)) {
    s.StartMonth = s.BirthMonth;
    s.StartDay = s.BirthDay;
    s.StartYear = s.BirthYear;
  }
}

void LoadInstructions(App& app) {
  const std::string path = app.state.AppPath + "info.txt";
  const auto text = app.forms.Files().ReadFile(path);
  app.c.instruct->SetCaption(text ? *text
                                  : "The instruction file " + path + " is missing or unreadable.");
}

// Nine tenths of the screen with 5 % margins, or the given place; the base font is the window
// width in points / 40.
void PlaceWindow(App& app, const std::optional<Place>& given) {
  double screenWidth = 0, screenHeight = 0;
  app.window.ScreenSizeTwips(screenWidth, screenHeight);
  app.window.SetPlacementTwips(given.value_or(
      Place{0.05 * screenWidth, 0.05 * screenHeight, 0.9 * screenWidth, 0.9 * screenHeight}));
  app.state.BaseFontSize = (0.1 * app.window.PlacementTwips().width) / 80.0;
  app.window.SetFont(FontSpec{"Arial", app.state.BaseFontSize, false, false});
}

// Every handler that can reach the App: on the window, its surface and toolbar, and on each
// control, menu item and the timer it created.
void ForgetHandlers(App& app) {
  Controls& c = app.c;
  app.window.onClose = nullptr;
  app.surface.onRepaint = nullptr;
  app.surface.onPointerMove = nullptr;
  if (c.Toolbar != nullptr) c.Toolbar->onPointerMove = nullptr;
  for (ToolButton* button : c.cmdTool) {
    if (button == nullptr) continue;
    button->onClick = nullptr;
    button->onPointerMove = nullptr;
  }
  if (c.Timer1 != nullptr) c.Timer1->onTick = nullptr;
  for (ScrollBar* bar : {c.nscroll, c.day_scroll, c.year_scroll}) {
    if (bar == nullptr) continue;
    bar->onChange = nullptr;
    bar->onKeyDown = nullptr;
  }
  std::vector<Control*> controls = {c.lblTip,      c.instruct,   c.instruct_done, c.instruct_print,
                                    c.nscroll,     c.new_done,   c.cdate_ok,      c.search,
                                    c.search_stop, c.day_scroll, c.year_scroll};
  controls.insert(controls.end(), c.nlabel.begin(), c.nlabel.end());
  controls.insert(controls.end(), c.plabel.begin(), c.plabel.end());
  controls.insert(controls.end(), c.plot_done.begin(), c.plot_done.end());
  for (Control* control : controls) {
    if (control != nullptr) control->onClick = nullptr;
  }
  std::vector<MenuItem*> menus = {c.mnuView,         c.mnuViewChange, c.mnuViewPlot, c.mnuViewBio,
                                  c.mnuFileBar3,     c.mnuViewBar,    c.mnuViewExit, c.mnuHelp,
                                  c.mnuHelpContents, c.mnuHelpBar,    c.mnuHelpAbout};
  menus.insert(menus.end(), c.mnuFileRecent.begin(), c.mnuFileRecent.end());
  for (MenuItem* item : menus) {
    if (item != nullptr) item->onClick = nullptr;
  }
}

}  // namespace

App::App(Forms& platform)
    : forms(platform),
      window(platform.MainWindow()),
      surface(window.GetSurface()),
      windowLifetime_(window.Lifetime()) {
  CreateControls(*this);
}

App::~App() {
  if (!windowLifetime_.expired()) ForgetHandlers(*this);
}

void App::Load() {
  AppState& s = state;
  s.PaintEnabled = 0;
  FillTables(s);
  s.AppPath = forms.Files().ApplicationFolder();
  window.SetIcon(s.AppPath + "icon.xpm");
  // Another copy running with the same settings: this one has said so and ends here.
  if (!ReadSettingsFile(*this)) return;
  FinishLoad(std::nullopt);
}

void App::LoadWithoutSettings(const CalendarDate& birth, const Place& placementTwips) {
  AppState& s = state;
  s.PaintEnabled = 0;
  FillTables(s);
  s.AppPath = forms.Files().ApplicationFolder();
  s.BirthMonth = birth.month;
  s.BirthDay = birth.day;
  s.BirthYear = birth.year;
  FinishLoad(placementTwips);
}

void App::FinishLoad(const std::optional<Place>& placementTwips) {
  AppState& s = state;
  s.MaxJulian = kLastJulian;
  TakeTodayAsStart(*this);
  s.PiValue = kPiValue;
  s.Direction = 1;
  LoadInstructions(*this);
  forms.GetPrinter().SetFont(FontSpec{"Courier New", 12, false, false});
  PlaceWindow(*this, placementTwips);
  surface.SetBackColor(PaletteColor(15));
  LayOutControls(*this);
  UpdateCaption(*this);
  s.TipShown = -1;
  ReturnToMain(*this);
  s.PaintEnabled = 1;
}

}  // namespace vel
