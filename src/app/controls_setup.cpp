// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controls_setup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/chart_colours_choice.h"
#include "app/controls.h"
#include "app/tool_tips.h"

namespace vel {
namespace {

// 735 twips leave the 495-twip buttons, set 120 from the top, a margin of 120 below as well: 120 +
// 495 + 120 = 735.
constexpr double kToolbarHeightTwips = 735;
constexpr double kToolButtonSizeTwips = 495;
constexpr double kToolButtonTopTwips = 120;
// The first three lefts step by 480 twips; the fourth, at 2040, skips one step (1080 + 480 =
// 1560), leaving a gap before Help.
constexpr std::array<double, kToolButtonCount> kToolButtonLeftTwips = {120, 600, 1080, 2040};
// Picture names in button order: index i here is toolButtons[i], which WireControls maps to Change
// Dates, Plot, Information and Help contents.
constexpr std::array<const char*, kToolButtonCount> kToolButtonPictures = {"calendar", "chart",
                                                                           "info", "help"};

// The base font of the window the buttons' captions were sized for: on an 800 x 600 screen.
constexpr double kDesignBaseFontSize = 13.5;

// The menus' captions; "&" comes before each one's access key, which a translation picks anew.
void CreateMenus(Window& w, const Translator& texts, Controls& c) {
  // Children name their parent by the name string given at its creation, so each parent is created
  // before its items; -1 is passed where an item is not one of a numbered set.
  c.viewMenu = &w.CreateMenuItem("viewMenu", -1, "", texts.Translate("Menu", "&View"), "");
  c.changeDatesItem = &w.CreateMenuItem("changeDatesItem", -1, "viewMenu",
                                        texts.Translate("Menu", "&Change Dates"), "");
  c.plotItem = &w.CreateMenuItem("plotItem", -1, "viewMenu",
                                 texts.Translate("Menu", "&Plot Bio-Rhythms"), "");
  c.informationItem = &w.CreateMenuItem("informationItem", -1, "viewMenu",
                                        texts.Translate("Menu", "&Bio-Rhythms Information"), "");
  c.chartColoursMenu =
      &w.CreateSubmenu("chartColoursMenu", "viewMenu", texts.Translate("Menu", "Chart C&olours"));
  const std::array<std::string, kAllChartColours.size()> colourCaptions = {
      texts.Translate("Menu", "&Standard"), texts.Translate("Menu", "Colour-&blind Safe"),
      texts.Translate("Menu", "&Dark")};
  for (std::size_t i = 0; i < colourCaptions.size(); ++i) {
    // Item i shares the name chartColourItem with index i and stands for kAllChartColours[i];
    // ChartColoursChoice and WireControls both rely on that order.
    c.chartColourItems[i] = &w.CreateMenuItem("chartColourItem", static_cast<int>(i),
                                              "chartColoursMenu", colourCaptions[i], "");
  }
  c.recentDates.separator = &w.CreateMenuItem("recentDatesSeparator", -1, "viewMenu", "-", "");
  // Recent items start with no caption; their captions are set once entries exist.
  for (int i = 0; i < kRecentEntries; ++i) {
    c.recentDates.items[static_cast<std::size_t>(i)] =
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
  c.recentDates.separator->SetShown(false);
  for (MenuItem* item : c.recentDates.items) item->SetShown(false);
}

void CreateToolbar(Window& w, const Translator& texts, Controls& c) {
  c.Toolbar = &w.GetToolbar();
  c.Toolbar->SetHeightTwips(kToolbarHeightTwips);
  for (int i = 0; i < kToolButtonCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    c.toolButtons[index] =
        &w.CreateToolButton(i,
                            Place{kToolButtonLeftTwips[index], kToolButtonTopTwips,
                                  kToolButtonSizeTwips, kToolButtonSizeTwips},
                            kToolButtonPictures[index]);
    c.toolButtons[index]->SetSpokenName(ToolTipText(texts, i));  // what its tip says
  }
}

void CreateToolTip(Window& w, Controls& c) {
  c.toolTipLabel = &w.CreateLabel("toolTipLabel", -1);
  c.toolTipTimer = &w.CreateTimer("toolTipTimer");
  c.toolTipLabel->SetAutoSize(true);
  c.toolTipLabel->SetBorder(true);
  c.toolTipLabel->SetBackColor(Rgb{255, 255, 192});
  c.toolTipLabel->SetForeColor(Rgb{0, 0, 0});
  c.toolTipLabel->SetCaptionFont(FontSpec{"MS Sans Serif", 9.75, false, false});
  // The timer is created stopped with a one-second interval; nothing here starts it.
  c.toolTipTimer->SetEnabled(false);
  c.toolTipTimer->SetInterval(1000);
}

}  // namespace

FontSpec WindowFont(double baseFontSize) {
  return FontSpec{"Arial", baseFontSize, false, false};
}

FontSpec WithWindow(FontSpec font, double baseFontSize) {
  // Scales by the ratio to the design base font: at 13.5 the size is unchanged, and at 27 an
  // 8.25-point caption becomes 16.5.
  font.points *= baseFontSize / kDesignBaseFontSize;
  return font;
}

Controls CreateControls(Window& window, const Translator& texts) {
  Controls c;
  CreateMenus(window, texts, c);
  CreateToolbar(window, texts, c);
  CreateToolTip(window, c);
  return c;
}

// Other entry points route through the menu items' handlers: the toolbar buttons, the recent items
// and the window's close event each call an item's onClick, so one handler per action decides what
// happens.
void App::WireControls() {
  c.changeDatesItem->onClick = [this] { SwitchScreen(Screen::ChangeDates); };
  c.plotItem->onClick = [this] { SwitchScreen(Screen::Plot); };
  c.informationItem->onClick = [this] { SwitchScreen(Screen::Information); };
  c.exitItem->onClick = [this] { ExitProgram(); };
  for (std::size_t i = 0; i < kAllChartColours.size(); ++i) {
    c.chartColourItems[i]->onClick = [this, colours = kAllChartColours[i]] {
      // ColoursChoice() is built afresh on each click from the current members; after the exit a
      // click changes nothing.
      if (!Ended()) ColoursChoice().Choose(colours);
    };
  }
  ColoursChoice().ShowItems();
  for (int i = 0; i < kRecentEntries; ++i) {
    c.recentDates.items[static_cast<std::size_t>(i)]->onClick = [this, i] {
      // RecentPick is set before the Change Dates handler runs, so SwitchScreen sees the pick and
      // runs it instead of a plain entry.
      state.RecentPick = i;
      c.changeDatesItem->onClick();
    };
  }
  c.helpContentsItem->onClick = [this] {
    if (hooks.helpContents) hooks.helpContents();
  };
  c.aboutItem->onClick = [this] {
    if (hooks.about) hooks.about();
  };
  // Each button calls the item's onClick as it stands at click time, not a copy taken now.
  c.toolButtons[0]->onClick = [this] { c.changeDatesItem->onClick(); };
  c.toolButtons[1]->onClick = [this] { c.plotItem->onClick(); };
  c.toolButtons[2]->onClick = [this] { c.informationItem->onClick(); };
  c.toolButtons[3]->onClick = [this] { c.helpContentsItem->onClick(); };
  // Closing the window takes the same path as View > Exit.
  window.onClose = [this] { c.exitItem->onClick(); };
  surface.onRepaint = [this] { Repaint(); };
}

}  // namespace vel
