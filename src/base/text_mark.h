// SPDX-License-Identifier: GPL-3.0-or-later
// VEL_TEXT marks the English text of a table's entry for the translators' catalogue under a
// context, without translating it: the layers below the platform keep their texts in English,
// and the part of the program that shows an entry translates it there (Translator::
// TranslateMarked, with the same context).
#pragma once

#define VEL_TEXT(context, text) text
