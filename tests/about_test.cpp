// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "support/app_fixture.h"

namespace vel {
namespace {

using testing::AppFixture;

class About : public ::testing::Test, public AppFixture {
 protected:
  // Clicks Help > About and looks the dialog up by its form name; the EXPECTs fail the test when
  // the menu item did nothing or no dialog of that name was recorded.
  RecordingDialog& OpenAbout() {
    EXPECT_TRUE(window().ClickMenu("aboutItem"));
    RecordingDialog* dialog = forms.FindDialog("frmAbout");
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
};

TEST_F(About, ShowsTheDesignedWindowModallyAndCentred) {
  Start();
  RecordingDialog& about = OpenAbout();
  EXPECT_TRUE(about.Shown());
  EXPECT_TRUE(about.modal);
  EXPECT_TRUE(forms.ModalShown());
  EXPECT_EQ(about.Caption(), "About Vellanor");
  EXPECT_EQ(about.BackColor(), (Rgb{255, 255, 0}));
  EXPECT_EQ(about.ForeColor(), (Rgb{255, 255, 0}));
  // Centred on the 12000 x 9000 twip screen.
  EXPECT_EQ(about.PlacementTwips(), (Place{(12000 - 7035) / 2.0, (9000 - 3585) / 2.0, 7035, 3585}));
  // Each place reads left, top, width and height in twips, in the same order as the dialog's own
  // placement. The centring above works out to left 2482.5 and top 2707.5.
  const struct {
    const char* name;
    const char* kind;
    Place place;
  } parts[] = {
      {"logoPicture", "picture", {120, 120, 2700, 3000}},
      {"textPanel", "panel", {2880, 120, 4095, 1815}},
      {"okButton", "button", {4440, 2040, 975, 495}},
      {"webSiteButton", "button", {120, 3180, 2715, 315}},
  };
  // The part's name goes into each failure message, so a wrong place says which part it belongs
  // to.
  for (const auto& p : parts) {
    const RecordingDialog::Part* part = about.FindPart(p.name);
    ASSERT_NE(part, nullptr) << p.name;
    EXPECT_EQ(part->kind, p.kind);
    EXPECT_EQ(part->place, p.place) << p.name;
  }
  // With no vector logo among the files, the picture shows the bitmap from the program's folder;
  // the next test covers the other case.
  EXPECT_EQ(about.FindPart("logoPicture")->text, forms.appFolder + "logo.xpm");
  EXPECT_EQ(about.FindPart("logoPicture")->accessibleName, "Quintaro logo");
  EXPECT_EQ(about.FindPart("textPanel")->font, (FontSpec{"Comic Sans MS", 9.75, false, true}));
  EXPECT_FALSE(about.FindPart("textPanel")->text.empty());
  EXPECT_EQ(about.FindPart("okButton")->text, "&OK");
  EXPECT_EQ(about.FindPart("webSiteButton")->text, "&Visit Quintaro's Web Site");
  EXPECT_EQ(about.FindPart("okButton")->font, (FontSpec{"MS Sans Serif", 8.25, true, false}));
}

// Where the vector logo is shipped beside the bitmap, the window shows it.
TEST_F(About, ShowsTheVectorLogoWhereItIsShipped) {
  // The file is written into the fixture's files before Start, so the program finds it as it
  // starts.
  file("logo.svg") = "<svg/>";
  Start();
  EXPECT_EQ(OpenAbout().FindPart("logoPicture")->text, forms.appFolder + "logo.svg");
}

// While About is shown the main window takes no input: no menu, shortcut or toolbar button
// does anything. OK gives the main window its input back.
TEST_F(About, TheMainWindowIgnoresItsMenusAndToolbarWhileAboutIsShown) {
  Start();
  // Counts calls to the help handler the test installs, so that blocked F1 and Help-button presses
  // show up as zero.
  int helpCalls = 0;
  app->SetHelpContents([&helpCalls] { ++helpCalls; });
  RecordingDialog& about = OpenAbout();
  ASSERT_TRUE(about.Shown());
  // Each action returns whether the main window acted on it. While About is modal, every one must
  // return false.
  const struct {
    const char* what;
    std::function<bool()> act;
  } inputs[] = {
      {"View > Plot", [this] { return window().ClickMenu("plotItem"); }},
      {"Help > About again", [this] { return window().ClickMenu("aboutItem"); }},
      {"F1", [this] { return window().PressShortcut("F1"); }},
      {"the Change Dates button", [this] { return window().ClickToolButton(0); }},
      {"the Help button", [this] { return window().ClickToolButton(3); }},
  };
  for (const auto& input : inputs) {
    EXPECT_FALSE(input.act()) << input.what;
    // The screen staying Main shows that View > Plot and the Change Dates button did nothing.
    EXPECT_EQ(state().ScreenMode, Screen::Main) << input.what;
  }
  EXPECT_EQ(helpCalls, 0);
  // A showCount of 1 proves that the second About click did not show the dialog again.
  EXPECT_EQ(about.showCount, 1) << "About was not opened a second time";

  ASSERT_TRUE(about.ClickButton("okButton"));
  // After OK, the same F1 reaches the help handler once, and toolbar button 1 now switches to the
  // Plot screen.
  EXPECT_TRUE(window().PressShortcut("F1"));
  EXPECT_EQ(helpCalls, 1);
  EXPECT_TRUE(window().ClickToolButton(1));
  EXPECT_EQ(state().ScreenMode, Screen::Plot);
}

// The dialog outlives its OK. Opening it again gives the same object, only one dialog is recorded,
// showCount becomes 2, and the moved position 300, 450 is kept.
TEST_F(About, CreatedOnceAndReusedWhereTheUserLeftIt) {
  Start();
  RecordingDialog& about = OpenAbout();
  about.MoveTo(300, 450);
  ASSERT_TRUE(about.ClickButton("okButton"));
  EXPECT_FALSE(about.Shown());
  EXPECT_FALSE(forms.ModalShown());
  RecordingDialog& again = OpenAbout();
  EXPECT_EQ(&again, &about);
  EXPECT_EQ(forms.dialogs.size(), 1u);
  EXPECT_EQ(about.showCount, 2);
  EXPECT_TRUE(about.Shown());
  EXPECT_EQ(about.PlacementTwips().left, 300);
  EXPECT_EQ(about.PlacementTwips().top, 450);
}

// A working opener records exactly one address, raises no message box, and leaves About open.
TEST_F(About, WebButtonOpensTheMakersAddressAndStaysOpen) {
  Start();
  RecordingDialog& about = OpenAbout();
  ASSERT_TRUE(about.ClickButton("webSiteButton"));
  EXPECT_EQ(forms.urlsOpened, (std::vector<std::string>{"https://www.quintaro.example/vellanor"}));
  EXPECT_TRUE(forms.messages.empty());
  EXPECT_TRUE(about.Shown());
}

// urlOpenWorks set to false makes the recorded opener fail. The message then repeats the address
// after a blank line, written as two CR-LF pairs.
TEST_F(About, WebFailureShowsTheOnLineAccessError) {
  Start();
  forms.urlOpenWorks = false;
  RecordingDialog& about = OpenAbout();
  ASSERT_TRUE(about.ClickButton("webSiteButton"));
  ASSERT_EQ(forms.messages.size(), 1u);
  EXPECT_EQ(forms.messages[0].text,
            "An error has occurred trying to go on-line. Try connecting to the internet in your "
            "usual manner and connect to:\r\n\r\nhttps://www.quintaro.example/vellanor");
  EXPECT_EQ(forms.messages[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(forms.messages[0].icon, MessageIcon::Critical);
  EXPECT_EQ(forms.messages[0].title, "On-Line Access Error");
  EXPECT_TRUE(about.Shown());
}

// Menu, F1 and toolbar button 3 each record one display of the same page, in that order. The
// button's handler is called directly rather than through a click.
TEST_F(About, HelpContentsFromMenuShortcutAndToolbar) {
  file("help.html") = "<html></html>";
  Start();
  const std::string help = forms.appFolder + "help.html";
  ASSERT_TRUE(window().ClickMenu("helpContentsItem"));
  ASSERT_TRUE(window().PressShortcut("F1"));
  ASSERT_TRUE(window().ToolButtonAt(3).onClick);
  window().ToolButtonAt(3).onClick();
  EXPECT_EQ(forms.helpShown, (std::vector<std::string>{help, help, help}));
  EXPECT_TRUE(forms.messages.empty());
  // The main window goes on: still the main screen, menus shown.
  EXPECT_TRUE(window().Menu("helpMenu").Shown());
}

// On the Information screen, F1 reports that it was not handled and shows no help.
TEST_F(About, F1DoesNothingOnAWorkingScreen) {
  file("help.html") = "<html></html>";
  Start();
  ASSERT_TRUE(window().ClickMenu("informationItem"));
  EXPECT_FALSE(window().PressShortcut("F1"));
  EXPECT_TRUE(forms.helpShown.empty());
}

// Without help.html among the fixture's files, the menu item reports the missing page instead of
// opening the viewer.
TEST_F(About, MissingHelpPageIsReported) {
  Start();
  ASSERT_TRUE(window().ClickMenu("helpContentsItem"));
  ASSERT_EQ(forms.messages.size(), 1u);
  EXPECT_EQ(forms.messages[0].text, "The help page " + forms.appFolder +
                                        "help.html could not be opened: there is no such "
                                        "file.");
  EXPECT_EQ(forms.messages[0].title, "Help");
}

// A help page that is no regular file is never handed to the viewer, which could wait on it
// for good (a FIFO): the message says what is there instead.
TEST(AboutHelpPage, ThatIsNoRegularFileIsSaidAndNeverOpened) {
  // Pairs each non-regular file kind with the reason the message gives for it.
  const struct {
    FileKind kind;
    const char* said;
  } cases[] = {
      {FileKind::Other,
       "it is not a regular file (a pipe, a device, a socket or a broken link), so it is not read"},
      {FileKind::Folder, "it is a folder"},
      {FileKind::Foreign,
       "it is a link that someone else made in a shared folder, which is not followed"},
  };
  // Each case gets a fresh fixture, because help.html must be removed from the files and
  // registered under otherKinds before Start.
  for (const auto& c : cases) {
    AppFixture fixture;
    RecordingForms& forms = fixture.forms;
    forms.files.erase(forms.appFolder + "help.html");
    forms.otherKinds[forms.appFolder + "help.html"] = c.kind;
    fixture.Start();
    ASSERT_TRUE(fixture.window().ClickMenu("helpContentsItem"));
    EXPECT_TRUE(forms.helpShown.empty()) << c.said;
    ASSERT_EQ(forms.messages.size(), 1u) << c.said;
    EXPECT_EQ(forms.messages[0].text, "The help page " + forms.appFolder +
                                          "help.html could not be opened: " + c.said + ".");
  }
}

// Reads the shipped help page from the test data. Each topic only has to appear somewhere as plain
// text, including "--chart".
TEST(ShippedHelp, CoversEveryScreenAndAction) {
  const std::string help = testing::ReadDataFile("help.html");
  for (const char* topic : {"Change Dates", "Plot Bio-Rhythms", "Bio-Rhythms Information",
                            "Triple Search", "Stop Search", "Print", "Small Change", "Large Change",
                            "Recent", "Exit", "About", "F1", "--chart"}) {
    EXPECT_NE(help.find(topic), std::string::npos) << topic;
  }
}

// The chart's keys, its menu and the mouse wheel, with the items and figures the program has.
TEST(ShippedHelp, CoversTheChartsKeysMenuAndWheel) {
  // This is the same substring check; "Menu</b> key" matches the markup, so the page must close
  // its bold right before " key".
  const std::string help = testing::ReadDataFile("help.html");
  for (const char* topic :
       {"Page Up", "Page Down", "Home", "End", "Alt+S", "Alt+P", "Alt+O", "Menu</b> key",
        "Shift+F10", "right-click", "Copy Chart", "Save Chart As…",
        "Add Critical Days to Calendar…", "PNG, SVG or PDF", "mouse wheel",
        "three days on the Small Change bar", "150 days on the Large Change bar"}) {
    EXPECT_NE(help.find(topic), std::string::npos) << topic;
  }
}

}  // namespace
}  // namespace vel
