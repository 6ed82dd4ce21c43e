// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool_tips.h"

#include <array>

namespace vel {
namespace {

constexpr std::array<const char*, kToolButtonCount> kTipText = {
    VEL_TEXT("Toolbar", "Change Dates"), VEL_TEXT("Toolbar", "Plot Bio-Rhythms"),
    VEL_TEXT("Toolbar", "Bio-Rhythm Information"), VEL_TEXT("Toolbar", "Help!")};

bool IsToolButton(int button) {
  return button >= 0 && button < kToolButtonCount;
}

}  // namespace

const std::string& ToolTipText(int button) {
  static const std::array<std::string, kToolButtonCount> kEnglish = {kTipText[0], kTipText[1],
                                                                     kTipText[2], kTipText[3]};
  static const std::string kNone;
  return IsToolButton(button) ? kEnglish[static_cast<std::size_t>(button)] : kNone;
}

std::string ToolTipText(const Translator& texts, int button) {
  if (!IsToolButton(button)) return {};
  return texts.TranslateMarked("Toolbar", kTipText[static_cast<std::size_t>(button)]);
}

void ToolButtonPointerMove(App& app, int b) {
  AppState& s = app.state;
  // Only a button has a tip: any other number is no place the pointer can be over.
  if (!IsToolButton(b) || b == s.TipShown) return;
  app.c.toolTipLabel->SetShown(false);
  app.c.toolTipTimer->SetEnabled(true);
  s.TipPending = b;
}

void ToolbarOrSurfacePointerMove(App& app) {
  app.state.TipShown = -1;
  app.c.toolTipTimer->SetEnabled(false);
  app.c.toolTipLabel->SetShown(false);
}

void Timer1Tick(App& app) {
  AppState& s = app.state;
  Controls& c = app.c;
  // Nothing new to show; the timer stays enabled.
  if (s.TipPending == s.TipShown) return;
  c.toolTipTimer->SetEnabled(false);
  // A pending number that is no button (the state record is open to every part) shows nothing.
  if (!IsToolButton(s.TipPending)) return;
  s.TipShown = s.TipPending;
  const auto button = static_cast<std::size_t>(s.TipPending);
  c.toolTipLabel->SetCaption(ToolTipText(app.forms.Texts(), s.TipPending));
  // The button's left offset in twips as a share of the window's outer width: the tip
  // starts under the button's left edge, one unit below the toolbar.
  const double left = c.toolButtons[button]->GetPlaceTwips().left * kVirtualWidth /
                      app.window.PlacementTwips().width;
  const double top = c.Toolbar->Top() + c.Toolbar->HeightUnits() + 1;
  c.toolTipLabel->SetPlace(Place{left, top, 0, 0});
  c.toolTipLabel->SetShown(true);
}

void InstallToolTips(App& app) {
  Controls& c = app.c;
  for (int b = 0; b < 4; ++b) {
    c.toolButtons[static_cast<std::size_t>(b)]->onPointerMove = [&app, b] {
      ToolButtonPointerMove(app, b);
    };
  }
  c.Toolbar->onPointerMove = [&app] { ToolbarOrSurfacePointerMove(app); };
  app.surface.onPointerMove = [&app] { ToolbarOrSurfacePointerMove(app); };
  c.toolTipTimer->onTick = [&app] { Timer1Tick(app); };
}

}  // namespace vel
