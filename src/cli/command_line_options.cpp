// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line_options.h"

#include <cctype>

namespace vel {
namespace {

std::string GivenTwice(const std::string& name) {
  return name + " is given twice";
}

}  // namespace

bool IsOptionName(const std::string& arg) {
  if (arg.rfind("--", 0) == 0) return true;
  return arg.size() > 1 && arg[0] == '-' && std::isalpha(static_cast<unsigned char>(arg[1])) != 0;
}

bool TakeValueOption(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
                     std::optional<std::string>& slot, std::string& error) {
  const std::string& arg = args[i];
  std::string value;
  if (arg == name) {
    if (i + 1 >= args.size() || IsOptionName(args[i + 1])) {
      error = name + " needs a value";
      return true;
    }
    value = args[++i];
  } else if (arg.rfind(name + "=", 0) == 0) {
    value = arg.substr(name.size() + 1);
  } else {
    return false;
  }
  if (slot.has_value()) {
    error = GivenTwice(name);
  } else {
    slot = value;
  }
  return true;
}

bool TakeFlagOption(const std::string& arg, const std::string& name, bool& flag, std::string& error,
                    const std::string& alias) {
  if (arg != name && (alias.empty() || arg != alias)) return false;
  if (flag) error = GivenTwice(name);
  flag = true;
  return true;
}

}  // namespace vel
