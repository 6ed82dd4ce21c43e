// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog window of the recording platform: its parts held in memory, clicks raised by tests.
#pragma once

#include <string>
#include <vector>

#include "platform/forms.h"

namespace vel {

class RecordingDialog : public Dialog {
 public:
  struct Part {
    std::string kind;  // "picture", "panel" or "button"
    std::string name;
    Place place;
    std::string text;  // picture path, panel text or button caption
    FontSpec font;
    Handler onClick;
    std::string accessibleName;  // a picture's
  };

  explicit RecordingDialog(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  const std::vector<Part>& Parts() const { return parts_; }
  const Part* FindPart(const std::string& name) const;
  Rgb BackColor() const { return back_; }
  Rgb ForeColor() const { return fore_; }
  int showCount = 0;
  bool modal = false;

  // What the user can do: click a button of the shown window, move the window.
  bool ClickButton(const std::string& name);
  void MoveTo(double left, double top);

  void SetCaption(const std::string& caption) override { caption_ = caption; }
  std::string Caption() const override { return caption_; }
  void SetPlacementTwips(const Place& place) override { place_ = place; }
  Place PlacementTwips() const override { return place_; }
  void SetColors(Rgb back, Rgb fore) override {
    back_ = back;
    fore_ = fore;
  }
  void AddPicture(const std::string& name, const Place& placeTwips, const std::string& path,
                  const std::string& accessibleName) override;
  void AddPanel(const std::string& name, const Place& placeTwips, const std::string& text,
                const FontSpec& font) override;
  void AddButton(const std::string& name, const Place& placeTwips, const std::string& caption,
                 const FontSpec& font, Handler onClick) override;
  void ShowModal() override;
  void Dismiss() override;
  bool Shown() const override { return visible_; }

 private:
  std::string name_, caption_;
  Place place_;
  Rgb back_{192, 192, 192}, fore_{0, 0, 0};
  std::vector<Part> parts_;
  bool visible_ = false;
};

}  // namespace vel
