// SPDX-License-Identifier: GPL-3.0-or-later
// The formats a picture of the plot screen is written in, picked by the file name's extension.
#pragma once

#include <optional>
#include <string>

#include "base/text_mark.h"

namespace vel {

enum class PictureFormat { Png, Svg, Pdf };

// The format of a file name ending in .png, .svg or .pdf (case ignored); nothing for any other.
std::optional<PictureFormat> PictureFormatOf(const std::string& path);

// What a file name for a picture must end in, for messages (shown with TranslateMarked).
inline constexpr const char* kPictureEndings = VEL_TEXT("Files", ".png, .svg or .pdf");

}  // namespace vel
