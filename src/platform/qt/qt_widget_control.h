// SPDX-License-Identifier: GPL-3.0-or-later
// What every control laid over the drawing surface shares: its name as the widget's object
// name, its place in virtual units re-mapped whenever the surface resizes, its colours and
// font. Each kind of control adds its caption and events on top.
#pragma once

#include <QPalette>
#include <QWidget>
#include <string>

#include "platform/forms.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_surface.h"

namespace vel {

inline QString ControlObjectName(const std::string& name, int index) {
  return ToQString(ControlName(name, index));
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

  void SetVisible(bool visible) override { QtWidget::setVisible(visible); }
  // The control's own flag, whether or not the window is on the screen yet.
  bool Visible() const override { return !QtWidget::isHidden(); }
  void SetEnabled(bool enabled) override { QtWidget::setEnabled(enabled); }
  bool Enabled() const override { return QtWidget::isEnabled(); }

  void SetPlace(const Place& place) override {
    place_ = place;
    FitToSurface();
  }
  Place GetPlace() const override { return place_; }
  void FitToSurface() override { QtWidget::setGeometry(surface_.ToWidgetRect(place_)); }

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
    QtWidget::setFont(ToQFont(font));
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

 protected:
  virtual void FontChanged() {}
  void RunClick() { CallHandler(this->onClick); }
  // Whether the program named the control itself; a button otherwise takes its caption.
  bool HasOwnAccessibleName() const { return ownAccessibleName_; }
  QtSurface& OwnSurface() { return surface_; }
  const QtSurface& OwnSurface() const { return surface_; }
  Place& StoredPlace() { return place_; }

 private:
  QtSurface& surface_;
  Place place_;
  Rgb backColor_ = ToRgb(QtWidget::palette().color(QPalette::Window));
  FontSpec font_;
  bool ownAccessibleName_ = false;
};

}  // namespace vel
