// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_chart_image.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <QSvgGenerator>
#include <cmath>

#include "platform/qt/qt_save_file.h"
#include "platform/qt/qt_svg_text.h"
#include "platform/qt/qt_text.h"

namespace vel {
namespace {

// How many image pixels a scroll bar's pixel gets in a PDF.
constexpr int kScrollBarDetail = 4;

// The surface's drawing, then each control shown on it, in its place, scaled from the
// surface's size to the picture's.
void PaintScreen(QtSurface& surface, QPainter& painter, QSize size) {
  surface.RepaintOnto(painter, size);
  const double sx = surface.width() > 0 ? static_cast<double>(size.width()) / surface.width() : 1;
  const double sy =
      surface.height() > 0 ? static_cast<double>(size.height()) / surface.height() : 1;
  for (QWidget* control : surface.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!control->isVisibleTo(&surface)) continue;
    painter.save();
    painter.translate(control->x() * sx, control->y() * sy);
    painter.scale(sx, sy);
    if (painter.paintEngine()->type() == QPaintEngine::Pdf &&
        qobject_cast<QScrollBar*>(control) != nullptr) {
      // Qt's PDF engine draws a scroll bar's arrows (pictures of the style's) with the
      // transparency of the fill drawn just before them, so that they came out faint, as if
      // disabled; a fine picture of the bar as the window draws it is placed instead.
      QImage bar(control->size() * kScrollBarDetail, QImage::Format_ARGB32_Premultiplied);
      bar.setDevicePixelRatio(kScrollBarDetail);
      bar.fill(Qt::transparent);
      control->render(&bar, QPoint(), QRegion(),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
      painter.drawImage(QRectF(QPointF(0, 0), QSizeF(control->size())), bar);
    } else {
      control->render(&painter, QPoint(), QRegion(),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    painter.restore();
  }
}

}  // namespace

QImage ScreenImage(QtSurface& surface, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  // The screen's resolution, so that text in points comes out as large as in the window.
  image.setDotsPerMeterX(static_cast<int>(std::lround(surface.logicalDpiX() / 0.0254)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(surface.logicalDpiY() / 0.0254)));
  QPainter painter(&image);
  PaintScreen(surface, painter, size);
  return image;
}

Result<void> WriteScreenPicture(QtSurface& surface, const QString& path, PictureFormat format,
                                QSize size) {
  QtSaveFile file(path);
  if (Result<void> opened = file.Open(); !opened.ok()) return opened;
  const int dpi = surface.logicalDpiX();
  // A writer's own failure text is vaguer than the file's ("Write Error"); the file's cause,
  // when it has one, is said instead.
  std::string drawn;
  switch (format) {
    case PictureFormat::Png: {
      // Encoded in memory (a screen's PNG is small), so that libpng never meets a failed write
      // and speaks of it in words of its own; the file then says the cause.
      QBuffer encoded;
      encoded.open(QIODevice::WriteOnly);
      QImageWriter writer(&encoded, "png");
      if (!writer.write(ScreenImage(surface, size))) {
        drawn = writer.errorString().toStdString();
        break;
      }
      file.write(encoded.data());
      break;
    }
    case PictureFormat::Svg: {
      // Drawn in memory, then given text that other programs lay out as the window does.
      QBuffer drawnSvg;
      drawnSvg.open(QIODevice::WriteOnly);
      QSvgGenerator generator;
      generator.setOutputDevice(&drawnSvg);
      generator.setSize(size);
      generator.setViewBox(QRect(QPoint(0, 0), size));
      generator.setResolution(dpi);
      generator.setTitle(QStringLiteral("Vellanor biorhythm chart"));
      QPainter painter;
      if (!painter.begin(&generator)) {
        drawn = QtText("Files", "the SVG could not be started");
        break;
      }
      PaintScreen(surface, painter, size);
      painter.end();
      file.write(WithPortableText(drawnSvg.data()));
      break;
    }
    case PictureFormat::Pdf: {
      QPdfWriter writer(&file);
      writer.setResolution(dpi);
      writer.setPageSize(QPageSize(QSizeF(size) / dpi, QPageSize::Inch));
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      writer.setTitle(QStringLiteral("Vellanor biorhythm chart"));
      writer.setCreator(QStringLiteral("Vellanor"));
      QPainter painter;
      if (!painter.begin(&writer)) {
        drawn = QtText("Files", "the PDF could not be started");
        break;
      }
      PaintScreen(surface, painter, QSize(writer.width(), writer.height()));
      painter.end();
      break;
    }
  }
  if (!drawn.empty() && !file.WriteFailed()) {
    file.Discard();
    return Failure(drawn);
  }
  // A write that failed on the way (a full disk) shows here, and the old file stays.
  return file.Commit();
}

}  // namespace vel
