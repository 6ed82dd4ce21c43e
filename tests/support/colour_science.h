// SPDX-License-Identifier: GPL-3.0-or-later
// Colour arithmetic for the tests of the chart's colours, written out from the published
// formulas so that no test leans on the program's own tables:
// - WCAG 2.2 relative luminance and contrast ratio (sRGB, linearised with the 0.04045 knee);
// - the colour vision deficiency simulation of Machado, Oliveira and Fernandes (2009), the
//   matrices for severity 1.0, applied to linear RGB and clipped to [0, 1];
// - CIE L*a*b* under D65 through CIE XYZ (the sRGB matrix of IEC 61966-2-1), and the CIE76
//   colour difference, the Euclidean distance in L*a*b*.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/forms.h"

namespace vel::testing {

using Matrix = std::array<std::array<double, 3>, 3>;
using Triple = std::array<double, 3>;

inline double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline Triple LinearRgb(Rgb colour) {
  return {Linear(colour.r), Linear(colour.g), Linear(colour.b)};
}

inline double RelativeLuminance(Rgb colour) {
  const Triple l = LinearRgb(colour);
  return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

inline double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline const Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                    {0.114503, 0.786281, 0.099216},
                                    {-0.003882, -0.048116, 1.051998}}};
inline const Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                      {0.280085, 0.672501, 0.047413},
                                      {-0.011820, 0.042940, 0.968881}}};
inline const Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                    {-0.078411, 0.930809, 0.147602},
                                    {0.004733, 0.691367, 0.303900}}};

inline Triple Apply(const Matrix& m, const Triple& v) {
  Triple out{};
  for (std::size_t i = 0; i < 3; ++i) {
    out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
  }
  return out;
}

// Linear RGB as a viewer with the deficiency sees it.
inline Triple Simulated(const Matrix& deficiency, Rgb colour) {
  Triple seen = Apply(deficiency, LinearRgb(colour));
  for (double& c : seen) c = std::clamp(c, 0.0, 1.0);
  return seen;
}

inline Triple LabOfLinear(const Triple& linear) {
  const Matrix toXyz = {{{0.4124564, 0.3575761, 0.1804375},
                         {0.2126729, 0.7151522, 0.0721750},
                         {0.0193339, 0.1191920, 0.9503041}}};
  const Triple xyz = Apply(toXyz, linear);
  const Triple white = {0.95047, 1.0, 1.08883};
  const auto f = [](double t) {
    constexpr double kEpsilon = 216.0 / 24389.0, kKappa = 24389.0 / 27.0;
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
  };
  const double fx = f(xyz[0] / white[0]), fy = f(xyz[1] / white[1]), fz = f(xyz[2] / white[2]);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

inline double DeltaE76(const Triple& a, const Triple& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

}  // namespace vel::testing
