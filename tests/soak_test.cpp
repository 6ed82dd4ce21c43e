// SPDX-License-Identifier: GPL-3.0-or-later
// Tens of thousands of random user events across every screen, from fixed seeds, with the
// program's invariants checked after each one.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/app_fixture.h"

namespace vel {
namespace {

std::string ScreenName(Screen screen) {
  switch (screen) {
    case Screen::Main:
      return "main";
    case Screen::Information:
      return "information";
    case Screen::ChangeDates:
      return "change dates";
    case Screen::Plot:
      return "plot";
  }
  return "unknown";
}

using testing::AppFixture;

class Soak {
 public:
  explicit Soak(unsigned seed) : random_(seed) {
    fixture_.file("bio.ini") = "5,12,1990\r\n5,12,1990\r\n7,4,1985\r\n2,29,1996\r\n0,0,0\r\n";
    fixture_.forms.today = CalendarDate{3, 15, 2024};
    fixture_.Start();
  }

  // Runs events until count have been made; gives how many searches ran.
  void Run(int count) {
    while (events_ < count && !fixture_.app->Ended()) {
      OneEvent();
      ++events_;
      fixture_.forms.ProcessEvents();
      CheckInvariants();
      ++happened_["on screen " + ScreenName(state().ScreenMode)];
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  void Close() {
    fixture_.window().onClose();
    EXPECT_TRUE(fixture_.forms.quit);
  }

  int events() const { return events_; }
  int searches() const { return searches_; }
  int searchSteps() const { return searchSteps_; }
  int printouts() const { return printouts_; }
  // How many events of each kind took effect (the control was there to be used, the handler
  // ran), and after how many events each screen was showing.
  const std::map<std::string, int>& happened() const { return happened_; }

 private:
  // 0 .. below - 1 from the engine's raw output, whose sequence the standard fixes for every
  // library (the distributions are each library's own, and would change the events and the
  // counts below). The bias of the remainder is far below anything the floors notice.
  int Pick(int below) {
    return static_cast<int>(random_() % static_cast<std::uint_fast32_t>(below));
  }
  RecordingWindow& window() { return fixture_.window(); }
  AppState& state() { return fixture_.state(); }

  // A scroll-bar value a user or a broken caller might produce, in range or far out of it.
  int AnyValue(const RecordingScrollBar& bar) {
    switch (Pick(4)) {
      case 0:
        return bar.Min() - 1 - Pick(1000);
      case 1:
        return bar.Max() + 1 + Pick(1000);
      default:
        return bar.Min() + Pick(std::max(1, bar.Max() - bar.Min() + 1));
    }
  }

  void ScriptAnswers() {
    fixture_.forms.answers.clear();
    for (int i = 0; i < 3; ++i) {
      fixture_.forms.answers.push_back(Pick(2) == 0 ? MessageResult::Ok : MessageResult::Cancel);
    }
  }

  void ClickAnyButton() {
    static const std::vector<std::pair<const char*, int>> buttons = {
        {"instructionOkButton", -1},  {"instructionPrintButton", -1}, {"changeDatesOkButton", -1},
        {"startWarningOkButton", -1}, {"stopSearchButton", -1},       {"printButton", -1},
        {"plotOkButton", -1}};
    const auto& [name, index] =
        buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))];
    ScriptAnswers();
    const std::size_t before = fixture_.forms.printer.log.size();
    Count("button click", window().Find(name, index).Click());
    if (fixture_.forms.printer.log.size() != before) ++printouts_;
  }

  void StartSearch() {
    RecordingControl& search = window().Find("searchButton");
    if (!search.Shown()) return;
    // During the search, a few events of the user's own, then Stop Search (or a limit or a
    // triple day ends it first).
    const int stopAfter = 1 + Pick(40);
    if (!search.Click()) return;
    ++searches_;
    const int pauses = fixture_.RunSearch([&, stopAfter](int pause) {
      if (Pick(8) == 0) ScrollAny(/*duringSearch=*/true);
      if (Pick(10) == 0) fixture_.surface().RequestRepaint();
      if (pause >= stopAfter) window().Find("stopSearchButton").Click();
    });
    happened_["search step"] += pauses;
    searchSteps_ += pauses;
    EXPECT_TRUE(window().Find("searchButton").Shown());
    EXPECT_FALSE(window().Find("stopSearchButton").Shown());
  }

  void ScrollAny(bool duringSearch) {
    static const char* bars[] = {"dateFieldScrollBar", "dayScrollBar", "windowScrollBar"};
    RecordingScrollBar& bar = window().Bar(bars[duringSearch ? 1 + Pick(2) : Pick(3)]);
    switch (Pick(5)) {
      case 0:
        Count("arrow click", bar.ClickArrow(Pick(2) == 0 ? 1 : -1));
        break;
      case 1:
        Count("trough click", bar.ClickTrough(Pick(2) == 0 ? 1 : -1));
        break;
      case 2:
        Count("key on a bar", bar.PressKey(Pick(2) == 0 ? kKeyTab : kKeyEnter, Pick(3)));
        break;
      default:
        Count("thumb drag", bar.Drag(AnyValue(bar)));
        break;
    }
  }

  void OneEvent() {
    // While About is shown the main window takes no input; its buttons are what the user has.
    if (RecordingDialog* about = fixture_.forms.FindDialog("frmAbout");
        about != nullptr && about->Shown() && Pick(2) == 0) {
      Count("About button", about->ClickButton(Pick(4) == 0 ? "webSiteButton" : "okButton"));
      return;
    }
    switch (Pick(14)) {
      case 0: {
        static const char* menus[] = {"changeDatesItem", "plotItem", "informationItem",
                                      "helpContentsItem", "aboutItem"};
        Count("menu click", window().ClickMenu(menus[Pick(5)]));
        break;
      }
      case 1:
        Count("recent date", window().ClickMenu("recentDateItem", Pick(4)));
        break;
      case 2:
        Count("toolbar click", window().ClickToolButton(Pick(4)));
        break;
      case 3: {
        const int target = Pick(6);
        if (target < 4) {
          if (window().toolbar.Shown()) {
            window().ToolButtonAt(target).onPointerMove();
            Count("pointer move", true);
          }
        } else if (target == 4) {
          if (window().toolbar.Shown() && window().toolbar.onPointerMove) {
            window().toolbar.onPointerMove();
            Count("pointer move", true);
          }
        } else if (fixture_.surface().onPointerMove) {
          fixture_.surface().onPointerMove();
          Count("pointer move", true);
        }
        break;
      }
      case 4:
        Count("timer tick", window().FindTimer("toolTipTimer").Tick());
        break;
      case 5:
        Count("date label click", window().Find("dateFieldLabel", Pick(6)).Click());
        break;
      case 6:
      case 7:
      case 8:
        ScrollAny(/*duringSearch=*/false);
        break;
      case 9:
        ClickAnyButton();
        break;
      case 10: {
        const int before = fixture_.surface().RepaintsRun();
        fixture_.surface().RequestRepaint();
        fixture_.forms.ProcessEvents();
        Count("repaint", fixture_.surface().RepaintsRun() > before);
        break;
      }
      case 11:
        Count("F1", window().PressShortcut("F1"));
        break;
      case 12:
        if (Pick(4) == 0) StartSearch();
        break;
      default:
        ClickAnyButton();
        break;
    }
  }

  void CheckInvariants() {
    const AppState& s = state();
    ASSERT_GE(s.RecentCount, 0);
    ASSERT_LE(s.RecentCount, 4);
    std::set<std::string> texts;
    for (int i = 0; i < s.RecentCount; ++i) {
      const std::string& text = s.RecentText[static_cast<std::size_t>(i)];
      ASSERT_FALSE(text.empty());
      ASSERT_TRUE(texts.insert(text).second) << "repeated recent entry " << text;
    }
    ASSERT_TRUE(IsValidDate(s.BirthMonth, s.BirthDay, s.BirthYear));
    ASSERT_TRUE(IsValidDate(s.StartMonth, s.StartDay, s.StartYear));
    if (s.ScreenMode != Screen::ChangeDates) {
      // Outside the editor the start date is never before the birth date.
      ASSERT_GE(JulianDay(s.StartMonth, s.StartDay, s.StartYear),
                JulianDay(s.BirthMonth, s.BirthDay, s.BirthYear));
    }
    CheckScreenControls();
    if (s.ScreenMode == Screen::Plot) {
      ASSERT_LE(s.Chart.WindowStart(), s.Chart.MarkedDay());
      ASSERT_LE(s.Chart.MarkedDay(), s.Chart.WindowEnd());
      ASSERT_EQ(s.Chart.WindowEnd(), s.Chart.WindowStart() + 50);
      ASSERT_LE(s.Chart.WindowEnd(), kLastJulian);
      ASSERT_LE(s.Chart.BirthJulian(), s.Chart.MarkedDay());
      ASSERT_NE(window().Find("searchButton").Shown(), window().Find("stopSearchButton").Shown());
    }
  }

  // The controls of screens other than the current one are hidden.
  void CheckScreenControls() {
    const Screen mode = state().ScreenMode;
    static const std::vector<std::pair<const char*, int>> information = {
        {"instructionText", -1}, {"instructionOkButton", -1}, {"instructionPrintButton", -1}};
    static const std::vector<std::pair<const char*, int>> changeDates = {
        {"dateFieldLabel", 0},
        {"dateFieldLabel", 5},
        {"dateFieldScrollBar", -1},
        {"changeDatesOkButton", -1},
        {"startWarningOkButton", -1}};
    static const std::vector<std::pair<const char*, int>> plot = {
        {"readoutLabel", 0},  {"searchButton", -1},    {"stopSearchButton", -1},
        {"dayScrollBar", -1}, {"windowScrollBar", -1}, {"printButton", -1},
        {"plotOkButton", -1}};
    const auto hidden = [this](const std::vector<std::pair<const char*, int>>& controls) {
      for (const auto& [name, index] : controls) {
        ASSERT_FALSE(window().Any(name, index).Shown())
            << name << " shown on screen " << ScreenName(state().ScreenMode);
      }
    };
    if (mode != Screen::Information) hidden(information);
    if (mode != Screen::ChangeDates) hidden(changeDates);
    if (mode != Screen::Plot) hidden(plot);
    const bool main = mode == Screen::Main;
    ASSERT_EQ(window().toolbar.Shown(), main);
    ASSERT_EQ(window().Menu("viewMenu").Shown(), main);
  }

  void Count(const char* kind, bool tookEffect) {
    if (tookEffect) ++happened_[kind];
  }

  AppFixture fixture_;
  std::map<std::string, int> happened_;
  std::mt19937 random_;
  int events_ = 0;
  int searches_ = 0;
  int searchSteps_ = 0;
  int printouts_ = 0;
};

TEST(Soak, RandomEventsFromFixedSeedsKeepEveryInvariant) {
  constexpr int kEventsPerSeed = 12000;
  int events = 0, searches = 0, steps = 0, printouts = 0;
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Soak soak(seed);
    soak.Run(kEventsPerSeed);
    if (HasFatalFailure()) return;
    soak.Close();
    // Every kind of event must really happen, each seed, well above chance: a change that
    // keeps the soak from reaching a screen or a control shows here, not as a quiet pass.
    // (The floors are about a third of what these seeds make.)
    const std::map<std::string, int> floors = {{"About button", 8},
                                               {"F1", 30},
                                               {"arrow click", 40},
                                               {"button click", 100},
                                               {"date label click", 120},
                                               {"key on a bar", 40},
                                               {"menu click", 30},
                                               {"on screen main", 400},
                                               {"on screen information", 500},
                                               {"on screen change dates", 1500},
                                               {"on screen plot", 500},
                                               {"pointer move", 70},
                                               {"recent date", 25},
                                               {"repaint", 200},
                                               {"search step", 200},
                                               {"thumb drag", 80},
                                               {"timer tick", 4},
                                               {"toolbar click", 25},
                                               {"trough click", 40}};
    for (const auto& [kind, floor] : floors) {
      const auto found = soak.happened().find(kind);
      EXPECT_GE(found == soak.happened().end() ? 0 : found->second, floor) << kind;
    }
    EXPECT_GE(soak.searches(), 12);
    EXPECT_GE(soak.printouts(), 6);
    events += soak.events();
    searches += soak.searches();
    steps += soak.searchSteps();
    printouts += soak.printouts();
  }
  std::printf("soak: %d events, %d searches (%d steps), %d printouts, invariants held\n", events,
              searches, steps, printouts);
  EXPECT_EQ(events, 3 * kEventsPerSeed);
}

}  // namespace
}  // namespace vel
