// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_format.h"

#include <algorithm>
#include <cctype>

namespace vel {

std::optional<PictureFormat> PictureFormatOf(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  const std::size_t slash = path.find_last_of('/');
  std::string extension;
  // A dot counts only after the last '/', so "dir.v2/plot" has no extension, and "plot." gives an
  // empty one; a bare ".PNG" still yields Png.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    extension = path.substr(dot + 1);
  }
  // Each char goes through unsigned char because std::tolower is undefined for negative values
  // other than EOF.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  if (extension == "png") return PictureFormat::Png;
  if (extension == "svg") return PictureFormat::Svg;
  if (extension == "pdf") return PictureFormat::Pdf;
  return std::nullopt;
}

}  // namespace vel
