// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt platform's own texts (its messages, captions and names) in the user's language, as the
// standard strings the platform interface hands on. lupdate collects QtText("Context", "text")
// calls as it does Qt's translate().
#pragma once

#include <QCoreApplication>
#include <string>

namespace vel {

inline std::string QtText(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace vel
