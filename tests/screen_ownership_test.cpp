// SPDX-License-Identifier: GPL-3.0-or-later
// Each working screen owns its controls: every control of the window is one screen's or shared,
// a screen shows only its own, and a screen that goes takes every handler on its controls with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/owned_controls.h"
#include "screens/change_dates.h"
#include "screens/information_screen.h"
#include "screens/plot_screen.h"
#include "support/app_fixture.h"

namespace vel {
namespace {

using namespace vel::testing;

const OwnedControls& OwnedBy(const App& app, Screen screen) {
  switch (screen) {
    case Screen::ChangeDates:
      return ChangeDatesScreenOf(app).Owned();
    case Screen::Plot:
      return PlotScreenOf(app).Owned();
    default:
      return InformationScreenOf(app).Owned();
  }
}

constexpr Screen kWorkingScreens[] = {Screen::Information, Screen::ChangeDates, Screen::Plot};

// Whether any handler is installed on the control, whatever its kind.
bool HasHandler(Control& control) {
  if (control.onClick) return true;
  if (auto* bar = dynamic_cast<ScrollBar*>(&control)) {
    return static_cast<bool>(bar->onChange) || static_cast<bool>(bar->onThumbRelease) ||
           static_cast<bool>(bar->onKeyDown);
  }
  return false;
}

// The window's name of each control of the list, for messages and set comparisons.
std::set<std::string> NamesOf(AppFixture& f, const std::vector<Control*>& controls) {
  std::set<std::string> names;
  for (const auto& [name, control] : f.window().AllControls()) {
    if (std::find(controls.begin(), controls.end(), control) != controls.end()) names.insert(name);
  }
  return names;
}

std::set<std::string> ShownControls(AppFixture& f) {
  std::set<std::string> shown;
  for (const auto& [name, control] : f.window().AllControls()) {
    if (control->Shown()) shown.insert(name);
  }
  return shown;
}

TEST(ScreenOwnership, EveryControlIsOneScreensOrTheSharedToolTip) {
  AppFixture f;
  const App& app = f.Start();
  std::set<std::string> shared;
  for (const auto& [name, control] : f.window().AllControls()) {
    int owners = 0;
    for (const Screen screen : kWorkingScreens) {
      const std::vector<Control*>& owned = OwnedBy(app, screen).Controls();
      owners += static_cast<int>(std::count(owned.begin(), owned.end(), control));
    }
    EXPECT_LE(owners, 1) << name;
    if (owners == 0) shared.insert(name);
  }
  EXPECT_EQ(shared, (std::set<std::string>{"toolTipLabel"}));
  // The search's timer is the plot screen's, and goes with it.
  const std::vector<Timer*>& plotTimers = OwnedBy(app, Screen::Plot).Timers();
  EXPECT_EQ(plotTimers, (std::vector<Timer*>{&f.searchTimer()}));
}

// Entering a screen shows its controls and no other; its OK hides them all again.
struct ScreenCase {
  const char* menu;
  Screen screen;
  const char* okButton;
  std::set<std::string> hiddenOnEntry;  // its own controls that only show later
};
void PrintTo(const ScreenCase& c, std::ostream* out) {
  *out << c.menu;
}

class EachScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(EachScreen, ShowsExactlyItsOwnControlsUntilItsOkHidesThem) {
  const ScreenCase& c = GetParam();
  AppFixture f;
  const App& app = f.Start();
  ASSERT_TRUE(ShownControls(f).empty());
  ASSERT_TRUE(f.window().ClickMenu(c.menu));
  f.forms.ProcessEvents();
  ASSERT_EQ(f.state().ScreenMode, c.screen);
  std::set<std::string> expected = NamesOf(f, OwnedBy(app, c.screen).Controls());
  for (const std::string& name : c.hiddenOnEntry) EXPECT_EQ(expected.erase(name), 1U) << name;
  EXPECT_EQ(ShownControls(f), expected);
  ASSERT_TRUE(f.window().Find(c.okButton).Click());
  EXPECT_EQ(f.state().ScreenMode, Screen::Main);
  EXPECT_TRUE(ShownControls(f).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EachScreen,
    ::testing::Values(ScreenCase{"informationItem", Screen::Information, "instructionOkButton", {}},
                      ScreenCase{"changeDatesItem",
                                 Screen::ChangeDates,
                                 "changeDatesOkButton",
                                 {"startWarningOkButton"}},
                      ScreenCase{"plotItem", Screen::Plot, "plotOkButton", {"stopSearchButton"}}),
    [](const auto& info) { return std::string(info.param.menu); });

// A screen that goes takes back every handler on its controls and timers; the other screens'
// controls keep theirs.
class TornDownScreen : public ::testing::TestWithParam<Screen> {};

TEST_P(TornDownScreen, LeavesNoHandlerOnItsControlsAndKeepsTheOthers) {
  const Screen goes = GetParam();
  AppFixture f;
  App& app = f.Start();
  const std::vector<Control*> itsControls = OwnedBy(app, goes).Controls();
  const std::vector<Timer*> itsTimers = OwnedBy(app, goes).Timers();
  std::vector<Control*> otherControls;
  for (const Screen screen : kWorkingScreens) {
    if (screen == goes) continue;
    const std::vector<Control*>& owned = OwnedBy(app, screen).Controls();
    otherControls.insert(otherControls.end(), owned.begin(), owned.end());
  }
  const auto handled = [](const std::vector<Control*>& controls) {
    return static_cast<int>(std::count_if(controls.begin(), controls.end(),
                                          [](Control* control) { return HasHandler(*control); }));
  };
  ASSERT_GT(handled(itsControls), 0);
  const int othersHandled = handled(otherControls);
  ASSERT_GT(othersHandled, 0);

  app.AddScreen(goes, nullptr);

  for (const auto& [name, control] : f.window().AllControls()) {
    if (std::find(itsControls.begin(), itsControls.end(), control) == itsControls.end()) continue;
    EXPECT_FALSE(HasHandler(*control)) << name;
  }
  for (Timer* timer : itsTimers) EXPECT_FALSE(timer->onTick);
  EXPECT_EQ(handled(otherControls), othersHandled);
  EXPECT_TRUE(f.window().Menu("plotItem").onClick) << "the menus are the App's";
}

INSTANTIATE_TEST_SUITE_P(Screens, TornDownScreen,
                         ::testing::Values(Screen::Information, Screen::ChangeDates, Screen::Plot),
                         [](const auto& info) {
                           switch (info.param) {
                             case Screen::ChangeDates:
                               return std::string("ChangeDates");
                             case Screen::Plot:
                               return std::string("Plot");
                             default:
                               return std::string("Information");
                           }
                         });

// With the App gone, nothing the window made keeps a handler: no event after it reaches the
// program.
TEST(ScreenOwnership, TheAppsEndLeavesNoHandlerOnAnyControl) {
  AppFixture f;
  f.Start();
  int handledBefore = 0;
  for (const auto& [name, control] : f.window().AllControls())
    handledBefore += HasHandler(*control);
  ASSERT_GT(handledBefore, 0);
  f.app.reset();
  for (const auto& [name, control] : f.window().AllControls()) {
    EXPECT_FALSE(HasHandler(*control)) << name;
  }
  for (const char* timer : {"searchTimer", "toolTipTimer"}) {
    EXPECT_FALSE(f.window().FindTimer(timer).onTick) << timer;
  }
  EXPECT_FALSE(f.surface().onRepaint);
  EXPECT_FALSE(f.window().onClose);
}

}  // namespace
}  // namespace vel
