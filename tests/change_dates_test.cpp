// SPDX-License-Identifier: GPL-3.0-or-later
// The Change Dates screen driven through its labels, bar, keys and buttons.
#include "screens/change_dates.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/text_grid.h"
#include "calendar/julian.h"
#include "support/screen_driver.h"
#include "support/set_dates.h"

namespace vel {
namespace {

using namespace vel::testing;

class ChangeDates : public ::testing::Test, public AppFixture {
 protected:
  // Birth date 12 May 1990 (the default settings), start date 15 March 2024.
  void Open(CalendarDate birth = {5, 12, 1990}, CalendarDate today = {3, 15, 2024}) {
    file("bio.ini") = SettingsText(birth);
    forms.today = today;
    Start();
    OpenChangeDates(*this);
  }
  bool Logged(const std::string& line) {
    return std::find(surface().log.begin(), surface().log.end(), line) != surface().log.end();
  }
  Rgb LabelColour(int index) { return DateLabel(*this, index).BackColor(); }
};

TEST_F(ChangeDates, EnteringSelectsTheStartMonthAndHidesToolbarAndMenus) {
  Open();
  EXPECT_EQ(state().ScreenMode, Screen::ChangeDates);
  EXPECT_EQ(testing::SelectedFieldNumber(state()), 4);
  EXPECT_EQ(LabelTexts(*this),
            (std::array<std::string, 6>{"May", "12", "1990", "Mar", "15", "2024"}));
  RecordingScrollBar& bar = FieldBar(*this);
  EXPECT_EQ(bar.Min(), 1);
  EXPECT_EQ(bar.Max(), 12);
  EXPECT_EQ(bar.SmallChange(), 1);
  EXPECT_EQ(bar.LargeChange(), 1);
  EXPECT_EQ(bar.Position(), 3);
  EXPECT_TRUE(bar.Shown());
  EXPECT_TRUE(window().Find("changeDatesOkButton").Shown());
  EXPECT_FALSE(window().Find("startWarningOkButton").Shown());
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(DateLabel(*this, i).Shown()) << i;
  EXPECT_FALSE(window().toolbar.Shown());
  EXPECT_FALSE(window().MenuBarVisible());
  EXPECT_FALSE(surface().PersistentImage());
  EXPECT_EQ(DateParts(state()), (std::array<int, 6>{5, 12, 1990, 3, 15, 2024}));
}

TEST_F(ChangeDates, SelectedLabelIsDarkRedOnEntryAndRedOnceDrawn) {
  file("bio.ini") = SettingsText({5, 12, 1990});
  Start();
  ASSERT_TRUE(window().ClickMenu("changeDatesItem"));
  EXPECT_EQ(LabelColour(3), PaletteColor(Palette::DarkRed));
  forms.ProcessEvents();
  EXPECT_EQ(LabelColour(3), PaletteColor(Palette::Red));
  for (int i : {0, 1, 2, 4, 5}) EXPECT_EQ(LabelColour(i), PaletteColor(Palette::DarkBlue)) << i;
}

TEST_F(ChangeDates, RepaintDrawsTheBoxItsTextsAndTheCommasOnce) {
  file("bio.ini") = SettingsText({5, 12, 1990});
  Start();
  const int before = surface().RepaintsRun();
  surface().log.clear();
  ASSERT_TRUE(window().ClickMenu("changeDatesItem"));
  forms.ProcessEvents();
  EXPECT_EQ(surface().RepaintsRun(), before + 1);
  EXPECT_FALSE(surface().RepaintPending());
  // Texts are 8 units a character on the recording surface, centred on x = 316.
  const std::vector<std::string> expected = {
      "FillRect 248 98 400 252 c8",
      "FillRect 240 84 392 238 c1",
      "DrawRect 240 84 392 238 c12 w2",
      "PrintText 268 94.5 c14 \"CHANGE DATES\" bold 13.5",
      "PrintText 292 112 c11 \"Birth:\" 13.5",
      "PrintText 292 140 c11 \"Start:\" 13.5",
      "PrintText 288 175 c14 \"Change:\" 13.5",
      // Each date line's gaps cleared inside the box's border, then its comma right after its
      // day: the line starts at 316 - 8 * 12 / 2 = 268 (the widest date "May 00, 0000" centred),
      // the day after "May" and a space at 300, two characters wide.
      "FillRect 242 126 389 139 c1",
      "PrintText 316 126 c15 \",\" 13.5",
      "FillRect 242 154 389 167 c1",
      "PrintText 316 154 c15 \",\" 13.5",
  };
  EXPECT_EQ(surface().log, expected);
  EXPECT_EQ(surface().LineWidth(), 1);
  EXPECT_FALSE(surface().DrawingFont().bold);
}

// A date line reads as a date whatever its day: the day follows the month and a space, the
// comma comes right after the day, the year a space after the comma; a day that changes its
// width moves the year and the comma, which is drawn again on its line cleared first.
TEST_F(ChangeDates, ADateLineFollowsTheWidthOfItsDay) {
  Open({1, 9, 1990});
  struct Step {
    int field, value;  // 0: none, as the screen opens
    double top;        // of the date line
    double dayWidth, yearLeft;
    const char* comma;  // the comma as printed
  };
  // 8 units a character: every line starts at x 268, as in the repaint above.
  const Step steps[] = {
      {0, 0, 126, 8, 324, "PrintText 308 126 c15 \",\" 13.5"},
      {2, 10, 126, 16, 332, "PrintText 316 126 c15 \",\" 13.5"},
      {5, 1, 154, 8, 324, "PrintText 308 154 c15 \",\" 13.5"},
      {2, 7, 126, 8, 324, "PrintText 308 126 c15 \",\" 13.5"},
  };
  for (const Step& step : steps) {
    const std::string what =
        "field " + std::to_string(step.field) + " to " + std::to_string(step.value);
    if (step.field != 0) {
      surface().log.clear();
      SetField(*this, step.field, step.value);
      const std::string cleared = "FillRect 242 " + std::to_string(static_cast<int>(step.top)) +
                                  " 389 " + std::to_string(static_cast<int>(step.top) + 13) + " c1";
      const auto at = std::find(surface().log.begin(), surface().log.end(), cleared);
      ASSERT_NE(at, surface().log.end()) << what;
      EXPECT_NE(std::find(at, surface().log.end(), step.comma), surface().log.end()) << what;
    } else {
      EXPECT_TRUE(Logged(step.comma));
    }
    const int first = step.top == 126 ? 0 : 3;
    EXPECT_EQ(DateLabel(*this, first).GetPlace(), (Place{268, step.top, 24, 14})) << what;
    EXPECT_EQ(DateLabel(*this, first + 1).GetPlace(), (Place{300, step.top, step.dayWidth, 14}))
        << what;
    EXPECT_EQ(DateLabel(*this, first + 2).GetPlace(), (Place{step.yearLeft, step.top, 32, 14}))
        << what;
  }
}

// Each field's bar: range and steps; the label click itself changes no date part.
TEST_F(ChangeDates, EachFieldConfiguresTheBar) {
  struct Case {
    CalendarDate birth;
    int field, min, max, small, large, value;
  };
  const Case cases[] = {
      {{5, 12, 1990}, 1, 1, 12, 1, 1, 5},          {{2, 10, 1996}, 2, 1, 29, 1, 5, 10},
      {{2, 10, 1997}, 2, 1, 28, 1, 5, 10},         {{2, 10, 2000}, 2, 1, 29, 1, 5, 10},
      {{2, 10, 1900}, 2, 1, 28, 1, 5, 10},         {{4, 30, 1990}, 2, 1, 30, 1, 5, 30},
      {{5, 12, 1990}, 3, 1600, 2200, 1, 10, 1990}, {{5, 12, 1990}, 4, 1, 12, 1, 1, 3},
      {{5, 12, 1990}, 5, 1, 31, 1, 5, 15},         {{5, 12, 1990}, 6, 1600, 2200, 1, 10, 2024},
  };
  for (const Case& c : cases) {
    AppFixture f;
    f.file("bio.ini") = SettingsText(c.birth);
    f.forms.today = {3, 15, 2024};
    f.Start();
    OpenChangeDates(f);
    const auto parts = DateParts(f.state());
    ASSERT_TRUE(DateLabel(f, c.field - 1).Click());
    const RecordingScrollBar& bar = FieldBar(f);
    SCOPED_TRACE("field " + std::to_string(c.field) + " birth year " +
                 std::to_string(c.birth.year));
    EXPECT_EQ(testing::SelectedFieldNumber(f.state()), c.field);
    EXPECT_EQ(bar.Min(), c.min);
    EXPECT_EQ(bar.Max(), c.max);
    EXPECT_EQ(bar.SmallChange(), c.small);
    EXPECT_EQ(bar.LargeChange(), c.large);
    EXPECT_EQ(bar.Position(), c.value);
    EXPECT_EQ(DateParts(f.state()), parts);
    EXPECT_EQ(DateLabel(f, c.field - 1).BackColor(), PaletteColor(Palette::Red));
    if (c.field != 4) {
      EXPECT_EQ(DateLabel(f, 3).BackColor(), PaletteColor(Palette::DarkBlue));
    }
  }
}

// Reconfiguring the bar moves its value through interim ones (with change events); whatever
// the path between fields, no date part and no label text changes.
TEST_F(ChangeDates, MovingBetweenAnyTwoFieldsChangesNoDate) {
  const std::pair<CalendarDate, CalendarDate> dates[] = {
      {{2, 29, 2000}, {2, 29, 2024}},
      {{12, 31, 2200}, {12, 31, 2200}},
      {{1, 1, 1600}, {2, 28, 1601}},
      {{2, 29, 1600}, {9, 30, 2100}},
  };
  for (const auto& [birth, today] : dates) {
    for (int from = 1; from <= 6; ++from) {
      for (int to = 1; to <= 6; ++to) {
        AppFixture f;
        f.file("bio.ini") = SettingsText(birth);
        f.forms.today = today;
        f.Start();
        OpenChangeDates(f);
        ASSERT_TRUE(DateLabel(f, from - 1).Click());
        const auto parts = DateParts(f.state());
        const auto texts = LabelTexts(f);
        ASSERT_TRUE(DateLabel(f, to - 1).Click());
        SCOPED_TRACE(std::to_string(birth.year) + " from " + std::to_string(from) + " to " +
                     std::to_string(to));
        EXPECT_EQ(DateParts(f.state()), parts);
        EXPECT_EQ(LabelTexts(f), texts);
        f.surface().RequestRepaint();
        f.forms.ProcessEvents();
        EXPECT_EQ(DateParts(f.state()), parts);
        EXPECT_EQ(LabelTexts(f), texts);
      }
    }
  }
}

TEST_F(ChangeDates, ClickingTheSelectedLabelChangesNothing) {
  Open();
  ASSERT_TRUE(DateLabel(*this, 3).Click());
  EXPECT_EQ(testing::SelectedFieldNumber(state()), 4);
  EXPECT_EQ(FieldBar(*this).Position(), 3);
  EXPECT_EQ(DateParts(state()), (std::array<int, 6>{5, 12, 1990, 3, 15, 2024}));
}

TEST_F(ChangeDates, BarEditsTheSelectedFieldAndItsLabel) {
  Open();
  ASSERT_TRUE(FieldBar(*this).ClickArrow(+1));  // start month March -> April
  EXPECT_EQ(state().StartMonth, 4);
  EXPECT_EQ(DateLabel(*this, 3).Caption(), "Apr");
  SetField(*this, 5, 30);
  EXPECT_EQ(state().StartDay, 30);
  EXPECT_EQ(DateLabel(*this, 4).Caption(), "30");
  SetField(*this, 3, 1985);
  ASSERT_TRUE(FieldBar(*this).ClickTrough(+1));
  EXPECT_EQ(state().BirthYear, 1995);
  EXPECT_EQ(DateLabel(*this, 2).Caption(), "1995");
}

// The bar is named for its field and value; while it holds the focus, each new name is said to a
// screen reader at once. Opening the screen says it with the focus instead.
TEST_F(ChangeDates, EachNewFieldOrValueIsAnnouncedWhileTheBarHoldsTheFocus) {
  Open();
  EXPECT_TRUE(FieldBar(*this).HoldsFocus());
  EXPECT_EQ(FieldBar(*this).SpokenName(), "Start month, March");
  EXPECT_TRUE(window().announcements.empty());
  ASSERT_TRUE(FieldBar(*this).ClickArrow(+1));
  ASSERT_TRUE(FieldBar(*this).PressKey(kKeyTab, kShiftNone));
  ASSERT_TRUE(FieldBar(*this).PressKey(kKeyTab, kShiftOnly));
  ASSERT_TRUE(FieldBar(*this).PressKey(kKeyTab, kShiftOnly));
  EXPECT_EQ(window().announcements,
            (std::vector<std::string>{"Start month, April", "Start day, 15", "Start month, April",
                                      "Birth year, 1990"}));
}

// A change of month only ever lowers the day to the month's length.
TEST_F(ChangeDates, ChangeOfMonthLowersTheDayAndNeverRaisesIt) {
  Open({3, 31, 1997});
  ASSERT_TRUE(DateLabel(*this, 0).Click());
  ASSERT_TRUE(FieldBar(*this).ClickArrow(-1));
  EXPECT_EQ(state().BirthMonth, 2);
  EXPECT_EQ(state().BirthDay, 28);
  EXPECT_EQ(DateLabel(*this, 0).Caption(), "Feb");
  EXPECT_EQ(DateLabel(*this, 1).Caption(), "28");
  ASSERT_TRUE(FieldBar(*this).ClickArrow(+1));
  EXPECT_EQ(state().BirthMonth, 3);
  EXPECT_EQ(state().BirthDay, 28);
  // The same on the start date, in a leap year.
  SetStartDate(*this, 1, 31, 2024);
  SetField(*this, 4, 2);
  EXPECT_EQ(state().StartDay, 29);
  EXPECT_EQ(DateLabel(*this, 4).Caption(), "29");
}

// 29 February moved to a year that is no leap year becomes the 28th, shown at once, and is
// what OK then accepts.
TEST_F(ChangeDates, LeapDayMovedToACommonYearBecomesThe28th) {
  Open({2, 29, 1996});
  ASSERT_TRUE(DateLabel(*this, 2).Click());
  ASSERT_TRUE(FieldBar(*this).ClickArrow(+1));
  EXPECT_EQ(state().BirthYear, 1997);
  EXPECT_EQ(state().BirthDay, 28);
  EXPECT_EQ(DateLabel(*this, 1).Caption(), "28");
  ASSERT_TRUE(FieldBar(*this).ClickArrow(+1));  // 1998: stays the 28th
  ASSERT_TRUE(FieldBar(*this).Drag(2000));      // a leap year again: the day is not raised
  EXPECT_EQ(state().BirthDay, 28);
  ASSERT_TRUE(FieldBar(*this).Drag(1997));
  ASSERT_TRUE(window().Find("changeDatesOkButton").Click());
  EXPECT_EQ(window().Caption(),
            "Vellanor, Dates:  February 28, 1997 (Birth), March 15, 2024 (Start)");
  EXPECT_EQ(state().RecentText[0], "February 28, 1997");
  EXPECT_EQ(testing::BirthDate(state()), (CalendarDate{2, 28, 1997}));
  // The start year as well.
  OpenChangeDates(*this);
  SetStartDate(*this, 2, 29, 2024);
  SetField(*this, 6, 2023);
  EXPECT_EQ(state().StartDay, 28);
  EXPECT_EQ(DateLabel(*this, 4).Caption(), "28");
}

// A day beyond its month can come only from an edited settings file; selecting it shows and
// stores the month's last day.
TEST_F(ChangeDates, SelectingADayBeyondItsMonthTakesTheMonthsLastDay) {
  Start();
  state().StartMonth = 4;
  state().StartDay = 31;
  OpenChangeDates(*this);
  ASSERT_TRUE(DateLabel(*this, 4).Click());
  EXPECT_EQ(state().StartDay, 30);
  EXPECT_EQ(DateLabel(*this, 4).Caption(), "30");
  EXPECT_EQ(FieldBar(*this).Max(), 30);
  EXPECT_EQ(FieldBar(*this).Position(), 30);
}

TEST_F(ChangeDates, EnterAndTabMoveForwardShiftTabBackWithWrapAround) {
  struct Case {
    int from, key, shift, to;
  };
  const Case cases[] = {
      {1, kKeyEnter, kShiftNone, 2},  {3, kKeyEnter, kShiftNone, 4},
      {5, kKeyTab, kShiftNone, 6},    {6, kKeyEnter, kShiftNone, 1},
      {6, kKeyTab, kShiftNone, 1},    {4, kKeyTab, kShiftOnly, 3},
      {2, kKeyTab, kShiftOnly, 1},    {1, kKeyTab, kShiftOnly, 6},
      {3, kKeyEnter, kShiftOnly, 3},   // Shift+Enter
      {3, kKeyEnter, kShiftOther, 3},  // Ctrl+Enter
      {3, kKeyTab, kShiftOther, 3},    // Ctrl+Tab
      {3, 65, kShiftNone, 3},          // any other key
  };
  for (const Case& c : cases) {
    AppFixture f;
    f.Start();
    OpenChangeDates(f);
    ASSERT_TRUE(DateLabel(f, c.from - 1).Click());
    const auto parts = DateParts(f.state());
    ASSERT_TRUE(FieldBar(f).PressKey(c.key, c.shift));
    SCOPED_TRACE("from " + std::to_string(c.from) + " key " + std::to_string(c.key));
    EXPECT_EQ(testing::SelectedFieldNumber(f.state()), c.to);
    EXPECT_EQ(DateParts(f.state()), parts);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(DateLabel(f, i).BackColor(),
                PaletteColor(i + 1 == c.to ? Palette::Red : Palette::DarkBlue))
          << i;
    }
  }
}

// Leaving a field stores what the bar shows into it first.
TEST_F(ChangeDates, LeavingAFieldStoresTheBarsValue) {
  Open();
  SetField(*this, 3, 1985);
  state().BirthYear = 1970;  // behind the bar's back
  ASSERT_TRUE(FieldBar(*this).PressKey(kKeyEnter, kShiftNone));
  EXPECT_EQ(state().BirthYear, 1985);
  EXPECT_EQ(testing::SelectedFieldNumber(state()), 4);
}

TEST_F(ChangeDates, OkReturnsToTheMainScreenWithTheNewDates) {
  Open();
  SetBirthDate(*this, 1, 5, 1990);
  SetStartDate(*this, 6, 1, 2020);
  surface().log.clear();
  ASSERT_TRUE(window().Find("changeDatesOkButton").Click());
  EXPECT_EQ(state().ScreenMode, Screen::Main);
  EXPECT_EQ(window().Caption(), "Vellanor, Dates:  January 5, 1990 (Birth), June 1, 2020 (Start)");
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(DateLabel(*this, i).Shown()) << i;
    EXPECT_EQ(DateLabel(*this, i).BackColor(), PaletteColor(Palette::DarkBlue)) << i;
  }
  EXPECT_FALSE(FieldBar(*this).Shown());
  EXPECT_FALSE(window().Find("changeDatesOkButton").Shown());
  EXPECT_TRUE(window().toolbar.Shown());
  EXPECT_TRUE(window().Menu("viewMenu").Shown());
  EXPECT_TRUE(window().Menu("helpMenu").Shown());
  EXPECT_TRUE(surface().PersistentImage());
  EXPECT_EQ(surface().log, (std::vector<std::string>{"ClearSurface c15"}));
  forms.ProcessEvents();  // the main screen is kept as it is: no repaint draws on it
  EXPECT_EQ(surface().log, (std::vector<std::string>{"ClearSurface c15"}));
  EXPECT_EQ(state().RecentCount, 1);
  EXPECT_EQ(window().Menu("recentDateItem", 0).Caption(), "&1 January 5, 1990");
  EXPECT_EQ(testing::BirthDate(state()), (CalendarDate{1, 5, 1990}));
  EXPECT_EQ(testing::StartDate(state()), (CalendarDate{6, 1, 2020}));
  // Entering again starts once more on the start month.
  OpenChangeDates(*this);
  EXPECT_EQ(testing::SelectedFieldNumber(state()), 4);
  EXPECT_EQ(FieldBar(*this).Position(), 6);
}

TEST_F(ChangeDates, StartDateEqualToTheBirthDateIsAccepted) {
  Open();
  SetStartDate(*this, 5, 12, 1990);
  ASSERT_TRUE(window().Find("changeDatesOkButton").Click());
  EXPECT_EQ(state().ScreenMode, Screen::Main);
  EXPECT_FALSE(state().StartWarning);
}

const std::vector<std::string> kWarningBox = {
    "FillRect 440 112 592 238 c8",
    "FillRect 432 98 584 224 c14",
    "DrawRect 432 98 584 224 c4 w2",
    "PrintText 456 112 c1 \"Start date is\" 13.5",
    "PrintText 456 126 c1 \"before birth \" 13.5",
    "PrintText 456 140 c1 \"date.\" 13.5",
    "PrintText 456 161 c1 \"Please adjust. \" 13.5",
};

TEST_F(ChangeDates, StartBeforeBirthShowsTheWarningAndLocksTheEditor) {
  Open();
  SetStartDate(*this, 5, 11, 1990);
  const std::string caption = window().Caption();
  surface().log.clear();
  ASSERT_TRUE(window().Find("changeDatesOkButton").Click());
  EXPECT_TRUE(state().StartWarning);
  EXPECT_EQ(state().ScreenMode, Screen::ChangeDates);
  EXPECT_EQ(surface().log, kWarningBox);
  EXPECT_FALSE(FieldBar(*this).Available());
  EXPECT_FALSE(window().Find("changeDatesOkButton").Available());
  EXPECT_TRUE(window().Find("startWarningOkButton").Shown());
  EXPECT_EQ(window().Caption(), caption);
  EXPECT_EQ(state().RecentCount, 0);
  EXPECT_FALSE(window().toolbar.Shown());
  // The labels stay clickable: the selection moves, the bar stays locked.
  ASSERT_TRUE(DateLabel(*this, 2).Click());
  EXPECT_EQ(testing::SelectedFieldNumber(state()), 3);
  EXPECT_EQ(FieldBar(*this).Min(), 1600);
  EXPECT_FALSE(FieldBar(*this).Available());
  EXPECT_FALSE(FieldBar(*this).Drag(1980));
  EXPECT_EQ(state().BirthYear, 1990);
  // Its OK erases the box and unlocks the editor.
  surface().log.clear();
  ASSERT_TRUE(window().Find("startWarningOkButton").Click());
  EXPECT_EQ(surface().log, (std::vector<std::string>{"FillRect 430 96 602 310 c15"}));
  EXPECT_FALSE(state().StartWarning);
  EXPECT_FALSE(window().Find("startWarningOkButton").Shown());
  EXPECT_TRUE(FieldBar(*this).Available());
  EXPECT_TRUE(window().Find("changeDatesOkButton").Available());
  // A corrected start date is then accepted.
  SetField(*this, 5, 12);
  ASSERT_TRUE(window().Find("changeDatesOkButton").Click());
  EXPECT_EQ(state().ScreenMode, Screen::Main);
  EXPECT_EQ(state().RecentCount, 1);
}

TEST_F(ChangeDates, RepaintDuringTheWarningDrawsBothBoxesAndKeepsTheLock) {
  Open();
  SetStartDate(*this, 1, 1, 1990);
  ASSERT_TRUE(window().Find("changeDatesOkButton").Click());
  surface().log.clear();
  surface().RequestRepaint();
  forms.ProcessEvents();
  const auto& log = surface().log;
  ASSERT_GE(log.size(), kWarningBox.size());
  EXPECT_EQ(log.front(), "FillRect 248 98 400 252 c8");
  EXPECT_TRUE(std::equal(kWarningBox.begin(), kWarningBox.end(), log.end() - 7));
  EXPECT_FALSE(FieldBar(*this).Available());
  EXPECT_FALSE(window().Find("changeDatesOkButton").Available());
  EXPECT_TRUE(window().Find("startWarningOkButton").Shown());
  EXPECT_TRUE(state().StartWarning);
  EXPECT_EQ(DateLabel(*this, 4).BackColor(), PaletteColor(Palette::Red));
}

// Whatever ends the program on the Change Dates screen (a signal closes the window, as does its
// close box), the birth date saved is one the program accepted: an edit that OK refused, with
// its warning up or closed and nothing changed since, never becomes the saved birth date; the
// one accepted last is saved instead. An edit OK would accept is saved as the screen holds it.
TEST_F(ChangeDates, ClosingTheWindowNeverSavesABirthDateThatOkRefused) {
  struct Case {
    const char* what;
    void (*act)(AppFixture& f);
    const char* savedBirth;
  };
  const Case cases[] = {
      {"the warning is up",
       [](AppFixture& t) {
         SetBirthDate(t, 6, 1, 2030);
         ASSERT_TRUE(t.window().Find("changeDatesOkButton").Click());
         ASSERT_TRUE(t.state().StartWarning);
       },
       "5,12,1990\r\n"},
      {"the warning was closed, nothing changed since",
       [](AppFixture& t) {
         SetBirthDate(t, 6, 1, 2030);
         ASSERT_TRUE(t.window().Find("changeDatesOkButton").Click());
         ASSERT_TRUE(t.window().Find("startWarningOkButton").Click());
         ASSERT_FALSE(t.state().StartWarning);
       },
       "5,12,1990\r\n"},
      {"a birth date accepted earlier, then one refused",
       [](AppFixture& t) {
         SetBirthDate(t, 7, 4, 1985);
         ASSERT_TRUE(t.window().Find("changeDatesOkButton").Click());
         OpenChangeDates(t);
         SetBirthDate(t, 6, 1, 2030);
         ASSERT_TRUE(t.window().Find("changeDatesOkButton").Click());
         ASSERT_TRUE(t.state().StartWarning);
       },
       "7,4,1985\r\n"},
      {"an edit OK would accept, not yet given OK",
       [](AppFixture& t) { SetBirthDate(t, 6, 1, 2001); }, "6,1,2001\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppFixture run;  // a fresh program for each case
    run.file("bio.ini") = SettingsText({5, 12, 1990});
    run.forms.today = {3, 15, 2024};
    run.Start();
    OpenChangeDates(run);
    c.act(run);
    run.window().onClose();
    EXPECT_TRUE(run.forms.quit);
    EXPECT_EQ(run.file("bio.ini").substr(0, std::string(c.savedBirth).size()), c.savedBirth);
  }
}

}  // namespace
}  // namespace vel
