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

namespace vel {

// Whether an argument is an option's name rather than a value: it starts with "--", or with
// "-" and a letter (-h, Qt's -platform). A lone "-" (standard output) and "-5" are values; a
// value that starts otherwise like an option is given after "=" (--image=--chart.png).
bool IsOptionName(const std::string& arg);

// When args[i] is name or name=VALUE, takes the value into slot, moving i past a value given
// as the next argument, and gives true; error then says what was wrong (no value, the option
// given twice), empty when nothing was. Gives false for any other argument.
bool TakeValueOption(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
                     std::optional<std::string>& slot, std::string& error);

// When arg is name (or alias, when given), sets flag and gives true; error says when the flag
// was given before. Gives false for any other argument.
bool TakeFlagOption(const std::string& arg, const std::string& name, bool& flag, std::string& error,
                    const std::string& alias = {});

}  // namespace vel
