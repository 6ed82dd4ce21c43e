// SPDX-License-Identifier: GPL-3.0-or-later
// The recent birth dates: updates by the Change Dates screen's OK and picks from the View menu.
#include "app/recent_dates.h"

#include <gtest/gtest.h>

#include "calendar/date_text.h"
#include "support/screen_driver.h"

namespace vel {
namespace {

using namespace vel::testing;

constexpr CalendarDate A{1, 5, 1990}, B{7, 4, 1985}, C{12, 31, 1970}, D{2, 29, 2000},
    E{6, 15, 1955};
constexpr CalendarDate kEmpty{};

class RecentDates : public ::testing::Test, public AppFixture {
 protected:
  // Writes the settings file from a birth date and four recent slots, and sets today, all before
  // Start, so the app starts on them; today defaults to March 15, 2024.
  void StartWith(CalendarDate birth, std::array<CalendarDate, 4> recent,
                 CalendarDate today = {3, 15, 2024}) {
    file("bio.ini") = SettingsText(birth, recent);
    forms.today = today;
    Start();
  }
  // The birth date accepted through the Change Dates screen.
  void AcceptBirthDate(CalendarDate birth) {
    OpenChangeDates(*this);
    SetBirthDate(*this, birth.month, birth.day, birth.year);
    ASSERT_TRUE(window().Find("changeDatesOkButton").Click());
    ASSERT_EQ(state().ScreenMode, Screen::Main);
  }
  // Collects the captions of the shown items among the four slots in slot order; hidden slots are
  // skipped, so the list is as long as the count of entries in use.
  std::vector<std::string> ShownItems() {
    std::vector<std::string> items;
    for (int i = 0; i < 4; ++i) {
      if (window().Menu("recentDateItem", i).Shown()) {
        items.push_back(window().Menu("recentDateItem", i).Caption());
      }
    }
    return items;
  }
  std::array<CalendarDate, 4> Entries() { return state().RecentDate; }
};

// From an empty list, one accepted date fills slot 0 and shows the separator; the menu caption
// carries the "&1 " accelerator prefix, while RecentText holds the bare date text.
TEST_F(RecentDates, FirstAcceptedDateStartsTheList) {
  StartWith({5, 12, 1990}, {});
  AcceptBirthDate(A);
  EXPECT_EQ(state().RecentCount, 1);
  EXPECT_TRUE(window().Menu("recentDatesSeparator").Shown());
  EXPECT_EQ(ShownItems(), (std::vector<std::string>{"&1 January 5, 1990"}));
  EXPECT_EQ(state().RecentText[0], "January 5, 1990");
  EXPECT_EQ(Entries()[0], A);
}

// Every case of an update, as the list and the shown items come out.
TEST_F(RecentDates, UpdateMovesInsertsAndDrops) {
  // One update: the four slots before, the date accepted, the four slots expected after, and the
  // captions expected on the shown items.
  struct Case {
    const char* what;
    std::array<CalendarDate, 4> before;
    CalendarDate accepted;
    std::array<CalendarDate, 4> after;
    std::vector<std::string> items;
  };
  // For example, "a full list drops its oldest": {A, B, C, D} with E accepted shifts every entry
  // down one slot, giving {E, A, B, C}, and D, in the last slot, falls off.
  const Case cases[] = {
      {"entry 0 again",
       {A, B, C, kEmpty},
       A,
       {A, B, C, kEmpty},
       {"&1 January 5, 1990", "&2 July 4, 1985", "&3 December 31, 1970"}},
      {"a later entry moves up",
       {A, B, C, kEmpty},
       C,
       {C, A, B, kEmpty},
       {"&1 December 31, 1970", "&2 January 5, 1990", "&3 July 4, 1985"}},
      {"the last of a full list",
       {A, B, C, D},
       D,
       {D, A, B, C},
       {"&1 February 29, 2000", "&2 January 5, 1990", "&3 July 4, 1985", "&4 December 31, 1970"}},
      {"a new date is inserted",
       {A, B, kEmpty, kEmpty},
       E,
       {E, A, B, kEmpty},
       {"&1 June 15, 1955", "&2 January 5, 1990", "&3 July 4, 1985"}},
      {"a full list drops its oldest",
       {A, B, C, D},
       E,
       {E, A, B, C},
       {"&1 June 15, 1955", "&2 January 5, 1990", "&3 July 4, 1985", "&4 December 31, 1970"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts its own fixture, so no list or caption carries over from the case before.
    AppFixture f;
    f.file("bio.ini") = SettingsText({5, 12, 1990}, c.before);
    f.Start();
    // Captions rewritten even when nothing moves.
    f.window().Menu("recentDateItem", 0).SetCaption("stale");
    // The state's birth date is set to the accepted one, and UpdateRecentDates is then called
    // directly, without the Change Dates screen.
    f.state().BirthMonth = c.accepted.month;
    f.state().BirthDay = c.accepted.day;
    f.state().BirthYear = c.accepted.year;
    UpdateRecentDates(f.app->SharedControls().recentDates, f.app->forms.Texts(), f.state(),
                      DateText(c.accepted.month, c.accepted.day, c.accepted.year));
    std::vector<std::string> items;
    for (int i = 0; i < 4; ++i) {
      if (f.window().Menu("recentDateItem", i).Shown()) {
        items.push_back(f.window().Menu("recentDateItem", i).Caption());
      }
    }
    EXPECT_EQ(items, c.items);
    // RecentCount must equal the number of shown items, e.g. three for "a new date is inserted".
    EXPECT_EQ(f.state().RecentCount, static_cast<int>(c.items.size()));
    for (std::size_t i = 0; i < 4; ++i) {
      const CalendarDate entry = f.state().RecentDate[i];
      EXPECT_EQ(entry, c.after[i]) << i;
      // Every slot's text must match DateText of that slot's date, whether the slot is in use or
      // not.
      EXPECT_EQ(f.state().RecentText[i], DateText(entry.month, entry.day, entry.year)) << i;
    }
    EXPECT_TRUE(f.window().Menu("recentDatesSeparator").Shown());
    // The window caption is rebuilt too; its first 18 characters are the fixed prefix, which ends
    // in two spaces.
    EXPECT_EQ(f.window().Caption().substr(0, 18), "Vellanor, Dates:  ");
  }
}

// Exit writes the settings file with E as the birth date and the list {E, A, B, C}, so D, dropped
// from the full list, is not in it.
TEST_F(RecentDates, TheDroppedDateIsGoneFromTheSettingsFileAfterExit) {
  StartWith({5, 12, 1990}, {A, B, C, D});
  AcceptBirthDate(E);
  ASSERT_TRUE(window().ClickMenu("exitItem"));
  EXPECT_EQ(file("bio.ini"), SettingsText(E, {E, A, B, C}));
}

// Entry 3, June 1, 2030, is later than today, March 15, 2024, so both the birth and the start date
// become it; it moves to slot 0 and RecentPick goes back to -1.
TEST_F(RecentDates, PickingALaterDateMovesTheStartDateAndTheEntryToTheTop) {
  StartWith(A, {A, B, C, {6, 1, 2030}}, {3, 15, 2024});
  const int repaints = surface().RepaintsRun();
  surface().log.clear();
  ASSERT_TRUE(window().ClickMenu("recentDateItem", 3));
  // DateParts gives the birth month, day and year, then the start month, day and year, matching
  // the order of the caption.
  EXPECT_EQ(DateParts(state()), (std::array<int, 6>{6, 1, 2030, 6, 1, 2030}));
  EXPECT_EQ(window().Caption(), "Vellanor, Dates:  June 1, 2030 (Birth), June 1, 2030 (Start)");
  EXPECT_EQ(ShownItems()[0], "&1 June 1, 2030");
  EXPECT_EQ(Entries(), (std::array<CalendarDate, 4>{{{6, 1, 2030}, A, B, C}}));
  EXPECT_EQ(state().RecentPick, -1);
  // Nothing of the Change Dates screen shows; the main screen stays as it was.
  EXPECT_EQ(state().ScreenMode, Screen::Main);
  EXPECT_TRUE(window().toolbar.Shown());
  EXPECT_TRUE(window().Menu("viewMenu").Shown());
  EXPECT_TRUE(window().Menu("helpMenu").Shown());
  EXPECT_TRUE(surface().PersistentImage());
  for (const auto& [name, control] : window().AllControls()) {
    EXPECT_FALSE(control->Shown()) << name;
  }
  // After pending events are run, the repaint count is unchanged and the log is empty: the pick
  // leaves no repaint queued.
  forms.ProcessEvents();
  EXPECT_EQ(surface().RepaintsRun(), repaints);
  EXPECT_TRUE(surface().log.empty());
}

TEST_F(RecentDates, PickingADateOnOrBeforeTheStartKeepsTheStartDate) {
  // Today is first equal to B's date, then after it; in both runs, picking B (slot 1) keeps the
  // start date at today.
  for (const CalendarDate today : {CalendarDate{7, 4, 1985}, CalendarDate{3, 15, 2024}}) {
    AppFixture f;
    f.file("bio.ini") = SettingsText({1, 1, 1980}, {A, B, kEmpty, kEmpty});
    f.forms.today = today;
    f.Start();
    ASSERT_TRUE(f.window().ClickMenu("recentDateItem", 1));
    EXPECT_EQ(DateParts(f.state()),
              (std::array<int, 6>{7, 4, 1985, today.month, today.day, today.year}));
    EXPECT_EQ(f.state().RecentText[0], "July 4, 1985");
    EXPECT_EQ(f.state().RecentText[1], "January 5, 1990");
  }
}

// Picking slot 0 sets the birth date to A and leaves the slots as they were; the start date stays
// at today, the fixture's default.
TEST_F(RecentDates, PickingTheFirstItemKeepsTheOrder) {
  StartWith({5, 12, 1990}, {A, B, C, kEmpty});
  ASSERT_TRUE(window().ClickMenu("recentDateItem", 0));
  EXPECT_EQ(state().BirthMonth, A.month);
  EXPECT_EQ(state().BirthDay, A.day);
  EXPECT_EQ(state().BirthYear, A.year);
  EXPECT_EQ(Entries(), (std::array<CalendarDate, 4>{A, B, C, kEmpty}));
  EXPECT_EQ(window().Caption(),
            "Vellanor, Dates:  January 5, 1990 (Birth), March 15, 2024 (Start)");
}

}  // namespace
}  // namespace vel
