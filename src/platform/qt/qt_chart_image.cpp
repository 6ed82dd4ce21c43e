// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_chart_image.h"

#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

namespace vel {
namespace {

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
    control->render(&painter, QPoint(), QRegion(),
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
  }
}

QString Failed(const QSaveFile& file) {
  return file.errorString().isEmpty() ? QStringLiteral("unknown error") : file.errorString();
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

QString WriteScreenPicture(QtSurface& surface, const QString& path, PictureFormat format,
                           QSize size) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return Failed(file);
  const int dpi = surface.logicalDpiX();
  switch (format) {
    case PictureFormat::Png: {
      QImageWriter writer(&file, "png");
      if (!writer.write(ScreenImage(surface, size))) {
        file.cancelWriting();
        return writer.errorString();
      }
      break;
    }
    case PictureFormat::Svg: {
      QSvgGenerator generator;
      generator.setOutputDevice(&file);
      generator.setSize(size);
      generator.setViewBox(QRect(QPoint(0, 0), size));
      generator.setResolution(dpi);
      generator.setTitle(QStringLiteral("Vellanor biorhythm chart"));
      QPainter painter;
      if (!painter.begin(&generator)) return QStringLiteral("the SVG could not be started");
      PaintScreen(surface, painter, size);
      painter.end();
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
      if (!painter.begin(&writer)) return QStringLiteral("the PDF could not be started");
      PaintScreen(surface, painter, QSize(writer.width(), writer.height()));
      painter.end();
      break;
    }
  }
  // A write that failed on the way (a full disk) shows here, and the old file stays.
  if (!file.commit()) return Failed(file);
  return {};
}

}  // namespace vel
