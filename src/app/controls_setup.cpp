// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls_setup.h"

#include <string>

#include "app/chart_colours_choice.h"
#include "app/screen_switch.h"
#include "app/tool_tips.h"

namespace vel {
namespace {

constexpr double kToolbarHeightTwips = 735;
constexpr double kToolButtonSizeTwips = 495;
constexpr double kToolButtonTopTwips = 120;
constexpr int kToolButtons = 4;
constexpr std::array<double, kToolButtons> kToolButtonLeftTwips = {120, 600, 1080, 2040};
constexpr std::array<const char*, kToolButtons> kToolButtonPictures = {"calendar", "chart", "info",
                                                                       "help"};

const FontSpec kInstructButtonFont{"Arial", 9, true, false};
// The base font of the window the buttons' captions were sized for: on an 800 x 600 screen.
constexpr double kDesignBaseFontSize = 13.5;

// The window's base font, which the surface draws in unless a screen says otherwise.
FontSpec WindowFont(const App& app) {
  return FontSpec{"Arial", app.state.BaseFontSize, false, false};
}

void CreateMenus(App& app) {
  Window& w = app.window;
  Controls& c = app.c;
  c.mnuView = &w.CreateMenuItem("mnuView", -1, "", "&View", "");
  c.mnuViewChange = &w.CreateMenuItem("mnuViewChange", -1, "mnuView", "&Change Dates", "");
  c.mnuViewPlot = &w.CreateMenuItem("mnuViewPlot", -1, "mnuView", "&Plot Bio-Rhythms", "");
  c.mnuViewBio = &w.CreateMenuItem("mnuViewBio", -1, "mnuView", "&Bio-Rhythms Information", "");
  c.mnuViewColours = &w.CreateSubmenu("mnuViewColours", "mnuView", "Chart C&olours");
  const std::array<const char*, 3> colourCaptions = {"&Standard", "Colour-&blind Safe", "&Dark"};
  for (std::size_t i = 0; i < colourCaptions.size(); ++i) {
    c.mnuViewColour[i] = &w.CreateMenuItem("mnuViewColour", static_cast<int>(i), "mnuViewColours",
                                           colourCaptions[i], "");
  }
  c.mnuFileBar3 = &w.CreateMenuItem("mnuFileBar3", -1, "mnuView", "-", "");
  for (int i = 0; i < kRecentEntries; ++i) {
    c.mnuFileRecent[static_cast<std::size_t>(i)] =
        &w.CreateMenuItem("mnuFileRecent", i, "mnuView", "", "");
  }
  c.mnuViewBar = &w.CreateMenuItem("mnuViewBar", -1, "mnuView", "-", "");
  c.mnuViewExit = &w.CreateMenuItem("mnuViewExit", -1, "mnuView", "E&xit", "");
  c.mnuHelp = &w.CreateMenuItem("mnuHelp", -1, "", "&Help", "");
  c.mnuHelpContents = &w.CreateMenuItem("mnuHelpContents", -1, "mnuHelp", "&Contents", "F1");
  c.mnuHelpBar = &w.CreateMenuItem("mnuHelpBar", -1, "mnuHelp", "-", "");
  c.mnuHelpAbout = &w.CreateMenuItem("mnuHelpAbout", -1, "mnuHelp", "&About Vellanor", "");

  // The separator and the recent items stay hidden until an entry exists.
  c.mnuFileBar3->SetShown(false);
  for (MenuItem* item : c.mnuFileRecent) item->SetShown(false);

  c.mnuViewChange->onClick = [&app] { SwitchScreen(app, Screen::ChangeDates); };
  c.mnuViewPlot->onClick = [&app] { SwitchScreen(app, Screen::Plot); };
  c.mnuViewBio->onClick = [&app] { SwitchScreen(app, Screen::Information); };
  c.mnuViewExit->onClick = [&app] { ExitProgram(app); };
  InstallChartColoursMenu(app);
  for (int i = 0; i < kRecentEntries; ++i) {
    c.mnuFileRecent[static_cast<std::size_t>(i)]->onClick = [&app, i] {
      app.state.RecentPick = static_cast<std::int16_t>(i);
      app.c.mnuViewChange->onClick();
    };
  }
  c.mnuHelpContents->onClick = [&app] {
    if (app.hooks.helpContents) app.hooks.helpContents();
  };
  c.mnuHelpAbout->onClick = [&app] {
    if (app.hooks.about) app.hooks.about();
  };
}

void CreateToolbar(App& app) {
  Controls& c = app.c;
  c.Toolbar = &app.window.GetToolbar();
  c.Toolbar->SetHeightTwips(kToolbarHeightTwips);
  for (int i = 0; i < kToolButtons; ++i) {
    const auto index = static_cast<std::size_t>(i);
    c.cmdTool[index] =
        &app.window.CreateToolButton(i,
                                     Place{kToolButtonLeftTwips[index], kToolButtonTopTwips,
                                           kToolButtonSizeTwips, kToolButtonSizeTwips},
                                     kToolButtonPictures[index]);
    c.cmdTool[index]->SetSpokenName(ToolTipText(i));  // what its tip says
  }
  c.cmdTool[0]->onClick = [&app] { app.c.mnuViewChange->onClick(); };
  c.cmdTool[1]->onClick = [&app] { app.c.mnuViewPlot->onClick(); };
  c.cmdTool[2]->onClick = [&app] { app.c.mnuViewBio->onClick(); };
  c.cmdTool[3]->onClick = [&app] { app.c.mnuHelpContents->onClick(); };
}

void CreateScreenControls(App& app) {
  Window& w = app.window;
  Controls& c = app.c;
  c.lblTip = &w.CreateLabel("lblTip", -1);
  c.Timer1 = &w.CreateTimer("Timer1");
  c.instruct = &w.CreateTextBox("instruct");
  c.instruct_done = &w.CreateButton("instruct_done", -1);
  c.instruct_print = &w.CreateButton("instruct_print", -1);
  for (int i = 0; i < 6; ++i) c.nlabel[static_cast<std::size_t>(i)] = &w.CreateLabel("nlabel", i);
  c.nscroll = &w.CreateScrollBar("nscroll");
  c.new_done = &w.CreateButton("new_done", -1);
  c.cdate_ok = &w.CreateButton("cdate_ok", -1);
  for (int i = 0; i < 5; ++i) c.plabel[static_cast<std::size_t>(i)] = &w.CreateLabel("plabel", i);
  c.search = &w.CreateButton("search", -1);
  c.search_stop = &w.CreateButton("search_stop", -1);
  c.day_scroll = &w.CreateScrollBar("day_scroll");
  c.year_scroll = &w.CreateScrollBar("year_scroll");
  // OK before Print: Tab moves through the controls in the order they were made.
  for (int i = 1; i >= 0; --i) {
    c.plot_done[static_cast<std::size_t>(i)] = &w.CreateButton("plot_done", i);
  }
}

// The designed look of the controls: captions, fonts, colours, the timer and the bars.
void DesignControls(App& app) {
  Controls& c = app.c;
  c.lblTip->SetAutoSize(true);
  c.lblTip->SetBorder(true);
  c.lblTip->SetBackColor(Rgb{255, 255, 192});
  c.lblTip->SetForeColor(Rgb{0, 0, 0});
  c.lblTip->SetCaptionFont(FontSpec{"MS Sans Serif", 9.75, false, false});
  c.Timer1->SetEnabled(false);
  c.Timer1->SetInterval(1000);
  c.instruct->SetSpokenName("Bio-Rhythms Information");
  c.instruct->SetBackColor(Rgb{255, 255, 255});
  c.instruct->SetForeColor(Rgb{0, 0, 0});
  c.instruct_done->SetCaption("&OK");
  c.instruct_print->SetCaption("&Print");
  c.new_done->SetCaption("&OK");
  c.cdate_ok->SetCaption("&OK");
  c.search->SetCaption("Triple &Search");
  c.search_stop->SetCaption("&Stop Search");
  c.plot_done[0]->SetCaption("&Print");
  c.plot_done[1]->SetCaption("&OK");
  c.day_scroll->SetMin(-1);
  c.day_scroll->SetMax(52);
  c.day_scroll->SetSmallChange(1);
  c.day_scroll->SetLargeChange(10);
  c.day_scroll->SetPosition(1);
  c.year_scroll->SetMin(0);
  c.year_scroll->SetMax(32767);
  c.year_scroll->SetSmallChange(50);
  c.year_scroll->SetLargeChange(365);
}

}  // namespace

void CreateControls(App& app) {
  CreateMenus(app);
  CreateToolbar(app);
  CreateScreenControls(app);
  DesignControls(app);
  app.window.onClose = [&app] { app.c.mnuViewExit->onClick(); };
  app.surface.onRepaint = [&app] { Repaint(app); };
}

void LayOutControls(App& app) {
  Controls& c = app.c;
  const FontSpec baseFont = WindowFont(app);

  // The buttons' captions grow and shrink with the window as the base font does, so that on
  // every screen a caption keeps the share of its button it was given on the one it was made for.
  const auto withWindow = [&app](FontSpec font) {
    font.points *= app.state.BaseFontSize / kDesignBaseFontSize;
    return font;
  };
  c.instruct_done->SetCaptionFont(withWindow(kInstructButtonFont));
  c.instruct_print->SetCaptionFont(withWindow(kInstructButtonFont));
  for (Control* button :
       {c.new_done, c.cdate_ok, c.search, c.search_stop, c.plot_done[0], c.plot_done[1]}) {
    button->SetCaptionFont(withWindow(kButtonFont));
  }

  c.instruct->SetPlace(Place{88, 49, 464, 238});
  c.instruct->SetCaptionFont(baseFont);
  c.instruct_done->SetPlace(Place{248, 294, 64, 21});
  c.instruct_print->SetPlace(Place{336, 294, 64, 21});

  // The date labels take their places when their screen is entered (PlaceDateLabels).
  for (Control* label : c.nlabel) {
    label->SetBackColor(PaletteColor(Palette::DarkBlue));
    label->SetForeColor(PaletteColor(Palette::White));
    label->SetCaptionFont(baseFont);
  }
  c.nscroll->SetPlace(Place{264, 192.5, 104, 14});
  c.new_done->SetPlace(Place{288, 213.5, 64, 21});
  c.cdate_ok->SetPlace(Place{488, 196, 48, 21});

  const std::array<double, 5> readoutTop = {84, 98, 126, 154, 182};
  for (std::size_t i = 0; i < 5; ++i) {
    Control* label = c.plabel[i];
    label->SetPlace(Place{480, readoutTop[i], 144, 14});
    label->SetBackColor(PaletteColor(Palette::Black));
    label->SetForeColor(PaletteColor(Palette::White));
    label->SetCaptionFont(baseFont);
    label->SetCaption("");
  }
  c.search->SetPlace(Place{488, 210, 128, 21});
  c.search_stop->SetPlace(Place{488, 210, 128, 21});
  c.day_scroll->SetPlace(Place{528, 259, 96, 14});
  c.year_scroll->SetPlace(Place{528, 280, 96, 14});
  for (std::size_t i = 0; i < 2; ++i) {
    c.plot_done[i]->SetPlace(Place{558.0 - 74.0 * static_cast<double>(i), 312, 64, 21});
  }
}

void PlaceDateLabels(App& app) {
  // As wide as their widest text in the window's font, whatever the surface draws in now.
  Surface& surface = app.surface;
  const FontSpec drawing = surface.DrawingFont();
  surface.SetDrawingFont(WindowFont(app));
  const std::array<double, 3> left = {272, 304, 328};
  const std::array<double, 3> width = {surface.TextWidth("May"), surface.TextWidth("00"),
                                       surface.TextWidth("0000")};
  surface.SetDrawingFont(drawing);
  for (std::size_t i = 0; i < app.c.nlabel.size(); ++i) {
    app.c.nlabel[i]->SetPlace(Place{left[i % 3], i < 3 ? 126.0 : 154.0, width[i % 3], 14});
  }
}

}  // namespace vel
