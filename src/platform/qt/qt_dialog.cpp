// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_dialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_files.h"
#include "platform/qt/qt_units.h"
#include "platform/qt/qt_widget_control.h"

namespace vel {
namespace {

// The control pack's panel: light grey with black text, whatever the window's colours.
constexpr Rgb kPanelBack{192, 192, 192};
constexpr Rgb kPanelText{0, 0, 0};
constexpr double kContentMarginTwips = 60;
// Room between a panel's frame and its text, in pixels at full size.
constexpr int kPanelMarginX = 8, kPanelMarginY = 6;
constexpr double kSmallestTextPoints = 4;

// A panel's wrapped text keeps inside the panel. Fonts do not shrink in proportion at small
// sizes (hinting, whole-pixel line heights), so in a window scaled down to fit the screen the
// text at the scaled size may need more room than its scaled panel has: its font then steps
// down until it fits.
void FitTextToPanel(QLabel& label, double fit) {
  QWidget* panel = label.parentWidget();
  if (panel == nullptr || panel->layout() == nullptr) return;
  const QMargins margins(static_cast<int>(std::ceil(kPanelMarginX * fit)),
                         static_cast<int>(std::ceil(kPanelMarginY * fit)),
                         static_cast<int>(std::ceil(kPanelMarginX * fit)),
                         static_cast<int>(std::ceil(kPanelMarginY * fit)));
  panel->layout()->setContentsMargins(margins);
  const QRect room = panel->contentsRect().marginsRemoved(margins);
  QFont font = label.font();
  while (font.pointSizeF() > kSmallestTextPoints &&
         label.heightForWidth(room.width()) > room.height()) {
    font.setPointSizeF(font.pointSizeF() * 0.95);
    label.setFont(font);
  }
}

// A dialog's button with the same focus mark as the main window's controls: the style's own
// focus frame is a thin line in the highlight colour, hard to see on the dialog's colours.
class MarkedButton : public QPushButton {
 public:
  MarkedButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (hasFocus()) DrawFocusMark(*this, FocusMarkInset(*this));
  }
};

}  // namespace

QtDialog::QtDialog(const std::string& name, QWidget* parent) : QDialog(parent) {
  setObjectName(ToQString(name));
  // A title bar with a close box only: the size is fixed, and there is nothing to minimize.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);
}

void QtDialog::SetCaption(const std::string& caption) {
  setWindowTitle(ToQString(caption));
}

std::string QtDialog::Caption() const {
  return ToStdString(windowTitle());
}

double QtDialog::Dpi() const {
  return WindowDpi(*this);
}

double QtDialog::DesignPixels(double twips) const {
  return TwipsToPixels(twips, Dpi());
}

int QtDialog::Pixels(double twips) const {
  return static_cast<int>(std::lround(DesignPixels(twips) * fit_));
}

QRect QtDialog::PixelRect(const Place& twips) const {
  return QRect(Pixels(twips.left), Pixels(twips.top), Pixels(twips.width), Pixels(twips.height));
}

void QtDialog::SetPlacementTwips(const Place& place) {
  placement_ = place;
  placed_ = true;
  ApplySize();
  PlaceOnScreen();
}

// The outer size less the window manager's frame, but never so small that a part is cut off;
// all of it smaller when the screen's free area cannot hold it.
void QtDialog::ApplySize() {
  const QSize frame = frameGeometry().size() - geometry().size();
  const double width = std::max(DesignPixels(placement_.width) - frame.width(),
                                DesignPixels(contentRight_ + kContentMarginTwips));
  const double height = std::max(DesignPixels(placement_.height) - frame.height(),
                                 DesignPixels(contentBottom_ + kContentMarginTwips));
  const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  fit_ = 1.0;
  if (shown != nullptr && width > 0 && height > 0) {
    const QRect free = shown->availableGeometry();
    fit_ = std::min(
        {1.0, (free.width() - frame.width()) / width, (free.height() - frame.height()) / height});
    fit_ = std::max(fit_, 0.1);
  }
  setFixedSize(static_cast<int>(std::floor(width * fit_)),
               static_cast<int>(std::floor(height * fit_)));
  for (const Part& part : parts_) {
    if (part.twips) part.widget->setGeometry(PixelRect(*part.twips));
    if (part.hasFont) {
      QFont font = ToQFont(part.font);
      font.setPointSizeF(font.pointSizeF() * fit_);
      part.widget->setFont(font);
    }
  }
  for (const Part& part : parts_) {
    if (auto* label = qobject_cast<QLabel*>(part.widget); label != nullptr && !part.twips) {
      FitTextToPanel(*label, fit_);
    }
  }
  for (const Picture& picture : pictures_) ShowPicture(picture);
}

// Centred where the program centred it; inside the screen's free area when shown smaller.
void QtDialog::PlaceOnScreen() {
  const QSize outer = frameGeometry().size() - geometry().size() + size();
  const double centreX = DesignPixels(placement_.left + placement_.width / 2);
  const double centreY = DesignPixels(placement_.top + placement_.height / 2);
  QPoint topLeft(static_cast<int>(std::lround(centreX - outer.width() / 2.0)),
                 static_cast<int>(std::lround(centreY - outer.height() / 2.0)));
  if (const QScreen* shown = screen(); shown != nullptr && fit_ < 1.0) {
    const QRect free = shown->availableGeometry();
    topLeft.setX(std::clamp(topLeft.x(), free.left(),
                            std::max(free.left(), free.right() + 1 - outer.width())));
    topLeft.setY(std::clamp(topLeft.y(), free.top(),
                            std::max(free.top(), free.bottom() + 1 - outer.height())));
  }
  move(topLeft);
}

Place QtDialog::PlacementTwips() const {
  return FrameTwips(*this);
}

void QtDialog::SetColors(Rgb back, Rgb fore) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(back));
  colours.setColor(QPalette::WindowText, ToQColor(fore));
  setPalette(colours);
  setAutoFillBackground(true);
}

void QtDialog::AddPart(QWidget* widget, const Place& placeTwips, const FontSpec* font) {
  parts_.push_back(Part{widget, placeTwips, font != nullptr ? *font : FontSpec{}, font != nullptr});
  contentRight_ = std::max(contentRight_, placeTwips.left + placeTwips.width);
  contentBottom_ = std::max(contentBottom_, placeTwips.top + placeTwips.height);
  ApplySize();
}

// The picture at its natural size times the fit, drawn for the screen's pixel ratio: a vector
// picture is drawn at that size, a bitmap smoothly scaled when it must be.
void QtDialog::ShowPicture(const Picture& picture) {
  // Only a plain file is read: opening a pipe in its place would wait for a writer for ever.
  if (QtKindOf(ToStdString(picture.path)) != FileKind::Regular) return;
  QImageReader reader(picture.path);
  const QSize natural = reader.size();
  if (!natural.isValid()) {
    picture.label->setPixmap(QPixmap(picture.path));
    return;
  }
  const double ratio = picture.label->devicePixelRatioF();
  const QSize device(static_cast<int>(std::lround(natural.width() * fit_ * ratio)),
                     static_cast<int>(std::lround(natural.height() * fit_ * ratio)));
  if (device != natural) reader.setScaledSize(device);
  QImage image = reader.read();
  if (image.isNull()) return;
  if (image.size() != device) {
    image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  image.setDevicePixelRatio(ratio);
  picture.label->setPixmap(QPixmap::fromImage(image));
}

void QtDialog::AddPicture(const std::string& name, const Place& placeTwips, const std::string& path,
                          const std::string& accessibleName) {
  auto* picture = new QLabel(this);
  picture->setObjectName(ToQString(name));
  picture->setAccessibleName(ToQString(accessibleName));
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // natural size, top-left aligned
  pictures_.push_back(Picture{picture, ToQString(path)});
  AddPart(picture, placeTwips, nullptr);
}

void QtDialog::AddPanel(const std::string& name, const Place& placeTwips, const std::string& text,
                        const FontSpec& font) {
  auto* panel = new QFrame(this);
  panel->setObjectName(ToQString(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);
  QPalette colours = panel->palette();
  colours.setColor(QPalette::Window, ToQColor(kPanelBack));
  colours.setColor(QPalette::WindowText, ToQColor(kPanelText));
  panel->setPalette(colours);
  panel->setAutoFillBackground(true);
  auto* label = new QLabel(ToQString(text), panel);
  label->setObjectName(ToQString(name) + "Text");
  // A screen reader says a window's loose labels with its title as the window opens: the text as
  // one run of words, without the breaks that lay it out.
  label->setAccessibleName(ToQString(text).simplified());
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(kPanelMarginX, kPanelMarginY, kPanelMarginX, kPanelMarginY);
  layout->addWidget(label);
  parts_.push_back(Part{label, std::nullopt, font, true});  // laid out by its panel
  AddPart(panel, placeTwips, nullptr);
}

void QtDialog::AddButton(const std::string& name, const Place& placeTwips,
                         const std::string& caption, const FontSpec& font, Handler onClick) {
  auto* button = new MarkedButton(ToQString(caption), this);
  button->setObjectName(ToQString(name));
  // Return and Enter press the focused button, as Space does, as on every other button.
  button->setAutoDefault(true);
  QObject::connect(button, &QPushButton::clicked, this, [onClick] {
    if (onClick) onClick();
  });
  AddPart(button, placeTwips, &font);
}

void QtDialog::ShowModal() {
  if (placed_) ApplySize();
  exec();
}

void QtDialog::Dismiss() {
  hide();
}

void QtDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The first showing knows the frame and the screen: size and centre the outer window as
  // asked. Later showings keep the place the user left it at.
  if (!shownOnce_ && placed_) {
    shownOnce_ = true;
    ApplySize();
    PlaceOnScreen();
  }
}

}  // namespace vel
