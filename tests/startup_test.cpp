// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/app.h"
#include "app/settings_file.h"
#include "support/app_fixture.h"

namespace vel {
namespace {

using testing::AppFixture;

class Startup : public ::testing::Test, public AppFixture {};

TEST_F(Startup, LeavesTheMainScreenShowingWithPaintingOn) {
  Start();
  EXPECT_EQ(state().ScreenMode, Screen::Main);
  EXPECT_TRUE(state().PaintEnabled);
  EXPECT_EQ(app->Tips().Shown(), -1);
  EXPECT_EQ(state().RecentPick, -1);
  EXPECT_EQ(state().Chart.Direction(), 1);
  EXPECT_EQ(kLastJulian, 2524958);
  EXPECT_DOUBLE_EQ(kPiValue, 3.14159265359);
  EXPECT_EQ(state().AppPath, forms.appFolder);
  EXPECT_EQ(window().iconPath, forms.appFolder + "icon.xpm");
  EXPECT_TRUE(surface().PersistentImage());
  EXPECT_TRUE(window().toolbar.Shown());
  EXPECT_TRUE(window().Menu("viewMenu").Shown());
  EXPECT_TRUE(window().Menu("helpMenu").Shown());
  for (const auto& [name, control] : window().AllControls()) {
    EXPECT_FALSE(control->Shown()) << name;
  }
  EXPECT_FALSE(window().FindTimer("toolTipTimer").Enabled());
  EXPECT_EQ(window().FindTimer("toolTipTimer").Interval(), 1000);
  EXPECT_EQ(window().Find("instructionText").Caption(), "Instructions.\r\nSecond line.\r\n");
  EXPECT_EQ(forms.printer.font, (FontSpec{"Courier New", 12, false, false}));
  EXPECT_TRUE(forms.messages.empty());
}

// The program's logic may end before the window (a test, or an error on the way out): then no
// event of the window may reach it. A control made after start-up, as a new screen would,
// is covered like the ones start-up made.
TEST_F(Startup, EndingTheLogicFirstTakesBackEveryHandlerOfTheWindow) {
  Start();
  Control& added = window().CreateButton("added_later", -1);
  added.onClick = [] {};
  app.reset();
  EXPECT_FALSE(window().onClose);
  EXPECT_FALSE(surface().onRepaint);
  EXPECT_FALSE(surface().onPointerMove);
  EXPECT_FALSE(window().toolbar.onPointerMove);
  for (const auto& [name, control] : window().AllControls()) EXPECT_FALSE(control->onClick) << name;
  for (const char* name : {"dateFieldScrollBar", "dayScrollBar", "windowScrollBar"}) {
    EXPECT_FALSE(window().Bar(name).onChange) << name;
    EXPECT_FALSE(window().Bar(name).onKeyDown) << name;
  }
  for (const char* name : {"changeDatesItem", "plotItem", "informationItem", "exitItem",
                           "helpContentsItem", "aboutItem"}) {
    EXPECT_FALSE(window().Menu(name).onClick) << name;
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(window().Menu("recentDateItem", i).onClick) << i;
    EXPECT_FALSE(window().ToolButtonAt(i).onClick) << i;
    EXPECT_FALSE(window().ToolButtonAt(i).onPointerMove) << i;
  }
  EXPECT_FALSE(window().FindTimer("toolTipTimer").onTick);
}

TEST_F(Startup, CaptionShowsBirthAndStartDates) {
  forms.today = CalendarDate{3, 3, 2024};
  Start();
  EXPECT_EQ(window().Caption(), "Vellanor, Dates:  May 12, 1990 (Birth), March 3, 2024 (Start)");
  EXPECT_EQ(state().StartMonth, 3);
  EXPECT_EQ(state().StartDay, 3);
  EXPECT_EQ(state().StartYear, 2024);
}

TEST_F(Startup, StartDateIsTodayUnlessTheBirthDateIsLater) {
  struct Case {
    CalendarDate today;
    CalendarDate expectedStart;
  };
  const Case cases[] = {
      {{5, 11, 1990}, {5, 12, 1990}},  // born tomorrow: start on the birth date
      {{5, 12, 1990}, {5, 12, 1990}},  // born today
      {{5, 13, 1990}, {5, 13, 1990}},
      {{1, 1, 1400}, {5, 12, 1990}},   // a wrong clock before the years the program handles
      {{6, 1, 2500}, {12, 31, 2200}},  // and after them
  };
  for (const Case& c : cases) {
    AppFixture fixture;
    fixture.forms.today = c.today;
    fixture.Start();
    const AppState& s = fixture.state();
    EXPECT_EQ((CalendarDate{s.StartMonth, s.StartDay, s.StartYear}), c.expectedStart)
        << c.today.year << "-" << c.today.month << "-" << c.today.day;
  }
}

TEST_F(Startup, BirthDateLaterThanTodayShowsTheSameDateTwice) {
  forms.today = CalendarDate{1, 1, 1980};
  Start();
  EXPECT_EQ(window().Caption(), "Vellanor, Dates:  May 12, 1990 (Birth), May 12, 1990 (Start)");
}

TEST_F(Startup, WindowTakesNineTenthsOfTheScreenAndTheBaseFontFollowsItsWidth) {
  Start();
  EXPECT_EQ(window().PlacementTwips(), (Place{600, 450, 10800, 8100}));
  EXPECT_DOUBLE_EQ(state().BaseFontSize, 13.5);
  EXPECT_EQ(window().font, (FontSpec{"Arial", 13.5, false, false}));
}

// On a 1920 x 1080 screen the window is 1728 pixels wide: base font 32.4 points, and the
// buttons' captions grow in the same proportion as from the 13.5 points of an 800 x 600 one.
TEST_F(Startup, ButtonCaptionsGrowWithTheWindowAsTheBaseFontDoes) {
  window().screenWidthTwips = 1920 * 15;
  window().screenHeightTwips = 1080 * 15;
  Start();
  EXPECT_DOUBLE_EQ(state().BaseFontSize, 32.4);
  const double grow = state().BaseFontSize / 13.5;
  for (const char* button :
       {"changeDatesOkButton", "startWarningOkButton", "searchButton", "stopSearchButton"}) {
    EXPECT_EQ(window().Find(button).CaptionFont(),
              (FontSpec{"MS Sans Serif", 8.25 * grow, true, false}))
        << button;
  }
  EXPECT_EQ(window().Find("plotOkButton", -1).CaptionFont(),
            (FontSpec{"MS Sans Serif", 8.25 * grow, true, false}));
  EXPECT_EQ(window().Find("instructionOkButton").CaptionFont(),
            (FontSpec{"Arial", 9 * grow, true, false}));
}

// The date labels are as wide as their texts in the window's font, measured when Change Dates
// opens: start-up measures no text for them. A screen that left the surface in another font does
// not change their widths or places.
TEST_F(Startup, DateLabelsAreMeasuredInTheWindowFontWhenChangeDatesOpens) {
  const FontSpec windowFont{"Arial", 13.5, false, false};
  std::vector<FontSpec> measuredIn;
  surface().textWidth = [&](const std::string& text, const FontSpec& font) {
    measuredIn.push_back(font);
    return (font == windowFont ? 8.0 : 100.0) * static_cast<double>(text.size());
  };
  Start();
  EXPECT_TRUE(measuredIn.empty());
  const FontSpec other{"Courier New", 6, true, false};
  surface().SetDrawingFont(other);
  app->SwitchScreen(Screen::ChangeDates);
  struct Case {
    int index;
    Place place;
  };
  // May 12, 1990 and Mar 15, 2024 from x 316 - 8 * 12 / 2, 12 being the characters of the
  // widest date "May 00, 0000": the month, a space, the day, its comma and a space, the year.
  const Case cases[] = {
      {0, {268, 126, 24, 14}}, {1, {300, 126, 16, 14}}, {2, {332, 126, 32, 14}},
      {3, {268, 154, 24, 14}}, {4, {300, 154, 16, 14}}, {5, {332, 154, 32, 14}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(window().Find("dateFieldLabel", c.index).GetPlace(), c.place) << c.index;
  }
}

TEST_F(Startup, ControlsAreLaidOutOnTheVirtualGrid) {
  Start();
  struct Case {
    const char* name;
    int index;
    Place place;
  };
  const Case cases[] = {
      {"instructionText", -1, {88, 49, 464, 238}},
      {"instructionOkButton", -1, {248, 294, 64, 21}},
      {"instructionPrintButton", -1, {336, 294, 64, 21}},
      {"dateFieldScrollBar", -1, {264, 192.5, 104, 14}},
      {"changeDatesOkButton", -1, {288, 213.5, 64, 21}},
      {"startWarningOkButton", -1, {488, 196, 48, 21}},
      {"readoutLabel", 0, {480, 84, 144, 14}},
      {"readoutLabel", 4, {480, 182, 144, 14}},
      {"searchButton", -1, {488, 210, 128, 21}},
      {"stopSearchButton", -1, {488, 210, 128, 21}},
      {"dayScrollBar", -1, {528, 259, 96, 14}},
      {"windowScrollBar", -1, {528, 280, 96, 14}},
      {"printButton", -1, {558, 312, 64, 21}},
      {"plotOkButton", -1, {484, 312, 64, 21}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(window().Any(c.name, c.index).GetPlace(), c.place) << c.name << c.index;
  }
  EXPECT_EQ(window().Find("dateFieldLabel", 3).BackColor(), PaletteColor(Palette::DarkBlue));
  EXPECT_EQ(window().Find("readoutLabel", 2).BackColor(), PaletteColor(Palette::Black));
  EXPECT_EQ(window().Find("readoutLabel", 2).CaptionFont(),
            (FontSpec{"Arial", 13.5, false, false}));
  EXPECT_EQ(window().Find("changeDatesOkButton").CaptionFont(),
            (FontSpec{"MS Sans Serif", 8.25, true, false}));
  const RecordingScrollBar& day = window().Bar("dayScrollBar");
  EXPECT_EQ(day.Min(), -1);
  EXPECT_EQ(day.Max(), 52);
  EXPECT_EQ(day.Position(), 1);
  EXPECT_EQ(day.LargeChange(), 10);
  EXPECT_EQ(window().ToolButtonAt(3).GetPlaceTwips(), (Place{2040, 120, 495, 495}));
  EXPECT_DOUBLE_EQ(window().toolbar.HeightTwips(), 735);
}

TEST_F(Startup, RecentItemsAreShownForUsedEntriesOnly) {
  file("bio.ini") = "5,12,1990\r\n5,12,1990\r\n7,4,1985\r\n0,0,0\r\n0,0,0\r\n";
  Start();
  EXPECT_EQ(state().RecentCount, 2);
  EXPECT_TRUE(window().Menu("recentDatesSeparator").Shown());
  EXPECT_EQ(window().Menu("recentDateItem", 0).Caption(), "&1 May 12, 1990");
  EXPECT_EQ(window().Menu("recentDateItem", 1).Caption(), "&2 July 4, 1985");
  EXPECT_TRUE(window().Menu("recentDateItem", 0).Shown());
  EXPECT_TRUE(window().Menu("recentDateItem", 1).Shown());
  EXPECT_FALSE(window().Menu("recentDateItem", 2).Shown());
  EXPECT_FALSE(window().Menu("recentDateItem", 3).Shown());
  EXPECT_EQ(state().RecentText[1], "July 4, 1985");
  EXPECT_EQ(state().RecentDate[1].year, 1985);
}

TEST_F(Startup, AnEmptyListShowsNoSeparatorAndNoItems) {
  Start();
  EXPECT_EQ(state().RecentCount, 0);
  EXPECT_FALSE(window().Menu("recentDatesSeparator").Shown());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(window().Menu("recentDateItem", i).Shown());
}

TEST_F(Startup, MissingInstructionsSayWhatIsMissing) {
  forms.files.erase(forms.appFolder + "info.txt");
  Start();
  EXPECT_NE(window().Find("instructionText").Caption().find("info.txt is missing"),
            std::string::npos);
}

class Exit : public ::testing::Test, public AppFixture {};

TEST_F(Exit, WritesTheSettingsBackPlainAndEndsTheProgram) {
  file("bio.ini") = "5, 12, 1990\r\n5, 12, 1990\r\n7, 4, 1985\r\n0, 0, 0\r\n0, 0, 0\r\n";
  Start();
  ASSERT_TRUE(window().ClickMenu("exitItem"));
  EXPECT_TRUE(forms.quit);
  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(file("bio.ini"), "5,12,1990\r\n5,12,1990\r\n7,4,1985\r\n0,0,0\r\n0,0,0\r\n");
}

TEST_F(Exit, ClosingAWorkingScreenWritesTheBirthDateItHoldsAndNeverTheStartDate) {
  Start();
  window().ToolButtonAt(1).onClick();  // the plot screen
  forms.ProcessEvents();
  state().BirthMonth = 2;
  state().BirthDay = 29;
  state().BirthYear = 1996;
  state().StartYear = 2100;
  window().onClose();
  EXPECT_TRUE(forms.quit);
  EXPECT_EQ(file("bio.ini"), "2,29,1996\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
}

TEST_F(Exit, NothingRunsAfterTheEnd) {
  Start();
  window().onClose();
  const std::string written = file("bio.ini");
  surface().log.clear();
  window().onClose();
  window().Menu("plotItem").onClick();
  surface().RequestRepaint();
  forms.ProcessEvents();
  EXPECT_TRUE(surface().log.empty());
  EXPECT_EQ(file("bio.ini"), written);
}

TEST_F(Exit, AFailedSaveIsReportedAndTheProgramStillEnds) {
  Start();
  forms.writeFailure = "No space left on device";
  window().onClose();
  EXPECT_TRUE(forms.quit);
  ASSERT_EQ(forms.messages.size(), 1u);
  EXPECT_NE(forms.messages[0].text.find("could not be saved"), std::string::npos);
  EXPECT_NE(forms.messages[0].text.find("No space left on device"), std::string::npos);
  EXPECT_EQ(forms.messages[0].icon, MessageIcon::Critical);
  EXPECT_EQ(file("bio.ini"), testing::kDefaultSettings);  // the old file is untouched
}

// A signal that ends the program while the failed save's question is up (the user has freed
// space meanwhile) saves once more, as the signal's own save would: the change is kept.
TEST_F(Exit, ASignalDuringTheRetryQuestionSavesOnceMore) {
  Start();
  state().BirthYear = 1961;
  forms.writeFailure = "No space left on device";  // the first save only
  forms.answers = {MessageResult::Ended};
  window().onClose();
  EXPECT_TRUE(forms.quit);
  ASSERT_EQ(forms.messages.size(), 1u);
  EXPECT_EQ(forms.messages[0].buttons, MessageButtons::RetryCancel);
  EXPECT_TRUE(app->Settings().saved);
  EXPECT_EQ(file("bio.ini").substr(0, 10), "5,12,1961\r");  // the birth year changed
}

// A save that succeeds after its failure was said says so too, on the same channel: after Retry,
// and on the last try when a signal closed the question.
TEST_F(Exit, ASaveThatSucceedsAfterAFailureSaysSo) {
  const struct {
    MessageResult answer;
    const char* note;
  } cases[] = {
      {MessageResult::Retry, " on the next try."},
      {MessageResult::Ended, " after all, on a last try as Vellanor ended."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    AppFixture run;
    run.Start();
    run.forms.writeFailure = "No space left on device";  // the first save only
    run.forms.answers = {c.answer};
    run.window().onClose();
    EXPECT_TRUE(run.app->Settings().saved);
    ASSERT_FALSE(run.forms.notes.empty());
    EXPECT_EQ(run.forms.notes.back(),
              "The settings were saved to " + run.app->Settings().path + c.note);
  }
}

// A Cancel to the same question ends the program without saving, the old file untouched.
TEST_F(Exit, CancelToTheRetryQuestionEndsWithoutSaving) {
  Start();
  state().BirthYear = 1961;
  forms.writeFailure = "No space left on device";
  forms.answers = {MessageResult::Cancel};
  window().onClose();
  EXPECT_TRUE(forms.quit);
  EXPECT_FALSE(app->Settings().saved);
  EXPECT_EQ(file("bio.ini"), testing::kDefaultSettings);
}

class SettingsPlace : public ::testing::Test, public AppFixture {};

TEST_F(SettingsPlace, FirstRunUsesTheShippedDefaultQuietlyAndWritesItAtExit) {
  forms.files.erase(forms.appFolder + "bio.ini");
  Start();
  EXPECT_TRUE(forms.messages.empty());
  EXPECT_EQ(state().BirthYear, 1990);
  window().onClose();
  EXPECT_EQ(file("bio.ini"), "1,1,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
}

TEST_F(SettingsPlace, TheShippedFirstRunFileMatchesTheBuiltInDefault) {
  forms.files.erase(forms.appFolder + "bio.ini");
  forms.writableFolders.clear();
  Start();
  window().onClose();
  EXPECT_EQ(forms.files.at(forms.configFolder + "bio.ini"), testing::ReadDataFile("bio.ini"));
}

TEST_F(SettingsPlace, AnInstalledCopyKeepsItsSettingsInTheUsersConfigFolder) {
  forms.writableFolders.clear();  // the application folder belongs to the system
  file("bio.ini") = "1,1,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
  Start();
  EXPECT_EQ(app->Settings().path, forms.configFolder + "bio.ini");
  state().BirthYear = 1991;
  window().onClose();
  EXPECT_EQ(forms.files.at(forms.configFolder + "bio.ini").substr(0, 10), "1,1,1991\r\n");
  EXPECT_EQ(file("bio.ini").substr(0, 10), "1,1,1990\r\n");  // shipped default untouched
}

TEST_F(SettingsPlace, AnInstalledCopyNeverWritesIntoItsFolderEvenWhenItCould) {
  file("installed") = "marker";
  Start();
  EXPECT_EQ(app->Settings().path, forms.configFolder + "bio.ini");
  EXPECT_EQ(state().BirthYear, 1990);  // read from the shipped default beside it
  window().onClose();
  EXPECT_EQ(forms.files.count(forms.configFolder + "bio.ini"), 1u);
  EXPECT_EQ(file("bio.ini"), testing::kDefaultSettings);
}

// Root runs a copy laid out as an installed one (bin/ beside share/vellanor/) that no package
// marked: nothing is made, locked or written in the data folder, though root could.
TEST_F(SettingsPlace, AnInstalledLayoutNeverWritesIntoItsFolderWithoutTheMarkerToo) {
  forms.installedLayout = true;
  file("bio.ini") = "7,4,1985\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
  const auto shipped = forms.files;
  Start();
  EXPECT_EQ(app->Settings().path, forms.configFolder + "bio.ini");
  EXPECT_EQ(state().BirthYear, 1985);  // the shipped file gives the first run's defaults
  state().BirthYear = 1961;
  window().onClose();
  EXPECT_EQ(forms.files.at(forms.configFolder + "bio.ini").substr(0, 10), "7,4,1961\r\n");
  forms.files.erase(forms.configFolder + "bio.ini");
  EXPECT_EQ(forms.files, shipped);
  EXPECT_EQ(forms.locks, std::set<std::string>{forms.configFolder + "bio.ini"});
}

TEST_F(SettingsPlace, ASettingsFileInTheConfigFolderIsReadFirst) {
  forms.files[forms.configFolder + "bio.ini"] = "7,4,1985\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
  Start();
  EXPECT_EQ(state().BirthYear, 1985);
  EXPECT_EQ(app->Settings().path, forms.configFolder + "bio.ini");
}

// The portable copy's own bio.ini passed over for the one in the configuration folder is said,
// without a box; nothing is said when no file is passed over.
TEST(SettingsPlaceNote, APortableCopysOwnFilePassedOverIsSaidOnStandardErrorOnly) {
  struct Case {
    const char* what;
    bool inConfig;
    bool installed;
    bool noted;
  };
  const Case cases[] = {{"both files", true, false, true},
                        {"only the copy's own", false, false, false},
                        {"an installed copy", true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppFixture fixture;
    if (c.inConfig)
      fixture.forms.files[fixture.forms.configFolder + "bio.ini"] = testing::kDefaultSettings;
    fixture.forms.installedLayout = c.installed;
    fixture.Start();
    EXPECT_TRUE(fixture.forms.messages.empty());
    if (!c.noted) {
      EXPECT_TRUE(fixture.forms.notes.empty());
      continue;
    }
    ASSERT_EQ(fixture.forms.notes.size(), 1u);
    EXPECT_EQ(fixture.forms.notes[0], "The settings are read from and saved to " +
                                          fixture.forms.configFolder + "bio.ini; " +
                                          fixture.forms.appFolder +
                                          "bio.ini, beside the program, is not used while that "
                                          "file exists.");
  }
}

TEST_F(SettingsPlace, BadFilesAreReportedOnceReplacedByDefaultsAndKept) {
  const char* badFiles[] = {
      "",
      "5,12,1990\r\n",
      "5,12,70000\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n",
      "5,32,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n",
      "5,12,2201\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n",
      "5,12,1990\r\n5,12,1599\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n",
      "garbage",
  };
  for (const char* bad : badFiles) {
    SCOPED_TRACE(bad);
    AppFixture fixture;
    fixture.file("bio.ini") = bad;
    fixture.Start();
    ASSERT_EQ(fixture.forms.messages.size(), 1u);
    const RecordedMessage& message = fixture.forms.messages[0];
    EXPECT_NE(message.text.find(fixture.forms.appFolder + "bio.ini"), std::string::npos);
    EXPECT_NE(message.text.find("bio.ini.bad"), std::string::npos);
    EXPECT_EQ(fixture.state().RecentCount, 0);
    fixture.window().onClose();
    EXPECT_EQ(fixture.file("bio.ini.bad"), bad);
    // What replaces it is a complete, clean file.
    const ParsedSettings rewritten = ParseSettings(fixture.file("bio.ini"));
    EXPECT_TRUE(rewritten.problems.empty());
    EXPECT_EQ(FormatSettings(rewritten.data), fixture.file("bio.ini"));
  }
}

// A file Notepad saved with a heading and a note, and one bad number: the good dates are used and
// saved back, the message names what was left out, and the file as it was is kept.
TEST_F(SettingsPlace, AnEditedFileKeepsItsGoodDatesAndSaysWhatWasLeftOut) {
  const std::string edited =
      "\xEF\xBB\xBF[Settings]\r\n5,12,1980\r\n; the children\r\n7,4,1985\r\n3,x,1970\r\n"
      "1,2,2000\r\n6,6,1966\r\n";
  file("bio.ini") = edited;
  Start();
  ASSERT_EQ(forms.messages.size(), 1u);
  const std::string& said = forms.messages[0].text;
  for (const char* part : {"byte order mark", "2 lines are comments or section headings",
                           "the recent date on line 5 holds something that is not a whole number "
                           "and is left out",
                           "Everything else in the file is used", "kept as "}) {
    EXPECT_NE(said.find(part), std::string::npos) << part << " in " << said;
  }
  EXPECT_EQ(state().RecentCount, 3);
  window().onClose();
  EXPECT_EQ(file("bio.ini"), "5,12,1980\r\n7,4,1985\r\n1,2,2000\r\n6,6,1966\r\n0,0,0\r\n");
  EXPECT_EQ(file("bio.ini.bad"), edited);
}

TEST_F(SettingsPlace, AnUnreadableFileIsReportedAndKept) {
  forms.unreadableFiles.insert(forms.appFolder + "bio.ini");
  Start();
  ASSERT_EQ(forms.messages.size(), 1u);
  EXPECT_NE(forms.messages[0].text.find("could not be read"), std::string::npos);
  forms.unreadableFiles.clear();
  window().onClose();
  EXPECT_EQ(file("bio.ini.bad"), testing::kDefaultSettings);
}

TEST_F(SettingsPlace, AGoodFileIsNotKeptAsBad) {
  Start();
  window().onClose();
  EXPECT_EQ(forms.files.count(forms.appFolder + "bio.ini.bad"), 0u);
}

TEST_F(SettingsPlace, TheReportSaysWhatOfABadFileIsKept) {
  const struct {
    const char* file;
    const char* said;
    int birthYear;
    int recentCount;
  } cases[] = {
      {"garbage", "Default settings are used", 1990, 0},
      {"5,12,2201\r\n7,4,1985\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n",
       "5,12,2201 is not a date from 1600 to 2200, so the default one is used.\r\n\r\n"
       "Everything else in the file is used",
       1990, 1},
      {"5,12,1980\r\n5,12,1599\r\n7,4,1985\r\n0,0,0\r\n0,0,0\r\n",
       "5,12,1599 is not a date from 1600 to 2200 and is left out.\r\n\r\n"
       "Everything else in the file is used",
       1980, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    AppFixture fixture;
    fixture.file("bio.ini") = c.file;
    fixture.Start();
    ASSERT_EQ(fixture.forms.messages.size(), 1u);
    EXPECT_NE(fixture.forms.messages[0].text.find(c.said), std::string::npos)
        << fixture.forms.messages[0].text;
    EXPECT_EQ(fixture.state().BirthYear, c.birthYear);
    EXPECT_EQ(fixture.state().RecentCount, c.recentCount);
  }
}

TEST_F(SettingsPlace, AKeptCopyNeverReplacesAnEarlierOneAndItsNameIsSaid) {
  file("bio.ini") = "garbage";
  file("bio.ini.bad") = "first";
  file("bio.ini.bad.1") = "second";
  Start();
  ASSERT_EQ(forms.messages.size(), 1u);
  EXPECT_NE(forms.messages[0].text.find("kept as " + forms.appFolder + "bio.ini.bad.2."),
            std::string::npos)
      << forms.messages[0].text;
  window().onClose();
  EXPECT_EQ(forms.messages.size(), 1u);
  EXPECT_EQ(file("bio.ini.bad"), "first");
  EXPECT_EQ(file("bio.ini.bad.1"), "second");
  EXPECT_EQ(file("bio.ini.bad.2"), "garbage");
}

TEST_F(SettingsPlace, ASecondCopySaysSoAndEndsWithoutWriting) {
  forms.lockedElsewhere.insert(forms.appFolder + "bio.ini");
  const auto before = forms.files;
  Start();
  ASSERT_EQ(forms.messages.size(), 1u);
  EXPECT_NE(forms.messages[0].text.find("Vellanor is already running with the settings in " +
                                        forms.appFolder + "bio.ini"),
            std::string::npos);
  EXPECT_TRUE(app->Ended());
  EXPECT_TRUE(forms.quit);
  window().onClose();
  EXPECT_EQ(forms.files, before);
  EXPECT_EQ(forms.messages.size(), 1u);
}

// Without its lock, another copy may run with the same settings: this run says so at once,
// and its exit says that nothing was saved instead of saving over the other copy's file.
TEST_F(SettingsPlace, ALockThatCannotBeWrittenIsSaidAndTheRunNeverSaves) {
  forms.lockFails = true;
  forms.lastLock.problem = "File too large";
  const std::string before = file("bio.ini");
  Start();
  ASSERT_EQ(forms.messages.size(), 1u);
  EXPECT_NE(forms.messages[0].text.find("cannot lock its settings in " + forms.appFolder +
                                        "bio.ini: " + forms.appFolder +
                                        "bio.ini.lock could not be written (File too large)"),
            std::string::npos)
      << forms.messages[0].text;
  EXPECT_FALSE(app->Ended());
  state().BirthYear = 1991;
  window().onClose();
  EXPECT_EQ(file("bio.ini"), before);
  EXPECT_FALSE(app->Settings().saved);
  ASSERT_EQ(forms.messages.size(), 2u);
  EXPECT_NE(forms.messages[1].text.find("The settings were not saved"), std::string::npos)
      << forms.messages[1].text;
}

// A lock written on another machine (a restored or shared home folder) may be left by a copy
// that will never run again: the user is asked, with the lock's file, its host and its age.
// Take Over runs with the settings; Quit ends without changing anything.
TEST_F(SettingsPlace, ALockOfAnotherMachineIsTakenOverOnlyWhenTheUserSaysSo) {
  for (const MessageResult answer : {MessageResult::Ok, MessageResult::Cancel}) {
    AppFixture fixture;
    RecordingForms& f = fixture.forms;
    const std::string settings = f.appFolder + "bio.ini";
    f.lockedOnAnotherMachine.insert(settings);
    f.lastLock.host = "old-laptop";
    f.lastLock.ageSeconds = 3 * 86400 + 5;
    f.answers.push_back(answer);
    const auto before = f.files;
    fixture.Start();
    ASSERT_FALSE(f.messages.empty());
    const std::string& question = f.messages[0].text;
    EXPECT_EQ(f.messages[0].buttons, MessageButtons::TakeOverQuit);
    for (const std::string& said :
         {std::string("another machine, old-laptop"), settings + ".lock was written 3 days ago",
          "remove " + settings + ".lock"}) {
      EXPECT_NE(question.find(said), std::string::npos) << said << " in: " << question;
    }
    if (answer == MessageResult::Ok) {
      EXPECT_EQ(f.locks.count(settings), 1u);
      EXPECT_FALSE(fixture.app->Ended());
      fixture.app->state.BirthYear = 1991;
      fixture.window().onClose();
      EXPECT_EQ(f.files.at(settings).substr(0, 11), "5,12,1991\r\n");
    } else {
      EXPECT_TRUE(fixture.app->Ended());
      EXPECT_TRUE(f.quit);
      EXPECT_EQ(f.locks.count(settings), 0u);
      EXPECT_EQ(f.files, before);
    }
    EXPECT_EQ(f.messages.size(), 1u);
  }
}

// Take Over on a lock that its copy on the other machine still holds (a shared folder whose
// file system carries the holder's lock) takes nothing: the run says so and ends.
TEST_F(SettingsPlace, ALockOfAnotherMachineStillHeldThereIsNotTakenOver) {
  const std::string settings = forms.appFolder + "bio.ini";
  forms.lockedOnAnotherMachine.insert(settings);
  forms.anotherMachineStillHolds = true;
  forms.answers.push_back(MessageResult::Ok);
  const auto before = forms.files;
  Start();
  ASSERT_EQ(forms.messages.size(), 2u);
  EXPECT_NE(forms.messages[1].text.find("could not be taken over"), std::string::npos)
      << forms.messages[1].text;
  EXPECT_TRUE(app->Ended());
  EXPECT_EQ(forms.locks.count(settings), 0u);
  EXPECT_EQ(forms.files, before);
}

TEST_F(SettingsPlace, ASettingsPathThatIsNoFileIsReportedOnceAndNeverWritten) {
  for (const FileKind kind : {FileKind::Folder, FileKind::Other}) {
    AppFixture fixture;
    RecordingForms& f = fixture.forms;
    f.files.erase(f.appFolder + "bio.ini");
    f.otherKinds[f.appFolder + "bio.ini"] = kind;
    fixture.Start();
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_NE(f.messages[0].text.find("cannot be used"), std::string::npos);
    EXPECT_NE(f.messages[0].text.find("Default settings are used"), std::string::npos);
    EXPECT_EQ(fixture.state().BirthYear, 1990);
    fixture.window().onClose();
    ASSERT_EQ(f.messages.size(), 2u);
    EXPECT_NE(f.messages[1].text.find("could not be saved: " + f.appFolder + "bio.ini"),
              std::string::npos);
    EXPECT_EQ(f.files.count(f.appFolder + "bio.ini"), 0u);
    EXPECT_EQ(f.files.count(f.appFolder + "bio.ini.bad"), 0u);
  }
}

TEST_F(SettingsPlace, ALinkToARegularFileIsFollowedAndStays) {
  forms.files.erase(forms.appFolder + "bio.ini");
  forms.links[forms.appFolder + "bio.ini"] = "/home/user/dotfiles/bio.ini";
  forms.files["/home/user/dotfiles/bio.ini"] = "garbage";
  Start();
  ASSERT_EQ(forms.messages.size(), 1u);
  EXPECT_NE(forms.messages[0].text.find("kept as /home/user/dotfiles/bio.ini.bad."),
            std::string::npos);
  window().onClose();
  EXPECT_EQ(forms.links.at(forms.appFolder + "bio.ini"), "/home/user/dotfiles/bio.ini");
  EXPECT_EQ(forms.files.at("/home/user/dotfiles/bio.ini.bad"), "garbage");
  EXPECT_EQ(forms.files.at("/home/user/dotfiles/bio.ini"), FormatSettings(DefaultSettings()));
}

}  // namespace
}  // namespace vel
