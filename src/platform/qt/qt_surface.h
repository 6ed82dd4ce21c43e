// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's drawing surface: the client area below the menu bar and toolbar.
//
// Drawing goes at once into a QImage held at device pixels, through the 640 x 350 -> pixel
// mapping (x and y scaled separately); paintEvent only copies that image to the screen. A
// surface that was only cleared since it took its size (the main screen's) holds no pixels,
// only their colour: a window-sized image costs a start-up thousands of fresh pages.
// With the persistent image off, the program's repaint handler runs (posted, at most one
// pending) when the surface is first shown, changes size, moves to a screen of another
// pixel ratio, or is asked to; never for the copies that follow the program's own drawing.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "platform/forms.h"

namespace vel {

// A widget placed on the surface in virtual units; re-placed whenever the surface resizes.
class SurfacePlaced {
 public:
  virtual ~SurfacePlaced() = default;
  virtual void FitToSurface() = 0;
};

class QtSurface : public QWidget, public Surface {
 public:
  explicit QtSurface(QWidget* parent);

  void SetCurrentPosition(double x, double y) override;
  double CurrentX() const override { return currentX_; }
  double CurrentY() const override { return currentY_; }
  void SetForeColor(Rgb colour) override { foreColor_ = colour; }
  Rgb ForeColor() const override { return foreColor_; }
  void SetBackColor(Rgb colour) override { backColor_ = colour; }
  Rgb BackColor() const override { return backColor_; }
  void SetLineWidth(int width) override { lineWidth_ = width; }
  int LineWidth() const override { return lineWidth_; }
  void SetLineStyle(LineStyle style) override { lineStyle_ = style; }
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

  void SetPersistentImage(bool on) override { persistentImage_ = on; }
  bool PersistentImage() const override { return persistentImage_; }
  void RequestRepaint() override;
  // Given to screen readers as the surface's accessible description, announced on change.
  void SetAccessibleText(const std::string& text) override;
  std::string AccessibleText() const override { return accessibleText_; }

  // A font as the surface and its controls show it: a little smaller than the program's point
  // sizes (kTextFill), which were chosen for a window of the 4:3 shape; on a flatter window the
  // boxes, which grow with the height, would be too small for texts that grow with the width,
  // so there texts shrink in the ratio of the flatness: every text keeps to its box on every shape,
  // and the boxes and the chart keep their places on the surface. Taken from the whole client area,
  // which every working screen uses, so a text measures the same on the main screen as where it is
  // shown.
  QFont TextFont(const FontSpec& font) const;
  double TextFactor() const;

  // Logical pixels of a place in virtual units, for the controls laid over the surface.
  QRect ToWidgetRect(const Place& place) const;
  Place ToVirtualPlace(const QRect& rect) const;
  // Logical pixels per virtual unit vertically (the toolbar reports itself in these units).
  double LogicalPixelsPerUnitY() const;
  // What the surface shows, at device pixels.
  const QImage& Image() const { return Pixels(); }
  // Runs the program's repaint handler with every drawing call going onto painter, whose
  // device is size pixels at the screen's resolution, in place of the surface's image: a
  // picture of the screen (PNG, SVG, PDF) is drawn by the same code as the window. The image
  // and the window are left as they were.
  void RepaintOnto(QPainter& painter, QSize size);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // Gives the image the widget's device-pixel size and resolution, blank in the back colour,
  // when it differs from them; true if it did.
  bool MatchImageToWidget();
  // The image's pixels, made from the blank colour if the surface holds none yet.
  QImage& Pixels() const;
  // Fits the image to the widget before drawing or showing it; a new image of a surface
  // without the persistent image asks the program to draw it again.
  void OnGeometryOrScreenChange();
  void RunRepaintHandler();
  // Follows the window the surface is shown in to another screen (which may have another
  // pixel ratio or resolution). The window exists only once it is first shown.
  void WatchScreenOfWindow();
  void FitControls();

  double ScaleX() const { return CanvasSize().width() / kVirtualWidth; }
  double ScaleY() const { return CanvasSize().height() / kVirtualHeight; }
  // What the drawing calls draw on: the image, or the painter of RepaintOnto while it runs.
  QSize CanvasSize() const { return outside_ != nullptr ? outsideSize_ : imageSize_; }
  class CanvasPainter;
  QPointF ToDevice(double x, double y) const;
  // The device-pixel rectangle that covers both corner units completely.
  QRect CoveringRect(double x1, double y1, double x2, double y2) const;
  // The current line width in device pixels, and the pen that draws it.
  int LineWidthPixels() const;
  QPen LinePen(Rgb colour) const;
  // Draws a dotted line on the image as Qt draws it, from a strip drawn once per shape: the
  // marker and the zero line are dotted and drawn again on every marker step, and Qt strokes
  // each dot of a wide dotted pen as a shape of its own.
  void DrawDottedLine(QPainter& painter, QPointF from, QPointF to, const QPen& pen);
  // Schedules the blit of what changed: an area in device pixels with a margin around it, or
  // everything.
  void Drew(const QRectF& deviceArea, double deviceMargin);
  void Drew();
  // What a line of the current width may cover around its ideal line, in device pixels.
  double PenMargin() const;

  // Null while the surface is all blankColour_; otherwise what it shows.
  mutable QImage image_;
  QSize imageSize_;
  int dotsPerMeterX_ = 0, dotsPerMeterY_ = 0;
  QColor blankColour_;
  // The dotted lines drawn last, each with its place within a whole pixel (what a move by
  // whole pixels keeps), its pen and the picture of it.
  struct DottedStrip {
    QPointF from, to;  // within the strip's origin pixel
    int width;
    QRgb colour;
    QPoint offset;  // of the picture from the origin pixel
    QImage picture;
  };
  std::vector<DottedStrip> dottedStrips_;
  QPainter* outside_ = nullptr;
  QSize outsideSize_;
  double currentX_ = 0, currentY_ = 0;
  Rgb foreColor_{0, 0, 0};
  Rgb backColor_{255, 255, 255};
  int lineWidth_ = 1;
  LineStyle lineStyle_ = LineStyle::Solid;
  FontSpec font_;
  bool persistentImage_ = false;
  bool repaintPending_ = false;
  std::string accessibleText_;
  QPointer<QWindow> watchedWindow_;
};

}  // namespace vel
