// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line_options.h"

#include <cctype>

namespace vel {
namespace {

// Both value options and flags use this, so a repeated option always gets the same translated
// sentence.
std::string GivenTwice(const std::string& name, const Translator& texts) {
  return Substitute(texts.Translate("CommandLine", "%1 is given twice"), {name});
}

}  // namespace

bool IsOptionName(const std::string& arg) {
  // Anything that starts with "--" is a name, even "--" alone. Otherwise "-" must be followed by a
  // letter, so "-" and "-5" stay values.
  if (arg.rfind("--", 0) == 0) return true;
  return arg.size() > 1 && arg[0] == '-' && std::isalpha(static_cast<unsigned char>(arg[1])) != 0;
}

std::optional<Result<std::string>> OptionValue(const std::vector<std::string>& args, std::size_t& i,
                                               const std::string& name, const Translator& texts) {
  const std::string& arg = args[i];
  if (arg == name) {
    // A value that is missing or is itself an option name fails here, and i is left unchanged. So
    // "--calendar --birth" reports --calendar instead of taking "--birth" as its value.
    if (i + 1 >= args.size() || IsOptionName(args[i + 1])) {
      return Result<std::string>(
          Failure(Substitute(texts.Translate("CommandLine", "%1 needs a value"), {name})));
    }
    return Result<std::string>(args[++i]);
  }
  // Matching name plus "=" keeps "--days" from claiming "--daysx". "--image=" yields an empty
  // value, and i does not move.
  if (arg.rfind(name + "=", 0) == 0) return Result<std::string>(arg.substr(name.size() + 1));
  return std::nullopt;
}

Result<bool> TakeValueOption(const std::vector<std::string>& args, std::size_t& i,
                             const std::string& name, std::optional<std::string>& slot,
                             const Translator& texts) {
  const std::optional<Result<std::string>> value = OptionValue(args, i, name, texts);
  if (!value) return false;
  if (!value->ok()) return Failure(value->error());
  // The value is read before the repeat check, so a second "--days" with no value reports the
  // missing value, not the repeat.
  if (slot.has_value()) return Failure(GivenTwice(name, texts));
  slot = value->value();
  return true;
}

Result<bool> TakeFlagOption(const std::string& arg, const std::string& name, bool& flag,
                            const Translator& texts, const std::string& alias) {
  if (arg != name && (alias.empty() || arg != alias)) return false;
  if (flag) return Failure(GivenTwice(name, texts));
  flag = true;
  return true;
}

}  // namespace vel
