// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the platform interface's plain types and Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "platform/forms.h"

namespace vel {

QColor ToQColor(Rgb colour);
Rgb ToRgb(const QColor& colour);
// The font asked for by name as the program gives it; fontconfig picks the face.
QFont ToQFont(const FontSpec& font);
QString ToQString(const std::string& text);  // texts are UTF-8
std::string ToStdString(const QString& text);

}  // namespace vel
