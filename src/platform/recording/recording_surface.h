// SPDX-License-Identifier: GPL-3.0-or-later
// The recording surface: keeps the drawing state and writes every drawing call as one line of
// text, such as "FillRect 37 49 467 327 c15" (colours as palette indices where they are one).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/forms.h"

namespace vel {

// Numbers as the log writes them: the shortest text that gives them back to 4 decimals.
std::string FormatNumber(double value);
std::string FormatColour(Rgb colour);

class RecordingSurface : public Surface {
 public:
  RecordingSurface();

  std::vector<std::string> log;
  // Width of a text in virtual units; by default 8 units a character at any size.
  std::function<double(const std::string&, const FontSpec&)> textWidth;

  // Repaint requests wait, as a toolkit's posted events do, until the platform delivers them.
  bool RepaintPending() const { return repaintPending_; }
  int RepaintsRun() const { return repaintsRun_; }
  // Runs the repaint handler if a request is pending; gives whether it ran.
  bool DeliverRepaint();
  // The drawing area changed size (toolbar or menu bar shown or hidden).
  void Resized();

  void SetCurrentPosition(double x, double y) override;
  double CurrentX() const override { return x_; }
  double CurrentY() const override { return y_; }
  void SetForeColor(Rgb colour) override { fore_ = colour; }
  Rgb ForeColor() const override { return fore_; }
  void SetBackColor(Rgb colour) override;
  Rgb BackColor() const override { return back_; }
  void SetLineWidth(int width) override { lineWidth_ = width; }
  int LineWidth() const override { return lineWidth_; }
  void SetLineStyle(LineStyle style) override { lineStyle_ = style; }
  LineStyle GetLineStyle() const { return lineStyle_; }
  void SetDrawingFont(const FontSpec& font) override { font_ = font; }
  FontSpec DrawingFont() const override { return font_; }

  void DrawLine(double x1, double y1, double x2, double y2, Rgb colour) override;
  void DrawLineTo(double x, double y, Rgb colour) override;
  void DrawRect(double x1, double y1, double x2, double y2, Rgb colour) override;
  void FillRect(double x1, double y1, double x2, double y2, Rgb colour) override;
  void PlotPoint(double x, double y, Rgb colour) override;
  void PrintText(const std::string& text) override;
  double TextWidth(const std::string& text) const override;
  void ClearSurface() override;

  void SetPersistentImage(bool on) override;
  bool PersistentImage() const override { return persistent_; }
  void RequestRepaint() override;
  // Kept, not logged: it says in words what the logged drawing shows.
  void SetAccessibleText(const std::string& text) override { accessibleText_ = text; }
  std::string AccessibleText() const override { return accessibleText_; }

 private:
  std::string LineSuffix(Rgb colour) const;

  double x_ = 0, y_ = 0;
  Rgb fore_{0, 0, 0}, back_{255, 255, 255};
  int lineWidth_ = 1;
  LineStyle lineStyle_ = LineStyle::Solid;
  FontSpec font_;
  bool persistent_ = false;
  std::string accessibleText_;
  bool repaintPending_ = false;
  int repaintsRun_ = 0;
};

}  // namespace vel
