// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the last four birth dates made current, shown as numbered items near the
// bottom of the View menu, most recent first.
#pragma once

#include <string>

#include "app/app.h"
#include "platform/translator.h"

namespace vel {

// Puts newDateText (the date text of the current birth date) with the current birth date parts at
// the top of the list: an entry with the same text moves up, a new one is inserted and, in a
// full list, the oldest is dropped. Rewrites the items' captions (the window's caption is the
// caller's, which made the date current).
void UpdateRecentDates(const RecentMenu& menu, const Translator& texts, AppState& s,
                       const std::string& newDateText);

// The first half of a pick from the View menu (RecentPick names the entry): the entry's date
// becomes the birth date, and the start date moves up to it when it would lie before it. The
// Change Dates screen's OK action then finishes the pick without the screen being shown.
void TakeRecentPick(AppState& s);

}  // namespace vel
