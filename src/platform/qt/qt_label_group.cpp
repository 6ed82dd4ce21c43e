// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_label_group.h"

#include <algorithm>
#include <cmath>

#include "platform/qt/qt_controls.h"

namespace vel {
namespace {

// Small steps down: hinting makes a font's extent not quite proportional to its size.
constexpr double kStep = 0.98;
constexpr int kMostSteps = 20;
// Dates are many; weekdays and state words few. Keep the memory small either way.
constexpr qsizetype kCaptionsRemembered = 64;

}  // namespace

void QtLabelGroup::Add(QtLabel& label, const QStringList& roomFor) {
  members_.push_back(Member{&label, roomFor, {}, 0, {}, false, {}});
}

void QtLabelGroup::Remove(const QtLabel& label) {
  std::erase_if(members_, [&label](const Member& member) { return member.label == &label; });
}

QFont QtLabelGroup::FontAtSize(const QFont& font) const {
  QFont sized = font;
  if (stepsDown_ > 0) sized.setPointSizeF(font.pointSizeF() * std::pow(kStep, stepsDown_));
  return sized;
}

bool QtLabelGroup::Fits(const Member& member, const QString& text) const {
  return CentredLineFits(FontAtSize(member.font), member.label, text, member.box);
}

void QtLabelGroup::MakeRoom(const Member& member, const QString& text) {
  // A smaller size keeps every text that fitted a larger one.
  while (stepsDown_ < kMostSteps && !Fits(member, text)) ++stepsDown_;
}

void QtLabelGroup::Fit() {
  bool boxesChanged = false;
  bool anyCaption = false;
  for (Member& member : members_) {
    const QRectF box = member.label->TextBox();
    const qreal ratio = member.label->devicePixelRatioF();
    const QFont& font = member.label->RequestedFont();
    if (box != member.box || ratio != member.ratio || font != member.font) {
      member.box = box;
      member.ratio = ratio;
      member.font = font;
      boxesChanged = true;
    }
    anyCaption = anyCaption || (!box.isEmpty() && !member.label->CaptionText().isEmpty());
  }
  if (boxesChanged) {
    stepsDown_ = 0;
    for (Member& member : members_) {
      member.roomChecked = false;
      member.captionsFitting.clear();
    }
  }
  // Labels without a caption are not measured: measuring loads a font the window's first
  // picture may not need.
  if (anyCaption) {
    for (Member& member : members_) {
      if (member.box.isEmpty()) continue;
      if (!member.roomChecked) {
        for (const QString& text : member.roomFor) MakeRoom(member, text);
        member.roomChecked = true;
      }
      const QString caption = member.label->CaptionText();
      if (caption.isEmpty() || member.captionsFitting.contains(caption)) continue;
      MakeRoom(member, caption);
      if (member.captionsFitting.size() >= kCaptionsRemembered) member.captionsFitting.clear();
      member.captionsFitting.insert(caption);
    }
  }
  // A label with no box to fit (one that sizes itself to its caption, or one not placed yet)
  // keeps the size asked for.
  for (const Member& member : members_) {
    member.label->ShowInFont(member.box.isEmpty() ? member.font : FontAtSize(member.font));
  }
}

}  // namespace vel
