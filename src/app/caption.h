// SPDX-License-Identifier: GPL-3.0-or-later
// The window caption and the captions of the recent-date menu items.
#pragma once

#include <string>

#include "app/state.h"
#include "platform/forms.h"
#include "platform/translator.h"

namespace vel {

// "Vellanor, Dates:  May 12, 1990 (Birth), March 3, 2024 (Start)", in the user's language.
void UpdateCaption(Window& window, const Translator& texts, const AppState& dates);
// "&1 May 12, 1990": the 1-based position is the item's access key.
std::string RecentCaption(int n, const std::string& text);
// The caption of recent-date item entry (0..3): its date in the user's language, whatever the
// English text the settings file keeps for it.
std::string RecentItemCaption(const Translator& texts, const AppState& state, int entry);

}  // namespace vel
