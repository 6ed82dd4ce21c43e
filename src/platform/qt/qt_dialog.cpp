// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_dialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_units.h"

namespace vel {
namespace {

// The control pack's panel: light grey with black text, whatever the window's colours.
constexpr Rgb kPanelBack{192, 192, 192};
constexpr Rgb kPanelText{0, 0, 0};
constexpr double kContentMarginTwips = 60;

}  // namespace

QtDialog::QtDialog(const std::string& name, QWidget* parent) : QDialog(parent) {
  setObjectName(ToQString(name));
  // A title bar without system menu, close, minimize or maximize boxes.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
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

int QtDialog::Pixels(double twips) const {
  return static_cast<int>(std::lround(TwipsToPixels(twips, Dpi())));
}

QRect QtDialog::PixelRect(const Place& twips) const {
  return QRect(Pixels(twips.left), Pixels(twips.top), Pixels(twips.width), Pixels(twips.height));
}

void QtDialog::SetPlacementTwips(const Place& place) {
  placement_ = place;
  placed_ = true;
  ApplySize();
  move(Pixels(place.left), Pixels(place.top));
}

// The outer size less the window manager's frame, but never so small that a part is cut off.
void QtDialog::ApplySize() {
  const QSize frame = frameGeometry().size() - geometry().size();
  const int width = std::max(Pixels(placement_.width) - frame.width(),
                             Pixels(contentRight_ + kContentMarginTwips));
  const int height = std::max(Pixels(placement_.height) - frame.height(),
                              Pixels(contentBottom_ + kContentMarginTwips));
  setFixedSize(width, height);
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

void QtDialog::AddPicture(const std::string& name, const Place& placeTwips,
                          const std::string& path) {
  auto* picture = new QLabel(this);
  picture->setObjectName(ToQString(name));
  picture->setPixmap(QPixmap(ToQString(path)));  // natural size, top-left aligned
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setGeometry(PixelRect(placeTwips));
  contentRight_ = std::max(contentRight_, placeTwips.left + placeTwips.width);
  contentBottom_ = std::max(contentBottom_, placeTwips.top + placeTwips.height);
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
  label->setFont(ToQFont(font));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->addWidget(label);
  panel->setGeometry(PixelRect(placeTwips));
  contentRight_ = std::max(contentRight_, placeTwips.left + placeTwips.width);
  contentBottom_ = std::max(contentBottom_, placeTwips.top + placeTwips.height);
}

void QtDialog::AddButton(const std::string& name, const Place& placeTwips,
                         const std::string& caption, const FontSpec& font, Handler onClick) {
  auto* button = new QPushButton(ToQString(caption), this);
  button->setObjectName(ToQString(name));
  button->setFont(ToQFont(font));
  button->setAutoDefault(false);
  button->setGeometry(PixelRect(placeTwips));
  QObject::connect(button, &QPushButton::clicked, this, [onClick] {
    if (onClick) onClick();
  });
  contentRight_ = std::max(contentRight_, placeTwips.left + placeTwips.width);
  contentBottom_ = std::max(contentBottom_, placeTwips.top + placeTwips.height);
}

void QtDialog::ShowModal() {
  if (placed_) ApplySize();
  exec();
}

void QtDialog::Dismiss() {
  hide();
}

void QtDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
}

void QtDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The first showing knows the frame: size and centre the outer window as asked. Later
  // showings keep the place the user left it at.
  if (!shownOnce_ && placed_) {
    shownOnce_ = true;
    ApplySize();
    move(Pixels(placement_.left), Pixels(placement_.top));
  }
}

}  // namespace vel
