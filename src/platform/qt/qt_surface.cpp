// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_surface.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_units.h"

namespace vel {

// A painter on what the drawing calls draw on: its own on the image, or the outside painter
// of RepaintOnto, whose state it keeps for the next call.
class QtSurface::CanvasPainter {
 public:
  explicit CanvasPainter(QtSurface& surface) : outside_(surface.outside_) {
    if (outside_ != nullptr) {
      outside_->save();
    } else {
      own_.emplace(&surface.Pixels());
    }
  }
  ~CanvasPainter() {
    if (outside_ != nullptr) outside_->restore();
  }
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;
  QPainter& operator*() { return outside_ != nullptr ? *outside_ : *own_; }
  QPainter* operator->() { return &**this; }

 private:
  QPainter* outside_;
  std::optional<QPainter> own_;
};

QtSurface::QtSurface(QWidget* parent) : QWidget(parent) {
  setObjectName("surface");
  setAccessibleName(QCoreApplication::translate("Window", "Screen"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  MatchImageToWidget();
}

void QtSurface::SetCurrentPosition(double x, double y) {
  currentX_ = x;
  currentY_ = y;
}

QPointF QtSurface::ToDevice(double x, double y) const {
  return QPointF(x * ScaleX(), y * ScaleY());
}

QRect QtSurface::CoveringRect(double x1, double y1, double x2, double y2) const {
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double top = std::min(y1, y2), bottom = std::max(y1, y2);
  const int pxLeft = static_cast<int>(std::floor(left * ScaleX()));
  const int pxTop = static_cast<int>(std::floor(top * ScaleY()));
  const int pxRight = std::max(pxLeft, static_cast<int>(std::ceil((right + 1) * ScaleX())) - 1);
  const int pxBottom = std::max(pxTop, static_cast<int>(std::ceil((bottom + 1) * ScaleY())) - 1);
  return QRect(QPoint(pxLeft, pxTop), QPoint(pxRight, pxBottom));
}

int QtSurface::LineWidthPixels() const {
  // A width counts in units; a unit is at least one device pixel.
  const double unit = std::min(ScaleX(), ScaleY());
  return std::max(1, static_cast<int>(std::lround(lineWidth_ * unit)));
}

QPen QtSurface::LinePen(Rgb colour) const {
  QPen pen(ToQColor(colour), LineWidthPixels());
  switch (lineStyle_) {
    case LineStyle::Solid:
      pen.setStyle(Qt::SolidLine);
      break;
    case LineStyle::Dotted:
      pen.setStyle(Qt::DotLine);
      break;
    case LineStyle::Dashed:
      pen.setStyle(Qt::DashLine);
      break;
    case LineStyle::DashDot:
      pen.setStyle(Qt::DashDotLine);
      break;
  }
  // A square cap would close a dash pattern's gaps by a pen's width.
  const bool dashes = lineStyle_ == LineStyle::Dashed || lineStyle_ == LineStyle::DashDot;
  pen.setCapStyle(dashes ? Qt::FlatCap : Qt::SquareCap);
  return pen;
}

void QtSurface::Drew(const QRectF& deviceArea, double deviceMargin) {
  if (outside_ != nullptr) return;
  // Only the area just drawn goes to the screen again: a marker step must not copy the
  // whole picture (nor wide margins around its long strips).
  const double ratio = devicePixelRatioF();
  const QRectF device =
      deviceArea.normalized().adjusted(-deviceMargin, -deviceMargin, deviceMargin, deviceMargin);
  update(QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio,
                device.height() / ratio)
             .toAlignedRect());
}

void QtSurface::Drew() {
  update();
}

double QtSurface::PenMargin() const {
  // Half the pen across, its square cap, and a pixel for antialiasing and rounding.
  return LineWidthPixels() / 2.0 + 1.0;
}

void QtSurface::DrawLine(double x1, double y1, double x2, double y2, Rgb colour) {
  OnGeometryOrScreenChange();
  {
    CanvasPainter canvas(*this);
    QPainter& painter = *canvas;
    const QPen pen = LinePen(colour);
    painter.setPen(pen);
    QPointF from = ToDevice(x1, y1), to = ToDevice(x2, y2);
    // A vertical or horizontal line sits on whole pixels, so that the same line drawn again
    // in another style covers the same pixels: the marker's erase paints its dotted line over
    // solid, and a dot rasterized a pixel aside would stay behind.
    const double middle = pen.width() % 2 == 1 ? 0.5 : 0.0;
    if (x1 == x2) from.rx() = to.rx() = std::floor(from.x()) + middle;
    if (y1 == y2) from.ry() = to.ry() = std::floor(from.y()) + middle;
    if (outside_ == nullptr && pen.style() == Qt::DotLine) {
      DrawDottedLine(painter, from, to, pen);
    } else {
      painter.drawLine(from, to);
    }
  }
  SetCurrentPosition(x2, y2);
  Drew(QRectF(ToDevice(x1, y1), ToDevice(x2, y2)), PenMargin());
}

void QtSurface::DrawDottedLine(QPainter& painter, QPointF from, QPointF to, const QPen& pen) {
  // Moved by whole pixels, a line covers the same pixels moved alike: the strip is drawn with
  // the line's place within its first pixel and put down at that pixel.
  const QPoint origin(static_cast<int>(std::floor(from.x())),
                      static_cast<int>(std::floor(from.y())));
  from -= origin;
  to -= origin;
  const QRgb colour = pen.color().rgba();
  auto strip = std::find_if(dottedStrips_.begin(), dottedStrips_.end(), [&](const DottedStrip& s) {
    return s.from == from && s.to == to && s.width == pen.width() && s.colour == colour;
  });
  if (strip == dottedStrips_.end()) {
    // The marker's line, its erase and the zero line: a few shapes a screen.
    if (dottedStrips_.size() >= 8) dottedStrips_.erase(dottedStrips_.begin());
    const int margin = pen.width() + 1;
    const QRect box =
        QRectF(from, to).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage picture(box.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter stripPainter(&picture);
    stripPainter.translate(-box.topLeft());
    stripPainter.setPen(pen);
    stripPainter.drawLine(from, to);
    stripPainter.end();
    dottedStrips_.push_back(DottedStrip{from, to, pen.width(), colour, box.topLeft(), picture});
    strip = dottedStrips_.end() - 1;
  }
  painter.drawImage(origin + strip->offset, strip->picture);
}

void QtSurface::DrawLineTo(double x, double y, Rgb colour) {
  DrawLine(currentX_, currentY_, x, y, colour);
}

void QtSurface::DrawRect(double x1, double y1, double x2, double y2, Rgb colour) {
  OnGeometryOrScreenChange();
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double top = std::min(y1, y2), bottom = std::max(y1, y2);
  // Every box is drawn over a fill of the same corners (the legend, the panel, the shadow boxes)
  // or around one (the plot's frame), and a fill covers its far corner's unit whole. The near
  // sides are centred on their lines; the far sides lie with their outer edge on the fill's, so
  // that no pixel of the fill shows outside the border: centred on x2 a width-1 side would leave
  // half a unit of it, and rounding may leave a pixel beside a width-2 one.
  const int pen = LineWidthPixels();
  const QRect cover = CoveringRect(left, top, right, bottom);
  const auto bandStart = [pen](double centre) {
    return static_cast<int>(std::lround(centre - pen / 2.0));
  };
  // How far past x2 and y2 the far sides' middles lie: half a unit at width 1, none at width 2.
  const double farLine = 1.0 - lineWidth_ / 2.0;
  const int leftStart = bandStart(left * ScaleX()), topStart = bandStart(top * ScaleY());
  const int rightStart = bandStart((right + farLine) * ScaleX());
  const int bottomStart = bandStart((bottom + farLine) * ScaleY());
  // A pixel more on a far side where rounding would leave one of the fill beside it.
  const int rightEnd = std::max(rightStart + pen - 1, cover.right());
  const int bottomEnd = std::max(bottomStart + pen - 1, cover.bottom());
  const QRect outer(QPoint(leftStart, topStart), QPoint(rightEnd, bottomEnd));
  {
    CanvasPainter canvas(*this);
    QPainter& painter = *canvas;
    const QColor ink = ToQColor(colour);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), pen), ink);
    painter.fillRect(QRect(QPoint(outer.left(), bottomStart), outer.bottomRight()), ink);
    painter.fillRect(QRect(outer.left(), outer.top(), pen, outer.height()), ink);
    painter.fillRect(QRect(QPoint(rightStart, outer.top()), outer.bottomRight()), ink);
  }
  SetCurrentPosition(x2, y2);
  Drew(QRectF(outer), 1);
}

void QtSurface::FillRect(double x1, double y1, double x2, double y2, Rgb colour) {
  OnGeometryOrScreenChange();
  const QRect covered = CoveringRect(x1, y1, x2, y2);
  {
    CanvasPainter canvas(*this);
    QPainter& painter = *canvas;
    painter.fillRect(covered, ToQColor(colour));
  }
  SetCurrentPosition(x2, y2);
  Drew(QRectF(covered), 0);
}

void QtSurface::PlotPoint(double x, double y, Rgb colour) {
  OnGeometryOrScreenChange();
  {
    CanvasPainter canvas(*this);
    QPainter& painter = *canvas;
    const QPen pen = LinePen(colour);
    const int size = pen.width();
    const QPointF centre = ToDevice(x, y);
    const QRect dot(static_cast<int>(std::floor(centre.x())) - (size - 1) / 2,
                    static_cast<int>(std::floor(centre.y())) - (size - 1) / 2, size, size);
    painter.fillRect(dot, pen.color());
  }
  SetCurrentPosition(x, y);
  Drew(QRectF(ToDevice(x, y), ToDevice(x, y)), PenMargin());
}

void QtSurface::PrintText(const std::string& text) {
  OnGeometryOrScreenChange();
  // The image carries the screen's dots per inch times the pixel ratio, so a point size
  // gives the same physical text size as on the screen. Laid out once: the same glyphs give
  // what is drawn and the width that goes to the window.
  QTextLayout layout(ToQString(text), TextFont(font_),
                     outside_ != nullptr ? outside_->device() : &Pixels());
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const QPointF topLeft = ToDevice(currentX_, currentY_);
  {
    CanvasPainter canvas(*this);
    QPainter& painter = *canvas;
    painter.setPen(ToQColor(foreColor_));
    layout.draw(&painter, topLeft);
  }
  currentX_ += TextWidth(text);
  // Glyphs may reach past their advance and their line.
  Drew(QRectF(topLeft, QSizeF(line.naturalTextWidth(), line.height())), 3 * devicePixelRatioF());
}

double QtSurface::TextWidth(const std::string& text) const {
  // Measured in logical pixels on the widget itself, so it holds before the first drawing
  // call has fitted the image to a new size.
  QPaintDevice* device = outside_ != nullptr
                             ? outside_->device()
                             : static_cast<QPaintDevice*>(const_cast<QtSurface*>(this));
  const QFont font = TextFont(font_);
  const double pixelsPerUnit =
      (outside_ != nullptr ? outsideSize_.width() : width()) / kVirtualWidth;
  const double pixels = QFontMetricsF(font, device).horizontalAdvance(ToQString(text));
  return pixelsPerUnit > 0 ? pixels / pixelsPerUnit : 0.0;
}

void QtSurface::ClearSurface() {
  OnGeometryOrScreenChange();
  if (outside_ != nullptr) {
    outside_->fillRect(QRect(QPoint(0, 0), outsideSize_), ToQColor(backColor_));
    return;
  }
  if (image_.isNull()) {
    blankColour_ = ToQColor(backColor_);
  } else {
    image_.fill(ToQColor(backColor_));
  }
  Drew();
}

void QtSurface::RepaintOnto(QPainter& painter, QSize size) {
  // The drawing state is shared and persistent: the picture starts from the state the window
  // is in and leaves it so.
  QPainter* const before = outside_;
  const QSize sizeBefore = outsideSize_;
  outside_ = &painter;
  outsideSize_ = size;
  painter.fillRect(QRect(QPoint(0, 0), size), ToQColor(backColor_));
  CallHandler(onRepaint);
  outside_ = before;
  outsideSize_ = sizeBefore;
}

void QtSurface::RequestRepaint() {
  if (persistentImage_ || repaintPending_) return;
  repaintPending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { RunRepaintHandler(); }, Qt::QueuedConnection);
}

void QtSurface::RunRepaintHandler() {
  repaintPending_ = false;
  if (persistentImage_) return;
  CallHandler(onRepaint);
}

bool QtSurface::MatchImageToWidget() {
  const double ratio = devicePixelRatioF();
  const QSize devicePixels(std::max(1, static_cast<int>(std::lround(width() * ratio))),
                           std::max(1, static_cast<int>(std::lround(height() * ratio))));
  const int dpmX = static_cast<int>(std::lround(logicalDpiX() * ratio / 0.0254));
  const int dpmY = static_cast<int>(std::lround(logicalDpiY() * ratio / 0.0254));
  if (imageSize_ == devicePixels && dotsPerMeterX_ == dpmX && dotsPerMeterY_ == dpmY) return false;
  imageSize_ = devicePixels;
  dotsPerMeterX_ = dpmX;
  dotsPerMeterY_ = dpmY;
  image_ = QImage();
  blankColour_ = ToQColor(backColor_);
  return true;
}

QImage& QtSurface::Pixels() const {
  if (image_.isNull()) {
    image_ = QImage(imageSize_, QImage::Format_RGB32);
    image_.setDotsPerMeterX(dotsPerMeterX_);
    image_.setDotsPerMeterY(dotsPerMeterY_);
    image_.fill(blankColour_);
  }
  return image_;
}

void QtSurface::OnGeometryOrScreenChange() {
  if (outside_ != nullptr || !MatchImageToWidget()) return;
  update();
  if (!persistentImage_ && isVisible()) RequestRepaint();
}

void QtSurface::FitControls() {
  for (QObject* child : children()) {
    if (auto* placed = dynamic_cast<SurfacePlaced*>(child)) placed->FitToSurface();
  }
}

void QtSurface::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitControls();
  OnGeometryOrScreenChange();
}

void QtSurface::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  WatchScreenOfWindow();
  MatchImageToWidget();
  if (!persistentImage_) RequestRepaint();
}

void QtSurface::WatchScreenOfWindow() {
  QWindow* shownIn = window()->windowHandle();
  if (shownIn == nullptr || shownIn == watchedWindow_) return;
  watchedWindow_ = shownIn;
  connect(shownIn, &QWindow::screenChanged, this, [this] { OnGeometryOrScreenChange(); });
}

void QtSurface::paintEvent(QPaintEvent* event) {
  // A move to a screen of another pixel ratio shows here first.
  OnGeometryOrScreenChange();
  QPainter painter(this);
  if (image_.isNull()) {
    painter.fillRect(event->rect(), blankColour_);
    return;
  }
  const double ratio = devicePixelRatioF();
  // Copied in device pixels, the image's own, and part by part of the region, not its bounding
  // box: a marker step changes a few thin strips. Each part gets a clip of its own; a plain
  // rectangle lets Qt copy the rows straight across, where the whole region as the clip sends
  // every row through its general blending, which hands tall strips to worker threads.
  painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  for (const QRect& area : event->region()) {
    const QRect device =
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio)
            .toAlignedRect();
    painter.setClipRect(device);
    painter.drawImage(device.topLeft(), image_, device);
  }
}

void QtSurface::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  // Moves over a control laid on the surface belong to that control, not to the surface.
  if (childAt(event->position().toPoint()) != nullptr) return;
  CallHandler(onPointerMove);
}

double QtSurface::TextFactor() const {
  const QWidget* client = window();
  if (client->width() <= 0 || client->height() <= 0) return 1.0;
  const double across = client->width() / kVirtualWidth, down = client->height() / kVirtualHeight;
  return std::min(kTextFill, down / (kTextAspect * across));
}

QFont QtSurface::TextFont(const FontSpec& font) const {
  QFont scaled = ToQFont(font);
  scaled.setPointSizeF(scaled.pointSizeF() * TextFactor());
  return scaled;
}

QRect QtSurface::ToWidgetRect(const Place& place) const {
  const double sx = width() / kVirtualWidth, sy = height() / kVirtualHeight;
  const int left = static_cast<int>(std::lround(place.left * sx));
  const int top = static_cast<int>(std::lround(place.top * sy));
  const int right = static_cast<int>(std::lround((place.left + place.width) * sx));
  const int bottom = static_cast<int>(std::lround((place.top + place.height) * sy));
  return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

Place QtSurface::ToVirtualPlace(const QRect& rect) const {
  const double sx = width() > 0 ? kVirtualWidth / width() : 0.0;
  const double sy = height() > 0 ? kVirtualHeight / height() : 0.0;
  return Place{rect.x() * sx, rect.y() * sy, rect.width() * sx, rect.height() * sy};
}

double QtSurface::LogicalPixelsPerUnitY() const {
  return height() / kVirtualHeight;
}

void QtSurface::SetAccessibleText(const std::string& text) {
  if (text == accessibleText_) return;
  accessibleText_ = text;
  setAccessibleDescription(ToQString(text));
  QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace vel
