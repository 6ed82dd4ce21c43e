// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_scroll_bar.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cstddef>

#include "platform/qt/qt_accessible_role.h"
#include "platform/qt/qt_shown_picture.h"

namespace vel {
namespace {

constexpr int kThumbMargin = 4;  // pixels
constexpr int kMarkWidth = 2;    // the focus mark's pen, pixels
// An arrow's height as a share of the bar's, where the room inside the focus mark allows, and
// its depth (along the bar) as a share of its height.
constexpr double kArrowHeightShare = 0.5;
constexpr double kArrowDepthShare = 0.55;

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
  connect(this, &QScrollBar::sliderReleased, this, [this] {
    if (!droppingThumb_) CallHandler(onThumbRelease);
  });
}

bool QtScrollBar::event(QEvent* event) {
  if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
    const bool handled = QScrollBar::event(event);
    // A style that shows its bars only while they are used draws them see-through; any other
    // paints the whole bar, so the surface below need not be painted first. Decided after the
    // style's polish, which sets this attribute for the bar its own way.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this) == 0);
    HideStyleArrows();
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
  // Along a line Down and Page Down step towards Max, as a document scrolls on; as a number
  // is raised, Up and Page Up do.
  const int stepToMax = upKeysRaise_ ? Qt::Key_Up : Qt::Key_Down;
  const int stepToMin = upKeysRaise_ ? Qt::Key_Down : Qt::Key_Up;
  const int pageToMax = upKeysRaise_ ? Qt::Key_PageUp : Qt::Key_PageDown;
  const int pageToMin = upKeysRaise_ ? Qt::Key_PageDown : Qt::Key_PageUp;
  const int key = event->key();
  SliderAction action = SliderNoAction;
  if (key == Qt::Key_Right || key == stepToMax) {
    action = SliderSingleStepAdd;
  } else if (key == Qt::Key_Left || key == stepToMin) {
    action = SliderSingleStepSub;
  } else if (key == pageToMax) {
    action = SliderPageStepAdd;
  } else if (key == pageToMin) {
    action = SliderPageStepSub;
  } else if (key == Qt::Key_End) {
    action = SliderToMaximum;
  } else if (key == Qt::Key_Home) {
    action = SliderToMinimum;
  }
  if (!plain || action == SliderNoAction) {
    event->ignore();
    return;
  }
  triggerAction(action);
  event->accept();
}

void QtScrollBar::paintEvent(QPaintEvent* event) {
  if (PictureIsCurrent()) {
    QPainter painter(this);
    if (PaintsIntoWindow(*this, painter)) {
      PaintFromPicture(painter, picture_, event->region(), pictureLook_.ratio);
      return;
    }
  }
  QScrollBar::paintEvent(event);
  if (StyleIsFusion()) DrawArrows(event->region());
  if (hasFocus()) DrawFocusMark(*this, MarkInset());
  if (PaintsWhole(*this, event->region())) KeepShownPicture();
}

void QtScrollBar::KeepShownPicture() {
  picture_ = QImage();
  const QRect thumb = ThumbRect();
  const std::optional<Look> look = PictureLook(thumb);
  if (!look) return;
  picture_ = ShownPicture(*this);
  pictureThumb_ = thumb;
  pictureLook_ = *look;
}

bool QtScrollBar::StyleIsFusion() const {
  return style()->name().compare("fusion", Qt::CaseInsensitive) == 0;
}

int QtScrollBar::MarkInset() const {
  return std::max(FocusMarkInset(*this) - 1, 0);
}

void QtScrollBar::DrawArrows(const QRegion& painted) {
  QStyleOptionSlider option;
  initStyleOption(&option);
  // The room inside the focus mark, with a pixel to spare, whether or not the bar has the
  // focus: the arrows stay where they are as it comes and goes.
  const int markOuter = MarkInset() + kMarkWidth + 1;
  const QRectF inside = QRectF(rect()).adjusted(markOuter, markOuter, -markOuter, -markOuter);
  QColor colour = arrowColour_.isValid() ? arrowColour_ : QColor(Qt::black);
  if (!isEnabled()) colour = palette().color(QPalette::Disabled, QPalette::ButtonText);
  for (const QStyle::SubControl part : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
    const QRect buttonPixels = style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
    // A marker step repaints only about the thumb.
    if (!painted.intersects(buttonPixels)) continue;
    const QRectF room = buttonPixels.toRectF() & inside;
    if (room.isEmpty()) continue;
    double tall = std::min(room.height(), height() * kArrowHeightShare);
    const double deep = std::min(room.width(), tall * kArrowDepthShare);
    tall = std::min(tall, deep / kArrowDepthShare);
    const QPointF middle = room.center();
    // Pointing out of the bar: left on the left button, right on the right one.
    const double tip = part == QStyle::SC_ScrollBarSubLine ? -deep / 2 : deep / 2;
    const QPointF corners[] = {middle + QPointF(tip, 0), middle + QPointF(-tip, -tall / 2),
                               middle + QPointF(-tip, tall / 2)};
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(corners, 3);
  }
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
    picture_ = QImage();
  } else if (thumb != thumb_) {
    // The picture, where there is one, comes to show the thumb's new place. A move along
    // plain track without one paints the bar whole, and the picture is kept from the window.
    if (MoveThumbInPicture(thumb)) {
      update(ChangedByThumbMove(thumb_, thumb));
    } else {
      picture_ = QImage();
      if (AlongPlainTrack(thumb_, thumb) && PictureLook(thumb)) {
        update();
      } else {
        update(ChangedByThumbMove(thumb_, thumb));
      }
    }
  }
  thumb_ = thumb;
  thumbBarSize_ = size();
  wasAtEnd_ = atEnd;
}

std::optional<QtScrollBar::Look> QtScrollBar::PictureLook(const QRect& thumb) const {
  const int ratio = WholePixelRatio(*this);
  if (!isVisible() || !StyleIsFusion() || orientation() != Qt::Horizontal || underMouse() ||
      isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton || ratio == 0) {
    return std::nullopt;
  }
  return Look{size(),  ratio,     hasFocus(), isEnabled(), isActiveWindow(), palette().cacheKey(),
              style(), minimum(), maximum(),  pageStep(),  thumb.width()};
}

bool QtScrollBar::PictureIsCurrent() const {
  if (picture_.isNull()) return false;
  const QRect thumb = ThumbRect();
  if (pictureThumb_ != thumb) return false;
  const std::optional<Look> look = PictureLook(thumb);
  return look && *look == pictureLook_;
}

int QtScrollBar::PlainTrackBeside(const QRect& from, const QRect& to) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  // Plain track: the groove between the arrow buttons, where every column looks alike, short of
  // its ends, where the buttons' frames and shade reach in as the thumb's do.
  const QRect groove =
      style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
  const int first = groove.left() + kThumbMargin, last = groove.right() - kThumbMargin;
  const int left = std::min(from.left(), to.left()) - kThumbMargin;
  const int right = std::max(from.right(), to.right()) + kThumbMargin;
  if (left < first || right > last) return -1;
  if (left - 1 >= first) return left - 1;
  return right + 1 <= last ? right + 1 : -1;
}

bool QtScrollBar::AlongPlainTrack(const QRect& from, const QRect& to) const {
  return from.width() == to.width() && from.y() == to.y() && from.height() == to.height() &&
         PlainTrackBeside(from, to) >= 0;
}

bool QtScrollBar::MoveThumbInPicture(const QRect& to) {
  if (picture_.isNull()) return false;
  const QRect from = pictureThumb_;
  const std::optional<Look> look = PictureLook(to);
  if (!look || !(*look == pictureLook_) || !AlongPlainTrack(from, to)) return false;
  const int fromLeft = from.left() - kThumbMargin, fromRight = from.right() + kThumbMargin;
  const int toLeft = to.left() - kThumbMargin;
  const int track = PlainTrackBeside(from, to);
  const int s = look->ratio;
  const QImage thumb =
      picture_.copy(fromLeft * s, 0, (fromRight - fromLeft + 1) * s, picture_.height());
  for (int y = 0; y < picture_.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture_.scanLine(y));
    for (int k = 0; k < s; ++k) {
      const QRgb plain = row[static_cast<std::ptrdiff_t>(track) * s + k];
      for (int x = fromLeft * s + k; x < (fromRight + 1) * s; x += s) row[x] = plain;
    }
    const auto* moved = reinterpret_cast<const QRgb*>(thumb.constScanLine(y));
    std::copy(moved, moved + thumb.width(), row + static_cast<std::ptrdiff_t>(toLeft) * s);
  }
  pictureThumb_ = to;
  return true;
}

void QtScrollBar::resizeEvent(QResizeEvent* event) {
  picture_ = QImage();
  QScrollBar::resizeEvent(event);
}

void QtScrollBar::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
}

void QtScrollBar::hideEvent(QHideEvent* event) {
  DropHeldThumb();
  QScrollBar::hideEvent(event);
}

void QtScrollBar::changeEvent(QEvent* event) {
  picture_ = QImage();
  if (event->type() == QEvent::EnabledChange && !isEnabled()) DropHeldThumb();
  if (event->type() == QEvent::PaletteChange) HideStyleArrows();
  QScrollBar::changeEvent(event);
}

void QtScrollBar::HideStyleArrows() {
  if (!StyleIsFusion()) return;
  // Fusion draws nothing of a scroll bar but its arrows in the text colour, and draws them
  // half see-through whatever that colour is, so no colour of ours makes them vanish: in the
  // buttons' face colour they melt into the buttons, under the bar's own arrows.
  QPalette colours = palette();
  bool changed = false;
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor face = colours.color(group, QPalette::Button);
    if (colours.color(group, QPalette::WindowText) == face) continue;
    if (group == QPalette::Active) arrowColour_ = colours.color(group, QPalette::WindowText);
    colours.setColor(group, QPalette::WindowText, face);
    changed = true;
  }
  if (changed) setPalette(colours);
}

void QtScrollBar::DropHeldThumb() {
  if (!isSliderDown()) return;
  droppingThumb_ = true;
  setSliderDown(false);
  droppingThumb_ = false;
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
