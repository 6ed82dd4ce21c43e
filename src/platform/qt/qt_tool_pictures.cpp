// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_tool_pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <numbers>

namespace vel {
namespace {

// Each picture is drawn in a 32 x 32 box scaled to the requested rectangle.
constexpr double kDesignSize = 32.0;

// The calendar: a white page with a red band along its top, two dark rings reaching above the
// page's top edge (y 3.5 to 8.5 against 6), and three rows of four day squares.
void PaintCalendar(QPainter& painter) {
  painter.setPen(QPen(QColor(60, 60, 60), 1.2));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(4, 6, 24, 22));
  painter.fillRect(QRectF(4, 6, 24, 6), QColor(200, 30, 30));
  painter.setBrush(QColor(60, 60, 60));
  for (double x : {9.0, 21.0}) painter.drawRect(QRectF(x, 3.5, 2, 5));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(90, 90, 90));
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      painter.drawRect(QRectF(7 + column * 5.2, 15 + row * 4.2, 3, 2.6));
    }
  }
}

void PaintChart(QPainter& painter) {
  painter.setPen(QPen(QColor(60, 60, 60), 1.0));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(3, 5, 26, 22));
  const QColor colours[] = {QColor(220, 0, 0), QColor(0, 160, 0), QColor(0, 0, 230)};
  // The three cycles of 23, 28 and 33 days over the same stretch of days.
  const double periods[] = {23.0, 28.0, 33.0};
  constexpr double kDaysShown = 40.0;
  for (int curve = 0; curve < 3; ++curve) {
    QPainterPath path;
    // 49 points, 0.5 apart, run from x 4 to 28 inside the frame's 3 to 29, while the day runs from
    // 0 to 40.
    for (int step = 0; step <= 48; ++step) {
      const double x = 4 + step * 0.5;
      const double day = kDaysShown * step / 48;
      // The curve is centred on y 16 with an amplitude of 8, so it stays between 8 and 24 inside
      // the frame's 5 to 27. Every curve starts at y 16 on day 0, and the minus makes a rising
      // sine go up the screen.
      const double y = 16 - 8 * std::sin(2 * std::numbers::pi * day / periods[curve]);
      if (step == 0) {
        path.moveTo(x, y);
      } else {
        path.lineTo(x, y);
      }
    }
    painter.setPen(QPen(colours[curve], 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
}

// A filled disc with an outline in a darker shade of the same colour, shared by the info and help
// pictures.
void PaintSignCircle(QPainter& painter, const QColor& colour) {
  painter.setPen(QPen(colour.darker(130), 1.2));
  painter.setBrush(colour);
  painter.drawEllipse(QRectF(3, 3, 26, 26));
}

// A white dot above a white rounded bar, both centred on x 16.
void PaintInfo(QPainter& painter) {
  PaintSignCircle(painter, QColor(30, 90, 200));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(14, 7.5, 4, 4));
  painter.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1, 1);
}

void PaintHelp(QPainter& painter) {
  PaintSignCircle(painter, QColor(20, 140, 60));
  // Two curves make the question mark's hook. They are stroked with round caps and joins, and the
  // dot is drawn beneath them.
  QPainterPath hook;
  hook.moveTo(11.5, 12.5);
  hook.cubicTo(11.5, 6.5, 20.5, 6.5, 20.5, 12);
  hook.cubicTo(20.5, 15.5, 16, 15.5, 16, 19.5);
  painter.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(hook);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(14.2, 22, 3.6, 3.6));
}

class ToolPictureEngine : public QIconEngine {
 public:
  explicit ToolPictureEngine(QString picture) : picture_(std::move(picture)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    // The state is saved and restored around the drawing, so the caller's painter comes back
    // unchanged. Each axis is scaled on its own, so a rectangle that is not square stretches the
    // picture. A name that matches none of the four draws nothing.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / kDesignSize, rect.height() / kDesignSize);
    if (mode == QIcon::Disabled) painter->setOpacity(0.4);
    if (picture_ == "calendar") {
      PaintCalendar(*painter);
    } else if (picture_ == "chart") {
      PaintChart(*painter);
    } else if (picture_ == "info") {
      PaintInfo(*painter);
    } else if (picture_ == "help") {
      PaintHelp(*painter);
    }
    painter->restore();
  }

  // Rendered at the requested device size, so every pixel ratio gets its own sharp picture.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap result(size);
    // The pixmap is cleared to transparent so that everything outside the shapes shows what lies
    // beneath the icon.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return result;
  }

  // The name is the engine's only state, so a copy needs only that.
  QIconEngine* clone() const override { return new ToolPictureEngine(picture_); }

 private:
  QString picture_;
};

}  // namespace

QIcon ToolPictureIcon(const QString& picture) {
  // The icon takes ownership of the engine.
  return QIcon(new ToolPictureEngine(picture));
}

}  // namespace vel
