// SPDX-License-Identifier: GPL-3.0-or-later
// The plot screen as a picture (vellanor --image): which screen is shown, and the writer that
// draws it into a PNG, SVG or PDF file through the same repaint as the window, on a window of
// its own that is never on a display.
#pragma once

#include <string>

#include "app/app.h"
#include "app/chart_scheme.h"
#include "calendar/julian.h"
#include "platform/picture_format.h"
#include "platform/picture_window.h"

namespace vel {

struct PictureRequest {
  CalendarDate birth;
  CalendarDate start;          // the window's first day as asked; moved back as on the screen
  JulianDayNumber marked = 0;  // the marked day, inside the window
  int width = 0, height = 0;   // of the plot screen, in pixels
  std::string path;
  PictureFormat format = PictureFormat::Png;
  ChartColours colours = ChartColours::Standard;
};

// The size of a picture when none is asked for.
inline constexpr int kPictureWidth = 1280, kPictureHeight = 700;

class PictureWriter {
 public:
  virtual ~PictureWriter() = default;
  // Writes the file whole or not at all; a failure says what went wrong.
  virtual Result<void> WritePicture(const PictureRequest& request) const = 0;
};

// Pictures drawn by the program itself, each on a picture window of its own.
class PlotPictureWriter : public PictureWriter {
 public:
  explicit PlotPictureWriter(const PictureWindows& windows) : windows_(windows) {}
  Result<void> WritePicture(const PictureRequest& request) const override;

 private:
  const PictureWindows& windows_;
};

}  // namespace vel
