// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_toolbar.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/qt/qt_accessible_role.h"
#include "platform/qt/qt_tool_pictures.h"
#include "platform/qt/qt_units.h"

namespace vel {
namespace {

int ToPixels(double twips, const QWidget& widget) {
  return static_cast<int>(std::lround(TwipsToPixels(twips, widget.logicalDpiY())));
}

}  // namespace

QtToolbar::QtToolbar(QWidget* parent, const QtSurface& surface)
    : QWidget(parent), surface_(surface) {
  SetAccessibleRole(*this, QAccessible::ToolBar);
  setObjectName("Toolbar");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setContextMenuPolicy(Qt::PreventContextMenu);
  setMouseTracking(true);
}

void QtToolbar::SetHeightTwips(double height) {
  setFixedHeight(ToPixels(height, *this));
}

double QtToolbar::HeightUnits() const {
  const double perUnit = surface_.LogicalPixelsPerUnitY();
  return perUnit > 0 ? height() / perUnit : 0.0;
}

void QtToolbar::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  // Moves over a button are the button's alone, even when Qt passes them up to us.
  if (childAt(event->position().toPoint()) != nullptr) return;
  CallHandler(onPointerMove);
}

void QtToolbar::paintEvent(QPaintEvent* /*event*/) {
  // Edges filled as rectangles: the style's toolbar strokes half-transparent lines pixel by
  // pixel, which Qt hands to worker threads it starts for them, on the way to the first paint.
  QPainter painter(this);
  const QRect area = rect();
  painter.fillRect(area, palette().window());
  painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), palette().light());
  painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), palette().light());
  painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), palette().dark());
  painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), palette().dark());
}

QtToolButton::QtToolButton(QtToolbar& toolbar, int index, const Place& placeTwips,
                           const QString& picture)
    : QToolButton(&toolbar), placeTwips_(placeTwips) {
  // A plain child of the toolbar, outside its layout, so it sits exactly at its twips place.
  setObjectName(QString("toolButton_%1").arg(index));
  setIcon(ToolPictureIcon(picture));
  setAutoRaise(false);
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  connect(this, &QToolButton::clicked, this, [this] { CallHandler(onClick); });
  FitToToolbar();
  show();
}

void QtToolButton::FitToToolbar() {
  const QRect place(ToPixels(placeTwips_.left, *this), ToPixels(placeTwips_.top, *this),
                    ToPixels(placeTwips_.width, *this), ToPixels(placeTwips_.height, *this));
  setGeometry(place);
  const int margin = std::max(2, place.width() / 8);
  setIconSize(QSize(place.width() - 2 * margin, place.height() - 2 * margin));
}

void QtToolButton::mouseMoveEvent(QMouseEvent* event) {
  QToolButton::mouseMoveEvent(event);
  event->accept();  // the toolbar under the button does not see this move
  CallHandler(onPointerMove);
}

}  // namespace vel
