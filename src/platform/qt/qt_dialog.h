// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog window on Qt (the About window): fixed size, placed and laid out in twips, with
// no close, minimize or maximize box. Escape and the window manager's close do nothing, so
// its own buttons are the only way out. Shown modally; hiding it ends the modal state and
// keeps it, with its place, for the next showing.
#pragma once

#include <QDialog>
#include <vector>

#include "platform/forms.h"

namespace vel {

class QtDialog : public QDialog, public Dialog {
 public:
  QtDialog(const std::string& name, QWidget* parent);

  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void SetPlacementTwips(const Place& place) override;
  Place PlacementTwips() const override;
  void SetColors(Rgb back, Rgb fore) override;
  void AddPicture(const std::string& name, const Place& placeTwips,
                  const std::string& path) override;
  void AddPanel(const std::string& name, const Place& placeTwips, const std::string& text,
                const FontSpec& font) override;
  void AddButton(const std::string& name, const Place& placeTwips, const std::string& caption,
                 const FontSpec& font, Handler onClick) override;
  void ShowModal() override;
  void Dismiss() override;
  bool Visible() const override { return isVisible(); }

 protected:
  void reject() override {}
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  double Dpi() const;
  int Pixels(double twips) const;
  QRect PixelRect(const Place& twips) const;
  void ApplySize();

  Place placement_;
  double contentRight_ = 0, contentBottom_ = 0;  // twips, the parts' extent
  bool placed_ = false;
  bool shownOnce_ = false;
  std::vector<Handler> handlers_;
};

}  // namespace vel
