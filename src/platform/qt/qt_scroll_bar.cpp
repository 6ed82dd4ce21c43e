// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_scroll_bar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

#include "platform/qt/qt_accessible_role.h"

namespace vel {
namespace {

constexpr int kThumbMargin = 4;  // pixels

}  // namespace

QtScrollBar::QtScrollBar(QtSurface& surface, const QString& objectName)
    : WidgetControl<QScrollBar, ScrollBar>(surface, objectName) {
  setOrientation(Qt::Horizontal);
  setFocusPolicy(Qt::StrongFocus);
  // A screen reader says a bar's number at each change of it, and the number means nothing to
  // a listener: the bar is a scroll bar without a value, and what its change brings is said by
  // its name and description, and by an announcement.
  SetAccessibleRole(*this, QAccessible::ScrollBar);
  connect(this, &QScrollBar::valueChanged, this, [this] { CallHandler(onChange); });
}

bool QtScrollBar::event(QEvent* event) {
  if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
    const bool handled = QScrollBar::event(event);
    // A style that shows its bars only while they are used draws them see-through; any other
    // paints the whole bar, so the surface below need not be painted first. Decided after the
    // style's polish, which sets this attribute for the bar its own way.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this) == 0);
    return handled;
  }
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
  if (hasFocus()) DrawFocusMark(*this, FocusMarkInset(*this));
}

QRect QtScrollBar::ThumbRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

QRegion QtScrollBar::ChangedByThumbMove(const QRect& from, const QRect& to) const {
  // The style draws the thumb's frame and shade a little outside its rectangle.
  auto span = [this](int a, int b) {
    const int left = std::min(a, b) - kThumbMargin, right = std::max(a, b) + kThumbMargin;
    return QRect(left, 0, right - left + 1, height());
  };
  // Fusion shades the thumb across the bar only, so a thumb of the same length changes only at
  // its two ends; another style may draw a grip in its middle. The two ends stay two pieces:
  // under one wider clip, Fusion's see-through outlines come to more pixels than Qt blends on
  // the spot, and it hands them to worker threads, whose waking costs a step far more.
  const bool sameAlongItsLength = style()->name().compare("fusion", Qt::CaseInsensitive) == 0;
  if (sameAlongItsLength && from.width() == to.width()) {
    return QRegion(span(from.left(), to.left())) + span(from.right(), to.right());
  }
  return span(std::min(from.left(), to.left()), std::max(from.right(), to.right()));
}

void QtScrollBar::sliderChange(SliderChange change) {
  const QRect thumb = ThumbRect();
  // At either end the arrow buttons change their look too.
  const bool atEnd = value() == minimum() || value() == maximum();
  // A bar that changed its size since was painted whole at its new size.
  if (change != SliderValueChange || atEnd || wasAtEnd_ || thumb_.isNull() ||
      thumbBarSize_ != size()) {
    QScrollBar::sliderChange(change);
  } else if (thumb != thumb_) {
    update(ChangedByThumbMove(thumb_, thumb));
  }
  thumb_ = thumb;
  thumbBarSize_ = size();
  wasAtEnd_ = atEnd;
}

void QtScrollBar::RunKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers relevant =
      modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const int shift = relevant == Qt::NoModifier      ? kShiftNone
                    : relevant == Qt::ShiftModifier ? kShiftOnly
                                                    : kShiftOther;
  CallHandler(onKeyDown, key, shift);
}

}  // namespace vel
