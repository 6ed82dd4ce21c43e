// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog window on Qt (the About window), placed and laid out in twips. Its size is fixed,
// but it is never larger than the screen's free area: on a small screen, or at a large pixel
// ratio, the whole window (parts, texts and picture) is shown smaller, centred where it was
// meant to be. Escape, Alt+F4 and the window manager's close box hide it as its own buttons
// do. Shown modally; hiding it ends the modal state and keeps it, with its place, for the next
// showing.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "platform/forms.h"

class QLabel;

namespace vel {

class QtDialog : public QDialog, public Dialog {
 public:
  QtDialog(const std::string& name, QWidget* parent);

  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void SetPlacementTwips(const Place& place) override;
  Place PlacementTwips() const override;
  void SetColors(Rgb back, Rgb fore) override;
  void AddPicture(const std::string& name, const Place& placeTwips, const std::string& path,
                  const std::string& accessibleName) override;
  void AddPanel(const std::string& name, const Place& placeTwips, const std::string& text,
                const FontSpec& font) override;
  void AddButton(const std::string& name, const Place& placeTwips, const std::string& caption,
                 const FontSpec& font, Handler onClick) override;
  void ShowModal() override;
  void Dismiss() override;
  bool Shown() const override { return isVisible(); }

  // How much smaller than designed the window is shown to fit the screen: 1 when it fits.
  double FitFactor() const { return fit_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // A part of the window with its designed place and font.
  struct Part {
    QWidget* widget;
    std::optional<Place> twips;  // none: laid out by its parent
    FontSpec font;
    bool hasFont;
  };
  struct Picture {
    QLabel* label;
    QString path;
  };

  double Dpi() const;
  // Pixels of a length in twips at the screen's dots per inch, before fitting.
  double DesignPixels(double twips) const;
  int Pixels(double twips) const;
  QRect PixelRect(const Place& twips) const;
  void AddPart(QWidget* widget, const Place& placeTwips, const FontSpec* font);
  // Works out the fit to the screen and lays out every part at it.
  void ApplySize();
  void PlaceOnScreen();
  void ShowPicture(const Picture& picture);

  Place placement_;
  double contentRight_ = 0, contentBottom_ = 0;  // twips, the parts' extent
  double fit_ = 1.0;
  bool placed_ = false;
  bool shownOnce_ = false;
  std::vector<Part> parts_;
  std::vector<Picture> pictures_;
};

}  // namespace vel
