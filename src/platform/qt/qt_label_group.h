// SPDX-License-Identifier: GPL-3.0-or-later
// Labels that show their captions in one font size: the largest, in steps of 2 % down from the
// size the program asked for, at which every label of the group keeps its caption and each text
// it is to have room for on one line inside its box. Each label of fixed size is in one group;
// a label the program put in none is a group of its own.
//
// The size is found again when a label's box, pixel ratio or font changes; a new caption is
// measured once, and only makes the group smaller when it does not fit: the readout's labels
// change their captions on every marker step, and their size must neither jump nor cost a
// measuring of every text.
#pragma once

#include <QFont>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace vel {

class QtLabel;

class QtLabelGroup {
 public:
  // Takes the label in, to have room for the texts besides its caption.
  void Add(QtLabel& label, const QStringList& roomFor);
  void Remove(const QtLabel& label);
  // Gives every label of the group the group's font for what they have now.
  void Fit();

 private:
  struct Member {
    QtLabel* label;
    QStringList roomFor;
    // What the size was found for.
    QRectF box;
    qreal ratio = 0;
    QFont font;
    bool roomChecked = false;  // every text of roomFor fits at the group's size
    QSet<QString> captionsFitting;
  };
  // Whether a text fits the member's box at the group's present size.
  bool Fits(const Member& member, const QString& text) const;
  QFont FontAtSize(const QFont& font) const;
  // Steps the size down until the text fits the member's box, or no further step is left.
  void MakeRoom(const Member& member, const QString& text);

  std::vector<Member> members_;
  int stepsDown_ = 0;
};

}  // namespace vel
