// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the window shows or says passes through the translator; dates follow the order and
// names the language gives them; the documents of the user's language are taken where they exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "about/about_box.h"
#include "app/fixed_settings.h"
#include "app/local_dates.h"
#include "platform/recording/recording_chart_menu.h"
#include "platform/recording/recording_translator.h"
#include "screens/chart_menu.h"
#include "screens/chart_page.h"
#include "support/plot_fixture.h"
#include "support/screen_driver.h"

namespace vel {
namespace {

using testing::DateLabel;
using testing::SetField;

// A text seen or heard, with where it was found.
struct Seen {
  std::string where;
  std::string text;
};

// The text with every occurrence of each of the given texts taken out.
std::string Without(std::string text, const std::vector<std::string>& parts) {
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part)) {
      text.erase(at, part.size());
    }
  }
  return text;
}

bool HasEnglishLetter(const std::string& text) {
  for (const char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  }
  return false;
}

// The quoted text of a logged "PrintText x y colour "text" size" line.
std::string PrintedText(const std::string& line) {
  const std::size_t first = line.find('"');
  const std::size_t last = line.rfind('"');
  return line.substr(first + 1, last - first - 1);
}

class PseudoTranslation : public ::testing::Test, public testing::PlotFixture {
 protected:
  RecordingChartMenu chartMenu;
  RecordingCalendarWriter calendar;
  std::vector<Seen> seen;
  std::size_t announcementsTaken = 0, messagesTaken = 0, printedTaken = 0, drawnTaken = 0;

  void SetUp() override {
    forms.texts.pseudo = true;
    forms.texts.language = "xx";
    // The documents are the translators' own files: these have no words.
    file("info.prt") = "1.\r\n2.\r\n";
    file(kHelpFileName) = "<html></html>";
    Start();
    InstallChartMenu(*app, chartMenu, calendar);
  }

  // Everything of the window as it stands, and what was drawn, said, printed and asked since the
  // last look.
  void Look(const std::string& when) {
    RecordingWindow& w = window();
    seen.push_back({when + ": window caption", w.Caption()});
    for (const auto& [name, control] : w.AllControls()) {
      // The instructions are a document of their own (info.txt), not a text of the program.
      if (name != "instructionText")
        seen.push_back({when + ": caption of " + name, control->Caption()});
      seen.push_back({when + ": spoken name of " + name, control->SpokenName()});
      seen.push_back({when + ": spoken description of " + name, control->SpokenDescription()});
    }
    for (const MenuItem* item : MenuItems()) {
      seen.push_back({when + ": menu item", item->Caption()});
    }
    for (int b = 0; b < 4; ++b) {
      seen.push_back({when + ": tool button " + std::to_string(b), w.ToolButtonAt(b).SpokenName()});
    }
    seen.push_back({when + ": surface's text", surface().AccessibleText()});
    for (; drawnTaken < surface().log.size(); ++drawnTaken) {
      const std::string& line = surface().log[drawnTaken];
      if (line.rfind("PrintText ", 0) == 0) seen.push_back({when + ": drawn", PrintedText(line)});
    }
    for (; announcementsTaken < w.announcements.size(); ++announcementsTaken) {
      seen.push_back({when + ": announced", w.announcements[announcementsTaken]});
    }
    for (; messagesTaken < forms.messages.size(); ++messagesTaken) {
      seen.push_back({when + ": message", forms.messages[messagesTaken].text});
      seen.push_back({when + ": message title", forms.messages[messagesTaken].title});
    }
    for (; printedTaken < forms.printer.log.size(); ++printedTaken) {
      const std::string& line = forms.printer.log[printedTaken];
      if (line.rfind("Line ", 0) == 0 || line.rfind("Open ", 0) == 0) {
        seen.push_back({when + ": printed", line.substr(line.find(' ', 5) + 1)});
      }
    }
    for (const std::string& item : chartMenu.shown) seen.push_back({when + ": chart menu", item});
    for (const auto& dialog : forms.dialogs) {
      seen.push_back({when + ": dialog caption", dialog->Caption()});
      for (const RecordingDialog::Part& part : dialog->Parts()) {
        // A picture's text is its file; what it is called is its text.
        seen.push_back({when + ": dialog part " + part.name,
                        part.kind == "picture" ? part.accessibleName : part.text});
      }
    }
  }

  std::vector<const MenuItem*> MenuItems() {
    const Controls& c = app->SharedControls();
    std::vector<const MenuItem*> items = {c.viewMenu,        c.changeDatesItem,  c.plotItem,
                                          c.informationItem, c.chartColoursMenu, c.exitItem,
                                          c.helpMenu,        c.helpContentsItem, c.aboutItem};
    for (const MenuItem* item : c.chartColourItems) items.push_back(item);
    for (const MenuItem* item : c.recentDates.items) {
      if (item->Shown()) items.push_back(item);
    }
    return items;
  }
};

// Every text is made of translated pieces: with each translation a pseudo-translation (its
// letters changed), no English letter is left, but in the files' paths, the web address and the
// causes the system gives.
TEST_F(PseudoTranslation, EveryTextShownOrSaidIsTranslated) {
  RecordingWindow& w = window();
  // The main screen, a tool tip and the menus.
  ASSERT_TRUE(w.ToolButtonAt(0).onPointerMove);
  w.ToolButtonAt(0).onPointerMove();
  ASSERT_TRUE(forms.window.FindTimer("toolTipTimer").Tick());
  Look("main screen");

  // Change Dates with its warning, then dates it accepts.
  testing::OpenChangeDates(*this);
  SetField(*this, 6, 1980);
  Look("change dates");
  ASSERT_TRUE(w.Find("changeDatesOkButton").Click());
  ASSERT_TRUE(state().StartWarning);
  Look("start warning");
  ASSERT_TRUE(w.Find("startWarningOkButton").Click());
  SetField(*this, 6, 2024);
  ASSERT_TRUE(w.Find("changeDatesOkButton").Click());
  Look("after change dates");

  // The plot: its readout, a move of the day and of the window, a search, the chart menu and its
  // failures, a printout and a failed one.
  ASSERT_TRUE(w.ClickMenu("plotItem"));
  forms.ProcessEvents();
  ASSERT_TRUE(day().ClickArrow(+1));
  ASSERT_TRUE(year().ClickArrow(+1));
  Look("plot");
  ASSERT_TRUE(w.Find("searchButton").Click());
  Look("search started");
  RunSearch();
  Look("search ended");
  ASSERT_TRUE(w.Find("searchButton").Click());
  ASSERT_TRUE(w.Find("stopSearchButton").Click());
  Look("search stopped");
  chartMenu.nextPick = 1;
  chartMenu.nextSaveName = "/tmp/chart.png";
  chartMenu.pictureError = "disk full";
  ASSERT_TRUE(chartMenu.onMenuRequested());
  Look("chart menu");
  ASSERT_TRUE(w.Find("printButton").Click());
  forms.printer.endResult = Failure("disk full");
  ASSERT_TRUE(w.Find("printButton").Click());
  Look("plot printout");
  ASSERT_TRUE(w.Find("plotOkButton").Click());

  // Information: its printout, and the message when info.prt is missing.
  forms.printer.endResult = PrintEnd::Written;
  ASSERT_TRUE(w.ClickMenu("informationItem"));
  forms.ProcessEvents();
  ASSERT_TRUE(w.Find("instructionPrintButton").Click());
  forms.files.erase(forms.appFolder + "info.prt");
  ASSERT_TRUE(w.Find("instructionPrintButton").Click());
  Look("information");
  ASSERT_TRUE(w.Find("instructionOkButton").Click());

  // About, its web button's failure, and Help's message when the page is missing.
  forms.urlOpenWorks = false;
  ASSERT_TRUE(w.ClickMenu("aboutItem"));
  ASSERT_TRUE(forms.FindDialog("frmAbout")->ClickButton("webSiteButton"));
  Look("about");
  ASSERT_TRUE(forms.FindDialog("frmAbout")->ClickButton("okButton"));
  forms.files.erase(forms.appFolder + kHelpFileName);
  ASSERT_TRUE(w.ClickMenu("helpContentsItem"));
  Look("help");

  // The walk saw every kind of text.
  EXPECT_GE(seen.size(), 200U);
  for (const char* where :
       {"start warning: drawn", "search ended: announced", "help: message",
        "plot printout: printed", "information: printed", "about: dialog part textPanel"}) {
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const Seen& s) {
      return s.where == where;
    })) << where;
  }
  const std::vector<std::string> notOurs = {
      forms.appFolder + kHelpFileName, forms.appFolder + "info.prt", kMakerWebAddress, "disk full"};
  for (const Seen& s : seen) {
    EXPECT_FALSE(HasEnglishLetter(Without(s.text, notOurs))) << s.where << ": " << s.text;
  }
}

// The settings' messages and notes are whole translated sentences too: with a pseudo-translation
// no English word is left in them but the paths, the names a lock gives and the system's causes.
struct SettingsScene {
  const char* name;
  std::function<void(RecordingForms&)> arrange;
  // What the user does once the program has started: nothing, or closing the window.
  bool close;
  friend void PrintTo(const SettingsScene& scene, std::ostream* out) { *out << scene.name; }
};

class PseudoSettingsTranslation : public ::testing::TestWithParam<SettingsScene> {};

TEST_P(PseudoSettingsTranslation, NoEnglishWordIsLeft) {
  testing::AppFixture fixture;
  RecordingForms& forms = fixture.forms;
  forms.texts.pseudo = true;
  forms.texts.language = "xx";
  GetParam().arrange(forms);
  fixture.Start();
  if (GetParam().close && !fixture.app->Ended()) fixture.window().onClose();
  std::vector<std::string> said;
  for (const auto& message : forms.messages) said.push_back(message.text);
  for (const std::string& note : forms.notes) said.push_back(note);
  ASSERT_FALSE(said.empty());
  const std::string settings = forms.appFolder + "bio.ini";
  // Longest first: a kept copy's or a lock's path holds the settings' path.
  const std::vector<std::string> notOurs = {settings + ".bad",
                                            settings + ".lock",
                                            settings,
                                            forms.appFolder,
                                            forms.configFolder + "bio.ini.bad",
                                            forms.configFolder + "bio.ini",
                                            "disk full",
                                            "File too large",
                                            "alice",
                                            "old-laptop"};
  for (const std::string& text : said) {
    EXPECT_FALSE(HasEnglishLetter(Without(text, notOurs))) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, PseudoSettingsTranslation,
    ::testing::Values(
        SettingsScene{"Unreadable",
                      [](RecordingForms& f) { f.unreadableFiles.insert(f.appFolder + "bio.ini"); },
                      false},
        SettingsScene{"BadDates",
                      [](RecordingForms& f) {
                        f.files[f.appFolder + "bio.ini"] =
                            "\xEF\xBB\xBF; note\r\n13,1,1990\r\n2,30,1500\r\n2,30,1985\r\n"
                            "4,0,2000\r\n4,31,x\r\n1,99999,2\r\n1,2\r\n1,2,3,4\r\n";
                      },
                      false},
        SettingsScene{"FewerEntriesAndDayPastTheEnd",
                      [](RecordingForms& f) {
                        f.files[f.appFolder + "bio.ini"] = "2,30,1985\r\n4,31,2001\r\n";
                      },
                      false},
        SettingsScene{"AFolderInItsPlace",
                      [](RecordingForms& f) {
                        f.files.erase(f.appFolder + "bio.ini");
                        f.otherKinds[f.appFolder + "bio.ini"] = FileKind::Folder;
                      },
                      true},
        SettingsScene{"LockedByAnotherCopy",
                      [](RecordingForms& f) {
                        f.lockedElsewhere.insert(f.appFolder + "bio.ini");
                        f.lastLock.owner = "alice";
                        f.lastLock.lockPath = f.appFolder + "bio.ini.lock";
                        f.lastLock.ageSeconds = 3 * 86400 + 5;
                      },
                      false},
        SettingsScene{"LockedOnAnotherMachine",
                      [](RecordingForms& f) {
                        f.lockedOnAnotherMachine.insert(f.appFolder + "bio.ini");
                        f.anotherMachineStillHolds = true;
                        f.lastLock.host = "old-laptop";
                        f.lastLock.lockPath = f.appFolder + "bio.ini.lock";
                        f.lastLock.ageSeconds = 1;
                        f.answers = {MessageResult::Ok};
                      },
                      false},
        SettingsScene{"LockThatCannotBeWritten",
                      [](RecordingForms& f) {
                        f.lockFails = true;
                        f.lastLock.problem = "File too large";
                      },
                      true},
        SettingsScene{"FailedSaveWithRetry",
                      [](RecordingForms& f) {
                        f.writeFailure = "disk full";
                        f.answers = {MessageResult::Retry};
                      },
                      true},
        SettingsScene{"FailedSaveAsTheProgramEnds",
                      [](RecordingForms& f) {
                        f.writeFailure = "disk full";
                        f.answers = {MessageResult::Ended};
                      },
                      true},
        SettingsScene{"TooLargeAndCannotBeSaved",
                      [](RecordingForms& f) {
                        f.files[f.appFolder + "bio.ini"] = std::string(70000, '1');
                        f.saveProblem = "disk full";
                      },
                      false},
        SettingsScene{"NoFreeNameToKeepIt",
                      [](RecordingForms& f) {
                        f.files[f.appFolder + "bio.ini"] = "x";
                        f.otherKinds[f.appFolder + "bio.ini.bad"] = FileKind::Folder;
                        for (int n = 1; n < 1000; ++n) {
                          f.otherKinds[f.appFolder + "bio.ini.bad." + std::to_string(n)] =
                              FileKind::Folder;
                        }
                      },
                      true},
        SettingsScene{"OwnFilePassedOver",
                      [](RecordingForms& f) { f.files[f.configFolder + "bio.ini"] = "x"; }, false},
        SettingsScene{"FolderNameNotText",
                      [](RecordingForms& f) {
                        f.unusableNames.insert(f.appFolder + "bio.ini.lock");
                        f.files[f.configFolder + "bio.ini"] = "x";
                        f.files.erase(f.appFolder + "bio.ini");
                      },
                      false},
        SettingsScene{"NoHomeFolder",
                      [](RecordingForms& f) {
                        f.files.erase(f.appFolder + "bio.ini");
                        f.writableFolders.clear();
                        f.configFolder.clear();
                      },
                      true}),
    [](const ::testing::TestParamInfo<SettingsScene>& info) { return info.param.name; });

// The first n characters of a UTF-8 text, and the rest.
std::size_t CharactersEnd(const std::string& text, int n) {
  std::size_t at = 0;
  for (int i = 0; i < n && at < text.size(); ++i) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return at;
}

// A language's date patterns and names, as its translators would give them, and the dates they
// give: born 17 December 1970, the chart from Friday, 18 December 2026.
struct DateLanguage {
  std::string language;
  std::string longPattern, shortPattern, chartPattern, december, dec, friday;
  std::string birth, start, shortStart, chartDay;
};

class LocalDates : public ::testing::TestWithParam<DateLanguage>, public testing::PlotFixture {};

TEST_P(LocalDates, DatesFollowTheLanguagesOrderAndNames) {
  const DateLanguage& l = GetParam();
  auto& t = forms.texts.translations;
  forms.texts.language = l.language;
  t["Dates|%1 %2, %3"] = l.longPattern;
  t["Dates|%1 %2, %3|short"] = l.shortPattern;
  t["Dates|%1 %2|printed chart"] = l.chartPattern;
  t["Calendar|December"] = l.december;
  t["CalendarShort|Dec"] = l.dec;
  t["Calendar|Friday"] = l.friday;
  file("bio.ini") = "12,17,1970\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
  forms.today = CalendarDate{12, 18, 2026};
  Start();
  EXPECT_EQ(window().Caption(),
            "Vellanor, Dates:  " + l.birth + " (Birth), " + l.start + " (Start)");

  // Change Dates: the month's field, and the recent date its OK adds, which the settings file
  // keeps in English.
  testing::OpenChangeDates(*this);
  EXPECT_EQ(DateLabel(*this, 3).Caption(), l.dec);
  ASSERT_TRUE(window().Find("changeDatesOkButton").Click());
  EXPECT_EQ(window().Menu("recentDateItem", 0).Caption(), "&1 " + l.birth);
  EXPECT_EQ(state().RecentText[0], "December 17, 1970");

  // The plot marks the start day: its readout, what a screen reader hears and the marker's label.
  ASSERT_TRUE(window().ClickMenu("plotItem"));
  forms.ProcessEvents();
  EXPECT_EQ(caption(0), l.friday);
  EXPECT_EQ(caption(1), l.start);
  EXPECT_EQ(surface().AccessibleText().substr(0, l.friday.size() + l.start.size() + 3),
            l.friday + ", " + l.start + ".");
  EXPECT_GT(CountPrefix(surface().log, "PrintText"), 0);
  EXPECT_TRUE(std::any_of(surface().log.begin(), surface().log.end(), [&](const std::string& line) {
    return line.find("\"" + l.shortStart + "\"") != std::string::npos;
  })) << l.shortStart;

  // The printed chart: its first line's date, with every column after it where English has it.
  const std::vector<PrintedPiece> page =
      ChartPage(forms.texts, state().Cycles, testing::BirthDate(state()),
                state().Chart.WindowStart(), kPrintBanner);
  const std::string line = page[7].text;
  const std::string english = ChartLine(state().Cycles, 1, state().Chart.WindowStart());
  ASSERT_EQ(english.substr(0, 6), "Dec 18");
  const std::size_t dateEnd = CharactersEnd(line, 6);
  EXPECT_EQ(line.substr(0, dateEnd), l.chartDay);
  EXPECT_EQ(line.substr(dateEnd), english.substr(6));
  EXPECT_NE(page[2].text.find(l.birth), std::string::npos) << page[2].text;
  EXPECT_NE(page[3].text.find(l.start), std::string::npos) << page[3].text;
  EXPECT_EQ(page[3].column, kPrintMargin + DisplayWidth(page[2].text));
}

// A translation longer than the room a drawn text has (the Change Dates box, the plot's panel)
// is drawn in a smaller font, centred where the English is, and inside its room; the English
// keeps the screen's font.
struct LongDrawnText {
  const char* key;  // context|source
  bool onPlot;
  double centre, room;  // the room a text centred there has, across
};

class LongTranslations : public ::testing::TestWithParam<LongDrawnText>,
                         public testing::PlotFixture {};

TEST_P(LongTranslations, AreDrawnSmallerInsideTheirRoom) {
  const LongDrawnText& t = GetParam();
  const std::string longText = "A TRANSLATION MUCH TOO LONG FOR ITS PLACE";
  forms.texts.translations[t.key] = longText;
  // Widths that follow the font's size, as a real font's do.
  surface().textWidth = [](const std::string& text, const FontSpec& font) {
    return 0.8 * font.points * static_cast<double>(text.size());
  };
  if (t.onPlot) {
    PlotFromBirth(CalendarDate{5, 12, 1990}, 0);
  } else {
    Start();
    testing::OpenChangeDates(*this);
  }
  forms.ProcessEvents();
  const std::string printed = "\"" + longText + "\"";
  const auto line = std::find_if(surface().log.rbegin(), surface().log.rend(), [&](const auto& l) {
    return l.rfind("PrintText ", 0) == 0 && l.find(printed) != std::string::npos;
  });
  ASSERT_NE(line, surface().log.rend()) << "not drawn: " << t.key;
  // "PrintText x y colour "text" [bold] points"
  std::istringstream fields(line->substr(10));
  double x = 0, y = 0;
  fields >> x >> y;
  const double points = std::stod(line->substr(line->rfind(' ') + 1));
  const double width = 0.8 * points * static_cast<double>(longText.size());
  EXPECT_LT(points, state().BaseFontSize) << *line;
  EXPECT_LE(width, t.room + 0.01) << *line;
  EXPECT_NEAR(x + width / 2, t.centre, 0.01) << *line;  // the log rounds its numbers
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, LongTranslations,
    ::testing::Values(LongDrawnText{"ChangeDates|CHANGE DATES", false, 316, 128},
                      LongDrawnText{"ChangeDates|Birth:", false, 316, 128},
                      LongDrawnText{"Plot|Birth Date:", true, 552, 147},
                      LongDrawnText{"Plot|Intellectual Cycle", true, 552, 147}),
    [](const auto& info) {
      std::string name;
      for (const char letter : std::string(info.param.key)) {
        if (std::isalnum(static_cast<unsigned char>(letter)) != 0) name += letter;
      }
      return name;
    });

// The first of a month has a pattern of its own, for French's "1er"; the other days keep theirs,
// and English writes both alike.
TEST(LocalDatesFirstOfTheMonth, TheFirstDayMayBeWrittenApart) {
  RecordingTranslator texts;
  EXPECT_EQ(LongDate(texts, 1, 1, 2026), "January 1, 2026");
  EXPECT_EQ(LongDate(texts, 1, 2, 2026), "January 2, 2026");
  texts.language = "fr";
  texts.translations["Dates|%1 %2, %3"] = "%2 %1 %3";
  texts.translations["Dates|%1 %2, %3|first of the month"] = "%2er %1 %3";
  texts.translations["Calendar|January"] = "janvier";
  EXPECT_EQ(LongDate(texts, 1, 1, 2026), "1er janvier 2026");
  EXPECT_EQ(LongDate(texts, 1, 2, 2026), "2 janvier 2026");
  EXPECT_EQ(LongDate(texts, 1, 11, 2026), "11 janvier 2026");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LocalDates,
    ::testing::Values(
        DateLanguage{"en", "%1 %2, %3", "%1 %2, %3", "%1 %2", "December", "Dec", "Friday",
                     "December 17, 1970", "December 18, 2026", "Dec 18, 2026", "Dec 18"},
        DateLanguage{"de", "%2. %1 %3", "%2. %1 %3", "%2.%1", "Dezember", "Dez", "Freitag",
                     "17. Dezember 1970", "18. Dezember 2026", "18. Dez 2026", "18.Dez"},
        DateLanguage{"fr", "%2 %1 %3", "%2 %1 %3", "%2 %1", "décembre", "déc", "vendredi",
                     "17 décembre 1970", "18 décembre 2026", "18 déc 2026", "18 déc"},
        DateLanguage{"es", "%2 de %1 de %3", "%2 %1 %3", "%2 %1", "diciembre", "dic", "viernes",
                     "17 de diciembre de 1970", "18 de diciembre de 2026", "18 dic 2026",
                     "18 dic"}),
    [](const auto& info) { return info.param.language; });

// Change Dates lays out a date's fields in the language's order, with its texts between them,
// and Tab goes through them in that order: German puts the day first, with a full stop after it.
TEST(LocalDateFields, ChangeDatesShowsAndWalksTheFieldsInTheLanguagesOrder) {
  testing::AppFixture f;
  f.forms.texts.language = "de";
  f.forms.texts.translations["ChangeDates|%1 %2, %3"] = "%2. %1 %3";
  f.forms.texts.translations["CalendarShort|Dec"] = "Dez";
  f.file("bio.ini") = "12,17,1970\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";
  f.forms.today = CalendarDate{12, 18, 2026};
  f.Start();
  testing::OpenChangeDates(f);
  // 8 units a character: the widest line "00. May 0000" is centred on 316, so it starts at 268.
  EXPECT_EQ(DateLabel(f, 1).GetPlace(), (Place{268, 126, 16, 14}));  // 17
  EXPECT_EQ(DateLabel(f, 0).GetPlace(), (Place{300, 126, 24, 14}));  // Dez
  EXPECT_EQ(DateLabel(f, 2).GetPlace(), (Place{332, 126, 32, 14}));  // 1970
  EXPECT_EQ(DateLabel(f, 4).GetPlace(), (Place{268, 154, 16, 14}));  // 18
  const auto& log = f.surface().log;
  EXPECT_NE(std::find(log.begin(), log.end(), "PrintText 284 126 c15 \".\" 13.5"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "PrintText 284 154 c15 \".\" 13.5"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "PrintText 316 126 c15 \",\" 13.5"), log.end());
  // From the start month (selected as the screen opens): the year, the birth day, its month ...
  std::vector<int> walked;
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(testing::FieldBar(f).PressKey(kKeyTab, kShiftNone));
    walked.push_back(testing::SelectedFieldNumber(f.state()));
  }
  EXPECT_EQ(walked, (std::vector<int>{6, 2, 1, 3, 5, 4}));
  ASSERT_TRUE(testing::FieldBar(f).PressKey(kKeyTab, kShiftOnly));
  EXPECT_EQ(testing::SelectedFieldNumber(f.state()), 5);
}

// The instructions, their printout and the help page of the user's language, from its folder
// in the data folder when it is there; else the English ones.
struct DocumentCase {
  std::string language;
  bool ownCopies;
  std::string shown, printed, help;
};

class LanguageDocuments : public ::testing::TestWithParam<DocumentCase>,
                          public testing::AppFixture {};

TEST_P(LanguageDocuments, TheLanguagesOwnDocumentsAreUsedWhereTheyExist) {
  const DocumentCase& c = GetParam();
  forms.texts.language = c.language;
  file("info.txt") = "English instructions.";
  file("info.prt") = "English printout.\r\n";
  file("help.html") = "<p>English</p>";
  if (c.ownCopies) {
    file("de/info.txt") = "Deutsche Anleitung.";
    file("de/info.prt") = "Deutscher Ausdruck.\r\n";
    file("de/help.html") = "<p>Deutsch</p>";
  }
  Start();
  EXPECT_EQ(window().Find("instructionText").Caption(), c.shown);
  ASSERT_TRUE(window().ClickMenu("informationItem"));
  ASSERT_TRUE(window().Find("instructionPrintButton").Click());
  const auto pages = forms.printer.Pages();
  ASSERT_EQ(pages.size(), 1U);
  EXPECT_EQ(pages[0].back(), std::string(9, ' ') + c.printed);
  ASSERT_TRUE(window().Find("instructionOkButton").Click());
  ASSERT_TRUE(window().ClickMenu("helpContentsItem"));
  EXPECT_EQ(forms.helpShown, (std::vector<std::string>{forms.appFolder + c.help}));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageDocuments,
    ::testing::Values(
        DocumentCase{"de", true, "Deutsche Anleitung.", "Deutscher Ausdruck.", "de/help.html"},
        DocumentCase{"de", false, "English instructions.", "English printout.", "help.html"},
        DocumentCase{"fr", true, "English instructions.", "English printout.", "help.html"},
        DocumentCase{"en", true, "English instructions.", "English printout.", "help.html"}),
    [](const auto& info) {
      return info.param.language + (info.param.ownCopies ? "_with_german_copies" : "_alone");
    });

}  // namespace
}  // namespace vel
