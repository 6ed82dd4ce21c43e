// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_convert.h"

namespace vel {

QColor ToQColor(Rgb colour) {
  return QColor(colour.r, colour.g, colour.b);
}

Rgb ToRgb(const QColor& colour) {
  // Qt gives each channel in 0–255, so each cast keeps the value unchanged.
  return Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
             static_cast<std::uint8_t>(colour.blue())};
}

QFont ToQFont(const FontSpec& font) {
  QFont result(ToQString(font.name));
  // A size of zero or less becomes 10 points, since QFont ignores a point size that is not
  // positive.
  result.setPointSizeF(font.points > 0 ? font.points : 10.0);
  result.setBold(font.bold);
  result.setItalic(font.italic);
  return result;
}

QString ToQString(const std::string& text) {
  // Qt reads the bytes as UTF-8.
  return QString::fromStdString(text);
}

std::string ToStdString(const QString& text) {
  return text.toStdString();
}

}  // namespace vel
