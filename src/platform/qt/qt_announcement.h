// SPDX-License-Identifier: GPL-3.0-or-later
// A message that a screen reader says at once, wherever the keyboard focus is.
//
// Screen readers speak what changes on the focused object, and nothing else; a marker moved by
// the mouse or by a search changes no focused object at all. Qt 6.4 has no announcement event,
// and its name and description change events reach Orca in a form it cannot speak. What every
// screen reader does speak is a notification that appears: the message becomes the name of an
// invisible notification that appears afresh for each message. Each notification is shown once
// and stays; each later message only tells screen readers that it went and came again, which
// costs nothing on the screen (a shown widget would be laid out and painted around anew, a
// large part of a marker step).
//
// A screen reader reads the notification's name when it comes to the event, which may be after
// the program said something more (a short search ends moments after it starts). Two
// notifications take turns, so that the words of one message are still there when the next
// one has been said: a search's start is read as its start, not as its end.
#pragma once

#include <QObject>
#include <QString>
#include <array>

class QWidget;

namespace vel {

class QtAnnouncement : public QObject {
 public:
  explicit QtAnnouncement(QWidget& parent);
  void Say(const QString& text);

 private:
  std::array<QWidget*, 2> notifications_{};  // owned by the parent; the last said is named
                                             // "announcement"
  std::size_t last_ = 0;
};

}  // namespace vel
