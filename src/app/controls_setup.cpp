// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls_setup.h"

#include <algorithm>
#include <string>
#include <vector>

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

// The base font of the window the buttons' captions were sized for: on an 800 x 600 screen.
constexpr double kDesignBaseFontSize = 13.5;

// The menus' captions; "&" comes before each one's access key, which a translation picks anew.
void CreateMenus(App& app) {
  Window& w = app.window;
  Controls& c = app.c;
  const Translator& texts = app.forms.Texts();
  c.viewMenu = &w.CreateMenuItem("viewMenu", -1, "", texts.Translate("Menu", "&View"), "");
  c.changeDatesItem = &w.CreateMenuItem("changeDatesItem", -1, "viewMenu",
                                        texts.Translate("Menu", "&Change Dates"), "");
  c.plotItem = &w.CreateMenuItem("plotItem", -1, "viewMenu",
                                 texts.Translate("Menu", "&Plot Bio-Rhythms"), "");
  c.informationItem = &w.CreateMenuItem("informationItem", -1, "viewMenu",
                                        texts.Translate("Menu", "&Bio-Rhythms Information"), "");
  c.chartColoursMenu =
      &w.CreateSubmenu("chartColoursMenu", "viewMenu", texts.Translate("Menu", "Chart C&olours"));
  const std::array<std::string, 3> colourCaptions = {texts.Translate("Menu", "&Standard"),
                                                     texts.Translate("Menu", "Colour-&blind Safe"),
                                                     texts.Translate("Menu", "&Dark")};
  for (std::size_t i = 0; i < colourCaptions.size(); ++i) {
    c.chartColourItems[i] = &w.CreateMenuItem("chartColourItem", static_cast<int>(i),
                                              "chartColoursMenu", colourCaptions[i], "");
  }
  c.recentDatesSeparator = &w.CreateMenuItem("recentDatesSeparator", -1, "viewMenu", "-", "");
  for (int i = 0; i < kRecentEntries; ++i) {
    c.recentDateItems[static_cast<std::size_t>(i)] =
        &w.CreateMenuItem("recentDateItem", i, "viewMenu", "", "");
  }
  c.exitSeparator = &w.CreateMenuItem("exitSeparator", -1, "viewMenu", "-", "");
  c.exitItem = &w.CreateMenuItem("exitItem", -1, "viewMenu", texts.Translate("Menu", "E&xit"), "");
  c.helpMenu = &w.CreateMenuItem("helpMenu", -1, "", texts.Translate("Menu", "&Help"), "");
  c.helpContentsItem = &w.CreateMenuItem("helpContentsItem", -1, "helpMenu",
                                         texts.Translate("Menu", "&Contents"), "F1");
  c.helpSeparator = &w.CreateMenuItem("helpSeparator", -1, "helpMenu", "-", "");
  c.aboutItem = &w.CreateMenuItem("aboutItem", -1, "helpMenu",
                                  texts.Translate("Menu", "&About Vellanor"), "");

  // The separator and the recent items stay hidden until an entry exists.
  c.recentDatesSeparator->SetShown(false);
  for (MenuItem* item : c.recentDateItems) item->SetShown(false);

  c.changeDatesItem->onClick = [&app] { SwitchScreen(app, Screen::ChangeDates); };
  c.plotItem->onClick = [&app] { SwitchScreen(app, Screen::Plot); };
  c.informationItem->onClick = [&app] { SwitchScreen(app, Screen::Information); };
  c.exitItem->onClick = [&app] { ExitProgram(app); };
  InstallChartColoursMenu(app);
  for (int i = 0; i < kRecentEntries; ++i) {
    c.recentDateItems[static_cast<std::size_t>(i)]->onClick = [&app, i] {
      app.state.RecentPick = i;
      app.c.changeDatesItem->onClick();
    };
  }
  c.helpContentsItem->onClick = [&app] {
    if (app.hooks.helpContents) app.hooks.helpContents();
  };
  c.aboutItem->onClick = [&app] {
    if (app.hooks.about) app.hooks.about();
  };
}

void CreateToolbar(App& app) {
  Controls& c = app.c;
  c.Toolbar = &app.window.GetToolbar();
  c.Toolbar->SetHeightTwips(kToolbarHeightTwips);
  for (int i = 0; i < kToolButtons; ++i) {
    const auto index = static_cast<std::size_t>(i);
    c.toolButtons[index] =
        &app.window.CreateToolButton(i,
                                     Place{kToolButtonLeftTwips[index], kToolButtonTopTwips,
                                           kToolButtonSizeTwips, kToolButtonSizeTwips},
                                     kToolButtonPictures[index]);
    c.toolButtons[index]->SetSpokenName(ToolTipText(app.forms.Texts(), i));  // what its tip says
  }
  c.toolButtons[0]->onClick = [&app] { app.c.changeDatesItem->onClick(); };
  c.toolButtons[1]->onClick = [&app] { app.c.plotItem->onClick(); };
  c.toolButtons[2]->onClick = [&app] { app.c.informationItem->onClick(); };
  c.toolButtons[3]->onClick = [&app] { app.c.helpContentsItem->onClick(); };
}

void CreateToolTip(App& app) {
  Controls& c = app.c;
  c.toolTipLabel = &app.window.CreateLabel("toolTipLabel", -1);
  c.toolTipTimer = &app.window.CreateTimer("toolTipTimer");
  c.toolTipLabel->SetAutoSize(true);
  c.toolTipLabel->SetBorder(true);
  c.toolTipLabel->SetBackColor(Rgb{255, 255, 192});
  c.toolTipLabel->SetForeColor(Rgb{0, 0, 0});
  c.toolTipLabel->SetCaptionFont(FontSpec{"MS Sans Serif", 9.75, false, false});
  c.toolTipTimer->SetEnabled(false);
  c.toolTipTimer->SetInterval(1000);
}

}  // namespace

FontSpec WindowFont(double baseFontSize) {
  return FontSpec{"Arial", baseFontSize, false, false};
}

FontSpec WithWindow(FontSpec font, double baseFontSize) {
  font.points *= baseFontSize / kDesignBaseFontSize;
  return font;
}

void CreateControls(App& app) {
  CreateMenus(app);
  CreateToolbar(app);
  CreateToolTip(app);
  app.window.onClose = [&app] { app.c.exitItem->onClick(); };
  app.surface.onRepaint = [&app] { Repaint(app); };
}

void LayOutControls(App& app) {
  app.ForEachScreen([](ScreenPart& screen) { screen.LayOut(); });
}

}  // namespace vel
