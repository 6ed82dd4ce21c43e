// The plain controls on the surface: labels, push buttons and the read-only text box.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/qt_widget_control.h"

namespace vel {

// A clickable label; centred text unless it sizes itself to its caption.
class QtLabel : public WidgetControl<QLabel> {
 public:
  QtLabel(QtSurface& surface, const QString& objectName);
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override { return caption_; }
  void SetAutoSize(bool autoSize) override;
  void SetBorder(bool border) override;
  // An auto-size label reports the size it took.
  Place GetPlace() const override;
  void FitToSurface() override;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void FontChanged() override { FitToSurface(); }

 private:
  std::string caption_;
  bool autoSize_ = false;
};

// A push button; "&" in its caption marks the access key.
class QtButton : public WidgetControl<QPushButton> {
 public:
  QtButton(QtSurface& surface, const QString& objectName);
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override { return caption_; }

 private:
  std::string caption_;
};

// The read-only text box with a vertical scroll bar: black text on white.
class QtTextBox : public WidgetControl<QPlainTextEdit> {
 public:
  QtTextBox(QtSurface& surface, const QString& objectName);
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override { return caption_; }

 private:
  std::string caption_;
};

}  // namespace vel
