// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recording/recording_surface.h"

#include <cmath>
#include <cstdio>

namespace vel {

// Prints to four decimals, then strips trailing zeros and a bare point: 2.5 gives "2.5000" and
// ends as "2.5", 3 gives "3". A small negative value such as -0.00001 prints "-0.0000", is cut to
// "-0" and is then written "0".
std::string FormatNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string result = text;
  while (result.back() == '0') result.pop_back();
  if (result.back() == '.') result.pop_back();
  if (result == "-0") result = "0";
  return result;
}

// A colour that PaletteOf finds in the palette is written as "c" and its index; any other colour
// as its three components, "rgb(r,g,b)".
std::string FormatColour(Rgb colour) {
  if (const std::optional<Palette> known = PaletteOf(colour)) {
    return "c" + std::to_string(static_cast<int>(*known));
  }
  return "rgb(" + std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
         std::to_string(colour.b) + ")";
}

// The default counts 8 units for each byte of the text, whatever the font, so "ab" is 16 wide; a
// test may replace textWidth.
RecordingSurface::RecordingSurface() {
  textWidth = [](const std::string& text, const FontSpec&) {
    return 8.0 * static_cast<double>(text.size());
  };
}

// A pending request is consumed even with a persistent image, but then the handler does not run
// and the call gives false, so RepaintsRun counts only handler runs.
bool RecordingSurface::DeliverRepaint() {
  if (!repaintPending_) return false;
  repaintPending_ = false;
  if (persistent_) return false;
  ++repaintsRun_;
  CallHandler(onRepaint);
  return true;
}

// A persistent image is cleared to the current back colour at once instead of waiting for a
// repaint; otherwise a request waits for DeliverRepaint.
void RecordingSurface::Resized() {
  if (persistent_) {
    log.push_back("ClearImage " + FormatColour(back_));
  } else {
    repaintPending_ = true;
  }
}

void RecordingSurface::SetCurrentPosition(double x, double y) {
  x_ = x;
  y_ = y;
}

// Logged because the back colour also fills the ClearSurface and Resized lines; the fore colour
// appears only in PrintText lines.
void RecordingSurface::SetBackColor(Rgb colour) {
  back_ = colour;
  log.push_back("BackColor " + FormatColour(colour));
}

// The tail of a line entry: colour, width after "w", and a style word for every style but solid,
// as in " c0 w2 dashed".
std::string RecordingSurface::LineSuffix(Rgb colour) const {
  const char* style = "";
  switch (lineStyle_) {
    case LineStyle::Solid:
      break;
    case LineStyle::Dotted:
      style = " dotted";
      break;
    case LineStyle::Dashed:
      style = " dashed";
      break;
    case LineStyle::DashDot:
      style = " dash-dot";
      break;
  }
  return " " + FormatColour(colour) + " w" + std::to_string(lineWidth_) + style;
}

// Each drawing call leaves the current position at its last point, where a following PrintText or
// DrawLineTo starts.
void RecordingSurface::DrawLine(double x1, double y1, double x2, double y2, Rgb colour) {
  log.push_back("DrawLine " + FormatNumber(x1) + " " + FormatNumber(y1) + " " + FormatNumber(x2) +
                " " + FormatNumber(y2) + LineSuffix(colour));
  x_ = x2;
  y_ = y2;
}

void RecordingSurface::DrawLineTo(double x, double y, Rgb colour) {
  log.push_back("DrawLineTo " + FormatNumber(x) + " " + FormatNumber(y) + LineSuffix(colour));
  x_ = x;
  y_ = y;
}

void RecordingSurface::DrawRect(double x1, double y1, double x2, double y2, Rgb colour) {
  log.push_back("DrawRect " + FormatNumber(x1) + " " + FormatNumber(y1) + " " + FormatNumber(x2) +
                " " + FormatNumber(y2) + LineSuffix(colour));
  x_ = x2;
  y_ = y2;
}

void RecordingSurface::FillRect(double x1, double y1, double x2, double y2, Rgb colour) {
  log.push_back("FillRect " + FormatNumber(x1) + " " + FormatNumber(y1) + " " + FormatNumber(x2) +
                " " + FormatNumber(y2) + " " + FormatColour(colour));
  x_ = x2;
  y_ = y2;
}

void RecordingSurface::PlotPoint(double x, double y, Rgb colour) {
  log.push_back("PlotPoint " + FormatNumber(x) + " " + FormatNumber(y) + " " +
                FormatColour(colour));
  x_ = x;
  y_ = y;
}

// The text is logged at the current position with the fore colour and the font's bold flag and
// size; the position then moves right by its width, so two calls in a row sit side by side.
void RecordingSurface::PrintText(const std::string& text) {
  log.push_back("PrintText " + FormatNumber(x_) + " " + FormatNumber(y_) + " " +
                FormatColour(fore_) + " \"" + text + "\"" + (font_.bold ? " bold" : "") + " " +
                FormatNumber(font_.points));
  x_ += TextWidth(text);
}

double RecordingSurface::TextWidth(const std::string& text) const {
  return textWidth(text, font_);
}

// Only the back colour is logged; the current position stays as it was.
void RecordingSurface::ClearSurface() {
  log.push_back("ClearSurface " + FormatColour(back_));
}

void RecordingSurface::SetPersistentImage(bool on) {
  persistent_ = on;
}

// With a persistent image the request is dropped, and nothing is left pending.
void RecordingSurface::RequestRepaint() {
  if (!persistent_) repaintPending_ = true;
}

}  // namespace vel
