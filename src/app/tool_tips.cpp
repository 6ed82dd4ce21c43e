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

void ToolTips::PointerOverButton(int b) {
  // Only a button has a tip: any other number is no place the pointer can be over.
  if (!IsToolButton(b) || b == shown_) return;
  c_.toolTipLabel->SetShown(false);
  c_.toolTipTimer->SetEnabled(true);
  pending_ = b;
}

void ToolTips::PointerOffButtons() {
  shown_ = -1;
  c_.toolTipTimer->SetEnabled(false);
  c_.toolTipLabel->SetShown(false);
}

void ToolTips::Tick() {
  // Nothing new to show; the timer stays enabled.
  if (pending_ == shown_) return;
  c_.toolTipTimer->SetEnabled(false);
  shown_ = pending_;
  const auto button = static_cast<std::size_t>(pending_);
  c_.toolTipLabel->SetCaption(ToolTipText(texts_, pending_));
  // The button's left offset in twips as a share of the window's outer width: the tip
  // starts under the button's left edge, one unit below the toolbar.
  const double left =
      c_.toolButtons[button]->GetPlaceTwips().left * kVirtualWidth / window_.PlacementTwips().width;
  const double top = c_.Toolbar->Top() + c_.Toolbar->HeightUnits() + 1;
  c_.toolTipLabel->SetPlace(Place{left, top, 0, 0});
  c_.toolTipLabel->SetShown(true);
}

void ToolTips::Install(Surface& surface) {
  for (int b = 0; b < kToolButtonCount; ++b) {
    c_.toolButtons[static_cast<std::size_t>(b)]->onPointerMove = [this, b] {
      PointerOverButton(b);
    };
  }
  c_.Toolbar->onPointerMove = [this] { PointerOffButtons(); };
  surface.onPointerMove = [this] { PointerOffButtons(); };
  c_.toolTipTimer->onTick = [this] { Tick(); };
}

}  // namespace vel
