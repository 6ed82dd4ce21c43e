// SPDX-License-Identifier: GPL-3.0-or-later
// A message that a screen reader says at once, wherever the keyboard focus is.
//
// Screen readers speak what changes on the focused object, and nothing else; a marker moved by
// the mouse or by a search changes no focused object at all. Qt 6.4 has no announcement event,
// and its name and description change events reach Orca in a form it cannot speak. What every
// screen reader does speak is a notification that appears: the message becomes the name of an
// invisible notification that appears afresh for each message. The widget itself is shown once
// and stays; each later message only tells screen readers that it went and came again, which
// costs nothing on the screen (a shown widget would be laid out and painted around anew, a
// large part of a marker step).
#pragma once

#include <QString>
#include <QWidget>

namespace vel {

class QtAnnouncement : public QWidget {
 public:
  explicit QtAnnouncement(QWidget& parent);
  void Say(const QString& text);
};

}  // namespace vel
