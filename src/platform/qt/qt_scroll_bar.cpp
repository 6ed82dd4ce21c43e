// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_scroll_bar.h"

#include <QKeyEvent>
#include <QPainter>

namespace vel {

QtScrollBar::QtScrollBar(QtSurface& surface, const QString& objectName)
    : WidgetControl<QScrollBar, ScrollBar>(surface, objectName) {
  setOrientation(Qt::Horizontal);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QScrollBar::valueChanged, this, [this] {
    Handler handler = onChange;
    if (handler) handler();
  });
}

bool QtScrollBar::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress && onKeyDown) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Tab:
        RunKeyDown(kKeyTab, key->modifiers());
        return true;
      case Qt::Key_Backtab:
        // Shift+Tab arrives as Backtab, with or without the Shift modifier set.
        RunKeyDown(kKeyTab, key->modifiers() | Qt::ShiftModifier);
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        RunKeyDown(kKeyEnter, key->modifiers());
        return true;
      default:
        break;
    }
  }
  return QScrollBar::event(event);
}

void QtScrollBar::keyPressEvent(QKeyEvent* event) {
  const bool plain =
      (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
  SliderAction action = SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      action = SliderSingleStepAdd;
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      action = SliderSingleStepSub;
      break;
    case Qt::Key_PageDown:
      action = SliderPageStepAdd;
      break;
    case Qt::Key_PageUp:
      action = SliderPageStepSub;
      break;
    case Qt::Key_End:
      action = SliderToMaximum;
      break;
    case Qt::Key_Home:
      action = SliderToMinimum;
      break;
    default:
      break;
  }
  if (!plain || action == SliderNoAction) {
    event->ignore();
    return;
  }
  triggerAction(action);
  event->accept();
}

void QtScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QPen pen(palette().color(QPalette::Highlight));
  pen.setWidth(2);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void QtScrollBar::RunKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers relevant =
      modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const int shift = relevant == Qt::NoModifier      ? kShiftNone
                    : relevant == Qt::ShiftModifier ? kShiftOnly
                                                    : kShiftOther;
  auto handler = onKeyDown;
  if (handler) handler(key, shift);
}

}  // namespace vel
