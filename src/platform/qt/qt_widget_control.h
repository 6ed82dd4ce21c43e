// SPDX-License-Identifier: GPL-3.0-or-later
// What every control laid over the drawing surface shares: its name as the widget's object
// name, its place in virtual units re-mapped whenever the surface resizes, its colours and
// font. Each kind of control adds its caption and events on top.
#pragma once

#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <string>

#include "platform/forms.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_surface.h"

namespace vel {

inline QString ControlObjectName(const std::string& name, int index) {
  return ToQString(ControlName(name, index));
}

// The focus mark of the controls on the surface, drawn over the control's own picture: a black
// ring two pixels wide inside the control's own border (inset pixels in from its edge), on the
// styles' light grey faces and troughs or a white text box, where it differs from what is there
// without the focus by far more than the 3:1 a focus mark needs to be seen. The control keeps
// its outline, so on a dark panel the mark does not read as a smaller control.
inline void DrawFocusMark(QWidget& widget, int inset) {
  QPainter painter(&widget);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 2));
  const double middle = inset + 1.0;  // the pen's middle line
  painter.drawRect(QRectF(widget.rect()).adjusted(middle, middle, -middle, -middle));
}
// The inset of a control's focus mark: inside the style's border, and less on a small control.
inline int FocusMarkInset(const QWidget& widget) {
  return std::clamp(std::min(widget.width(), widget.height()) / 7, 1, 3);
}

template <class QtWidget, class Interface = Control>
class WidgetControl : public QtWidget, public Interface, public SurfacePlaced {
 public:
  WidgetControl(QtSurface& surface, const QString& objectName)
      : QtWidget(&surface), surface_(surface) {
    QtWidget::setObjectName(objectName);
    QtWidget::hide();  // every control starts hidden
    SetCaptionFont(FontSpec{});
  }

  void SetShown(bool visible) override { QtWidget::setVisible(visible); }
  // The control's own flag, whether or not the window is on the screen yet.
  bool Shown() const override { return !QtWidget::isHidden(); }
  void SetAvailable(bool enabled) override { QtWidget::setEnabled(enabled); }
  bool Available() const override { return QtWidget::isEnabled(); }

  void SetPlace(const Place& place) override {
    place_ = place;
    FitToSurface();
  }
  Place GetPlace() const override { return place_; }
  void FitToSurface() override {
    QtWidget::setGeometry(surface_.ToWidgetRect(place_));
    // The window's shape decides how large texts are shown; it is known only once placed.
    if (surface_.TextFactor() != appliedTextFactor_) SetCaptionFont(font_);
  }

  void SetBackColor(Rgb colour) override {
    backColor_ = colour;
    QPalette palette = QtWidget::palette();
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
      palette.setColor(role, ToQColor(colour));
    }
    QtWidget::setPalette(palette);
    QtWidget::setAutoFillBackground(true);
  }
  Rgb BackColor() const override { return backColor_; }
  void SetForeColor(Rgb colour) override {
    QPalette palette = QtWidget::palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(role, ToQColor(colour));
    }
    QtWidget::setPalette(palette);
  }
  void SetCaptionFont(const FontSpec& font) override {
    font_ = font;
    appliedTextFactor_ = surface_.TextFactor();
    QtWidget::setFont(surface_.TextFont(font));
    FontChanged();
  }
  FontSpec CaptionFont() const override { return font_; }

  // Only labels size themselves to their caption or draw a frame.
  void SetAutoSize(bool) override {}
  void SetBorder(bool) override {}

  void TakeFocus() override { QtWidget::setFocus(Qt::OtherFocusReason); }
  // The window's focus, also while another program's window is the active one.
  bool HoldsFocus() const override {
    return QtWidget::isVisible() && QtWidget::window()->focusWidget() == this;
  }
  void SetSpokenName(const std::string& name) override {
    ownAccessibleName_ = !name.empty();
    QtWidget::setAccessibleName(ToQString(name));
  }
  std::string SpokenName() const override { return ToStdString(QtWidget::accessibleName()); }
  // Qt tells a screen reader of the change itself; held, the change waits for the letting go.
  void SetSpokenDescription(const std::string& text) override {
    if (held_) {
      heldDescription_ = ToQString(text);
      descriptionWaits_ = true;
      return;
    }
    ApplyDescription(ToQString(text));
  }
  std::string SpokenDescription() const override {
    return ToStdString(descriptionWaits_ ? heldDescription_ : QtWidget::accessibleDescription());
  }
  void HoldSpokenChanges(bool hold) override {
    held_ = hold;
    if (hold || !descriptionWaits_) return;
    descriptionWaits_ = false;
    ApplyDescription(heldDescription_);
  }

 protected:
  virtual void FontChanged() {}
  void RunClick() { CallHandler(this->onClick); }
  // Whether the program named the control itself; a button otherwise takes its caption.
  bool HasOwnAccessibleName() const { return ownAccessibleName_; }
  QtSurface& OwnSurface() { return surface_; }
  const QtSurface& OwnSurface() const { return surface_; }
  Place& StoredPlace() { return place_; }

 private:
  void ApplyDescription(const QString& description) {
    if (description != QtWidget::accessibleDescription()) {
      QtWidget::setAccessibleDescription(description);
    }
  }

  QtSurface& surface_;
  Place place_;
  Rgb backColor_ = ToRgb(QtWidget::palette().color(QPalette::Window));
  FontSpec font_;
  double appliedTextFactor_ = 0;
  bool ownAccessibleName_ = false;
  bool held_ = false;
  bool descriptionWaits_ = false;  // a description set while held, not yet told
  QString heldDescription_;
};

}  // namespace vel
