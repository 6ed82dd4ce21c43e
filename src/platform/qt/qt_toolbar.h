// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar along the top of the main window and its picture buttons.
//
// The toolbar keeps a fixed physical height in twips whatever the window size; in virtual
// units of the surface it lies just above it (Top() is minus its height). The buttons sit
// at their twips places within it. Pointer movement over the buttons and over the bare
// toolbar runs their own handlers. It is drawn as a raised panel: the window's colour with
// a light edge above and to the left and a dark one below and to the right. A plain widget, not
// a QToolBar: the buttons are placed by hand and never overflow, and a QToolBar loads the
// style's icons for an overflow button on every start.
#pragma once

#include <QToolButton>
#include <QWidget>

#include "platform/forms.h"
#include "platform/qt/qt_surface.h"

namespace vel {

class QtToolbar : public QWidget, public Toolbar {
 public:
  QtToolbar(QWidget* parent, const QtSurface& surface);
  void SetShown(bool visible) override { setVisible(visible); }
  bool Shown() const override { return !isHidden(); }
  void SetHeightTwips(double height) override;
  double Top() const override { return -HeightUnits(); }
  double HeightUnits() const override;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  const QtSurface& surface_;
};

class QtToolButton : public QToolButton, public ToolButton {
 public:
  QtToolButton(QtToolbar& toolbar, int index, const Place& placeTwips, const QString& picture);
  Place GetPlaceTwips() const override { return placeTwips_; }
  void SetSpokenName(const std::string& name) override {
    setAccessibleName(QString::fromStdString(name));
  }
  std::string SpokenName() const override { return accessibleName().toStdString(); }
  // Re-places the button from twips, after a change of the screen's dots per inch.
  void FitToToolbar();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Place placeTwips_;
};

}  // namespace vel
