// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_controls.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShortcutEvent>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/qt/qt_shown_picture.h"

namespace vel {

QtLabel::QtLabel(QtSurface& surface, const QString& objectName)
    : WidgetControl<QLabel>(surface, objectName),
      baseFont_(surface.TextFont(CaptionFont()), this),
      group_(std::make_shared<QtLabelGroup>()) {
  group_->Add(*this, {});
  setAlignment(Qt::AlignCenter);
}

QtLabel::~QtLabel() {
  group_->Remove(*this);
}

void QtLabel::JoinGroup(std::shared_ptr<QtLabelGroup> group, const QStringList& roomFor) {
  group_->Remove(*this);
  group_ = std::move(group);
  group_->Add(*this, roomFor);
}

QRectF QtLabel::TextBox() const {
  return autoSize_ ? QRectF() : QRectF(contentsRect());
}

void QtLabel::ShowInFont(const QFont& font) {
  if (font != QLabel::font()) QLabel::setFont(font);
}

void QtLabel::FontChanged() {
  // Resolved for this widget's screen, so that measuring it reuses one font engine.
  baseFont_ = QFont(OwnSurface().TextFont(CaptionFont()), this);
  FitToSurface();
}

void QtLabel::SetCaption(const std::string& caption) {
  // A marker step sets every readout label, and most keep their state word: the same caption
  // changes nothing of the label, its name or its fitting.
  if (caption == caption_ && !caption.empty()) return;
  caption_ = caption;
  captionText_ = ToQString(caption);
  setText(captionText_);
  // A label named for what it holds (a date field) says its text as its description.
  // Told to a screen reader only when it changes: a marker step sets every readout label, and a
  // screen reader queues each change it is told of.
  if (HasOwnAccessibleName()) SetSpokenDescription(caption);
  FitToSurface();
}

void QtLabel::HoldSpokenChanges(bool hold) {
  if (hold != namedByHeldText_ && !HasOwnAccessibleName()) {
    namedByHeldText_ = hold;
    setAccessibleName(hold ? text() : QString());
  }
  WidgetControl<QLabel>::HoldSpokenChanges(hold);
}

void QtLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  setAlignment(autoSize ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
  FitToSurface();
}

void QtLabel::SetBorder(bool border) {
  setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  setLineWidth(1);
  FitToSurface();
}

void QtLabel::SetShown(bool visible) {
  if (visible && autoSize_) resize(sizeHint());
  WidgetControl<QLabel>::SetShown(visible);
}

void QtLabel::FitToSurface() {
  WidgetControl<QLabel>::FitToSurface();
  group_->Fit();
  // A hidden label without a caption takes its size when it is shown: measuring it would load
  // its font, which the window's first picture may not need.
  if (autoSize_ && (!isHidden() || !caption_.empty())) resize(sizeHint());
}

bool CentredLineFits(const QFont& font, const QWidget* device, const QString& text,
                     const QRectF& box) {
  const QFontMetricsF metrics(font, device);
  // The glyphs' bounds come rounded out to whole pixels: less than a pixel past the box is
  // the rounding, not ink.
  const QRectF ink = metrics.boundingRect(text);
  const double inkLeft = (box.width() - metrics.horizontalAdvance(text)) / 2 + ink.left();
  return inkLeft > -1 && inkLeft + ink.width() < box.width() + 1 &&
         metrics.ascent() + metrics.descent() <= box.height();
}

Place QtLabel::GetPlace() const {
  Place place = WidgetControl<QLabel>::GetPlace();
  if (autoSize_) {
    const Place fitted = OwnSurface().ToVirtualPlace(QRect(geometry().topLeft(), sizeHint()));
    place.width = fitted.width;
    place.height = fitted.height;
  }
  return place;
}

std::optional<QtLabel::Look> QtLabel::PictureLook() const {
  const int ratio = WholePixelRatio(*this);
  if (ratio == 0 || !autoFillBackground() || !palette().brush(backgroundRole()).isOpaque()) {
    return std::nullopt;
  }
  return Look{text(),      size(),           ratio,        font(),   palette().cacheKey(),
              isEnabled(), isActiveWindow(), frameStyle(), margin(), indent(),
              alignment(), layoutDirection()};
}

void QtLabel::paintEvent(QPaintEvent* event) {
  const std::optional<Look> look = PictureLook();
  if (look) {
    const auto kept = std::find_if(kept_.begin(), kept_.end(), [&look](const KeptPicture& shown) {
      return shown.look == *look;
    });
    if (kept != kept_.end()) {
      QPainter painter(this);
      if (PaintsIntoWindow(*this, painter)) {
        PaintFromPicture(painter, kept->picture, event->region(), look->ratio);
        return;
      }
    }
  }
  QLabel::paintEvent(event);
  if (!look || !PaintsWhole(*this, event->region())) return;
  QImage picture = ShownPicture(*this);
  if (picture.isNull()) return;
  // A week's names and one more.
  constexpr std::size_t kPicturesKept = 8;
  if (kept_.size() >= kPicturesKept) kept_.erase(kept_.begin());
  kept_.push_back(KeptPicture{*look, std::move(picture)});
}

void QtLabel::changeEvent(QEvent* event) {
  kept_.clear();
  WidgetControl<QLabel>::changeEvent(event);
}

void QtLabel::resizeEvent(QResizeEvent* event) {
  kept_.clear();
  WidgetControl<QLabel>::resizeEvent(event);
}

void QtLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    RunClick();
  }
}

QtButton::QtButton(QtSurface& surface, const QString& objectName)
    : WidgetControl<QPushButton>(surface, objectName) {
  // Return and Enter press the focused button, as Space does: what desktop users expect of a
  // button, in a window as in a dialog.
  setAutoDefault(true);
  connect(this, &QPushButton::clicked, this, [this] { RunClick(); });
}

bool QtButton::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    click();
    return true;
  }
  return WidgetControl<QPushButton>::event(event);
}

void QtButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (hasFocus()) DrawFocusMark(*this, FocusMarkInset(*this));
}

void QtButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  setText(ToQString(caption));
  if (!HasOwnAccessibleName()) setAccessibleName(ToQString(SpokenCaption(caption)));
}

QtTextBox::QtTextBox(QtSurface& surface, const QString& objectName)
    : WidgetControl<QWidget>(surface, objectName) {
  SetBackColor(Rgb{255, 255, 255});
  SetForeColor(Rgb{0, 0, 0});
}

void QtTextBox::SetShown(bool visible) {
  if (visible && editor_ == nullptr) {
    editor_ = new QPlainTextEdit(this);
    editor_->setObjectName(objectName() + "_text");
    editor_->setReadOnly(true);
    // A text to read with a caret, as a screen reader needs it: it says the line the caret
    // comes to, and the arrow and page keys move the caret and the view with it.
    editor_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    editor_->setAccessibleName(accessibleName());
    editor_->setTabChangesFocus(true);  // a text to read: Tab goes on to OK
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor_->setGeometry(EditorRect());
    editor_->installEventFilter(this);
    setFocusProxy(editor_);
    // The text comes in once the program has given the box the focus: filling the editor moves
    // its caret, and a screen reader told of a caret move in an editor that is just taking the
    // focus takes that for the focus and does not say the text it came to.
    QTimer::singleShot(0, editor_, [this] { ShowTextInEditor(); });
  }
  WidgetControl<QWidget>::SetShown(visible);
}

void QtTextBox::SetSpokenName(const std::string& name) {
  WidgetControl<QWidget>::SetSpokenName(name);
  // The editor holds the focus, so it is what a screen reader names.
  if (editor_ != nullptr) editor_->setAccessibleName(accessibleName());
}

void QtTextBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (editor_ != nullptr) ShowTextInEditor();
}

void QtTextBox::ShowTextInEditor() {
  // Line ends arrive as CR LF from the text files; the box shows plain lines.
  editor_->setPlainText(ToQString(caption_).remove(QLatin1Char('\r')));
}

void QtTextBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (editor_ != nullptr) editor_->setGeometry(EditorRect());
}

QRect QtTextBox::EditorRect() const {
  constexpr int kMarkRoom = 3;
  return rect().adjusted(kMarkRoom, kMarkRoom, -kMarkRoom, -kMarkRoom);
}

bool QtTextBox::HoldsFocus() const {
  return editor_ != nullptr && isVisible() && window()->focusWidget() == editor_;
}

void QtTextBox::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (editor_ != nullptr && editor_->hasFocus()) DrawFocusMark(*this, 0);
}

bool QtTextBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    update();
  }
  return WidgetControl<QWidget>::eventFilter(watched, event);
}

}  // namespace vel
