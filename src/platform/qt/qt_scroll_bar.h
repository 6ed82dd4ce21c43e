// SPDX-License-Identifier: GPL-3.0-or-later
// A horizontal scroll bar. Every change of its value runs the change handler at once,
// inside the write that caused it: the user's, the program's own, and the clamping that a
// new Min or Max forces. Signals are never blocked; the handlers are written for this.
//
// Keys step it as its arrows and trough do, through the same slider actions, so a key raises
// exactly the change events that the mouse raises: Right by SmallChange up, Left down; End to
// Max, Home to Min. Up, Down, Page Up and Page Down go as the program reads the bar
// (SetUpKeysRaise). (QScrollBar's own keys run backwards on a horizontal bar, which inverts
// its controls by default.)
//
// A thumb that is dragged changes the value as it moves; letting it go runs onThumbRelease.
// A bar that hides or is disabled under a held thumb lets it go without a release: the user
// did not let go, and the bar's next showing must not find it still held.
#pragma once

#include <QImage>
#include <QScrollBar>
#include <optional>

#include "platform/qt/qt_widget_control.h"

namespace vel {

class QtScrollBar : public WidgetControl<QScrollBar, ScrollBar> {
 public:
  QtScrollBar(QtSurface& surface, const QString& objectName);

  void SetCaption(const std::string&) override {}
  std::string Caption() const override { return {}; }

  void SetMin(int value) override { setMinimum(value); }
  int Min() const override { return minimum(); }
  void SetMax(int value) override { setMaximum(value); }
  int Max() const override { return maximum(); }
  void SetPosition(int value) override { setValue(value); }
  int Position() const override { return value(); }
  void SetSmallChange(int step) override { setSingleStep(step); }
  int SmallChange() const override { return singleStep(); }
  void SetLargeChange(int step) override { setPageStep(step); }
  int LargeChange() const override { return pageStep(); }
  bool ThumbHeld() const override { return isSliderDown(); }
  void SetUpKeysRaise(bool raise) override { upKeysRaise_ = raise; }
  bool UpKeysRaise() const override { return upKeysRaise_; }

 protected:
  // A bar with a key-down handler takes Tab, Shift+Tab and Enter for it, before Qt's focus
  // chain would take them; a bar without one leaves Tab to move the focus as usual.
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The style draws no focus mark on a scroll bar; a keyboard user must see which bar the
  // arrow keys move, so a bar with the focus carries the controls' focus mark. Fusion draws
  // the arrows a few pixels large whatever the bar's size: under Fusion the bar draws them
  // itself, as large as the room inside the focus mark allows, so that the mark, when it
  // comes, runs around them and never over them.
  void paintEvent(QPaintEvent* event) override;
  // A new value repaints only where the thumb was and where it is now, and nothing when it
  // stays on the same pixels: a marker step moves the bars by a day, and repainting a styled
  // bar whole costs more than the step's drawing. Under Fusion, where neither the pointer nor
  // a held button makes a part of the bar look otherwise, the bar keeps its picture: a thumb
  // that only moved along the track is the same picture with the thumb's columns moved and
  // the track's drawn where it left, and the style is not asked to paint at all (it costs a
  // marker step more than all the step's own drawing).
  void sliderChange(SliderChange change) override;
  void resizeEvent(QResizeEvent* event) override;
  // Qt's own menu of scrolling commands (Scroll here, Left edge, ...) is not this program's:
  // a right-click or the Menu key on a bar brings the window's menu, where it has one
  // (the plot screen's chart menu takes the request before the bar sees it), else nothing.
  void contextMenuEvent(QContextMenuEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void RunKeyDown(int key, Qt::KeyboardModifiers modifiers);
  void DropHeldThumb();
  bool StyleIsFusion() const;
  void HideStyleArrows();
  // The focus mark's inset: at the bar's edge on a small bar, to leave the arrows room.
  int MarkInset() const;
  // The arrows of the buttons that lie in the painted region.
  void DrawArrows(const QRegion& painted);
  QRect ThumbRect() const;
  // What a move of the thumb from one place to another changes on the bar.
  QRegion ChangedByThumbMove(const QRect& from, const QRect& to) const;

  // Everything besides the value that decides how the bar looks.
  struct Look {
    QSize size;
    int ratio = 0;
    bool focus = false, enabled = false, active = false;
    qint64 palette = 0;
    const QStyle* style = nullptr;
    int min = 0, max = 0, page = 0, thumbWidth = 0;
    bool operator==(const Look&) const = default;
  };
  // The look now, with the thumb where it is, or nothing where the bar's picture cannot stand
  // for its painting: another style, the pointer over it or a button held, a fractional pixel
  // ratio.
  std::optional<Look> PictureLook(const QRect& thumb) const;
  // Keeps what the window shows of the bar, just painted whole, as its picture.
  void KeepShownPicture();
  // Whether a thumb moved from one place to another, keeping its length, lies on plain track
  // at both (the groove's columns, which all look alike), with a column of it beside both.
  bool AlongPlainTrack(const QRect& from, const QRect& to) const;
  // That column, or -1.
  int PlainTrackBeside(const QRect& from, const QRect& to) const;
  // Moves the thumb in the picture from the place it shows to where it is now; false where the
  // move is not along plain track.
  bool MoveThumbInPicture(const QRect& to);
  bool PictureIsCurrent() const;

  QImage picture_;      // the bar as the window shows it, at device pixels
  QRect pictureThumb_;  // where the thumb lies in it
  Look pictureLook_;

  QRect thumb_;            // where the thumb was at the last change
  QSize thumbBarSize_;     // the bar's size then
  bool wasAtEnd_ = false;  // the value was at Min or Max then
  bool upKeysRaise_ = false;
  QColor arrowColour_;          // the style's text colour, which draws the arrows
  bool droppingThumb_ = false;  // letting the thumb go for the user, without a release
};

}  // namespace vel
