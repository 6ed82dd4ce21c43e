// SPDX-License-Identifier: GPL-3.0-or-later
// How the command line's options are taken, the same for every option: a flag (--chart) is
// given once; an option with a value takes it after "=" (--birth=1990-01-05) or as the next
// argument (--birth 1990-01-05), and is given once too. The next argument is never taken as a
// value when it is an option's name, so "--calendar --birth" says that --calendar needs a value
// instead of writing a file named "--birth".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "platform/translator.h"

namespace vel {

// Whether an argument is an option's name rather than a value: it starts with "--", or with
// "-" and a letter (-h, Qt's -platform). A lone "-" (standard output) and "-5" are values; a
// value that starts otherwise like an option is given after "=" (--image=--chart.png).
bool IsOptionName(const std::string& arg);

// The value of args[i] when it is name=VALUE, or of the next argument when it is name alone
// (moving i past it); nothing for any other argument. The error says that name needs a value.
// The one reading of "--name value" and "--name=value" for every option, also before the
// command line is parsed (whether a picture is asked for).
std::optional<Result<std::string>> OptionValue(const std::vector<std::string>& args, std::size_t& i,
                                               const std::string& name, const Translator& texts);

// Whether args[i] is name or name=VALUE, its value taken into slot (moving i past a value given
// as the next argument). The error says what was wrong (no value, the option given twice).
Result<bool> TakeValueOption(const std::vector<std::string>& args, std::size_t& i,
                             const std::string& name, std::optional<std::string>& slot,
                             const Translator& texts);

// Whether arg is name (or alias, when given), and then sets flag. The error says that the flag
// was given before.
Result<bool> TakeFlagOption(const std::string& arg, const std::string& name, bool& flag,
                            const Translator& texts, const std::string& alias = {});

}  // namespace vel
