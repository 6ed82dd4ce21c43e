// SPDX-License-Identifier: GPL-3.0-or-later
// The plain controls on the surface: labels, push buttons and the read-only text box.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>
#include <optional>
#include <vector>

#include "platform/qt/qt_label_group.h"
#include "platform/qt/qt_widget_control.h"

namespace vel {

// Whether a line of text, centred in a box, keeps its ink and its ascent and descent inside.
bool CentredLineFits(const QFont& font, const QWidget* device, const QString& text,
                     const QRectF& box);

// A clickable label; centred text unless it sizes itself to its caption. A label of fixed size
// shows its whole caption on one line: a caption whose ink its font would make wider or taller
// than the box is shown a little smaller, in the size of its group (QtLabelGroup).
class QtLabel : public WidgetControl<QLabel> {
 public:
  QtLabel(QtSurface& surface, const QString& objectName);
  ~QtLabel() override;
  QtLabel(const QtLabel&) = delete;
  QtLabel& operator=(const QtLabel&) = delete;
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override { return caption_; }
  void SetAutoSize(bool autoSize) override;
  void SetShown(bool visible) override;
  void SetBorder(bool border) override;
  // An auto-size label reports the size its caption takes.
  Place GetPlace() const override;
  void FitToSurface() override;
  // A label without a name of its own is named by its text, and Qt tells a screen reader of
  // every new text of such a label. Held, it is named by the text it had, which it keeps as its
  // name whatever it shows; let go, it is named by its text again, told once.
  void HoldSpokenChanges(bool hold) override;

  // Leaves the label's group for another, in which it is to have room for the texts besides
  // its caption.
  void JoinGroup(std::shared_ptr<QtLabelGroup> group, const QStringList& roomFor);
  // What its group fits: the box its text must keep to (empty for a label that sizes itself to
  // its caption), the caption and the font the program asked for.
  QRectF TextBox() const;
  QString CaptionText() const { return captionText_; }
  const QFont& RequestedFont() const { return baseFont_; }
  // The font its group gives it.
  void ShowInFont(const QFont& font);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void FontChanged() override;
  // An opaque label keeps the pictures of the last captions it showed whole, and shows such a
  // caption again from its picture: the readout's weekday comes back every seventh step, a
  // day stepped back to at once, and their text costs a step more to draw than all the
  // step's own drawing on the surface.
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Everything that decides how the label looks.
  struct Look {
    QString text;
    QSize size;
    int ratio = 0;
    QFont font;
    qint64 palette = 0;
    bool enabled = false, active = false;
    int frame = 0, margin = 0, indent = 0;
    Qt::Alignment alignment;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool operator==(const Look&) const = default;
  };
  // The look now, or nothing for a label that lets what lies below it show through.
  std::optional<Look> PictureLook() const;
  struct KeptPicture {
    Look look;
    QImage picture;
  };
  std::vector<KeptPicture> kept_;  // the most recent last

  std::string caption_;
  QString captionText_;
  bool autoSize_ = false;
  bool namedByHeldText_ = false;
  // The font the program asked for, resolved once: the readout's labels change their text on
  // every marker step, and resolving a new font each time would cost more than the step.
  QFont baseFont_;
  std::shared_ptr<QtLabelGroup> group_;
};

// A push button; "&" in its caption marks the access key.
class QtButton : public WidgetControl<QPushButton> {
 public:
  QtButton(QtSurface& surface, const QString& objectName);
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override { return caption_; }

 protected:
  // The access key clicks the button as the key goes down. Qt would show the button pressed
  // for a tenth of a second first and click after it, and what runs meanwhile (a step of a
  // search that the key is to stop) would come before the click.
  bool event(QEvent* event) override;
  // The style's own focus frame is a thin line in the highlight colour, hard to see.
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string caption_;
};

// The read-only text box with a vertical scroll bar: black text on white. Laying out a text editor
// and its text is among the dearest things a window does, and the box is hidden until its screen is
// entered, so the editor inside is made when the box is first shown; until then the box keeps its
// text. It inherits the box's font and colours. The keyboard focus it is given goes to the editor,
// and the box draws the controls' focus mark around the editor while it has it.
class QtTextBox : public WidgetControl<QWidget> {
 public:
  QtTextBox(QtSurface& surface, const QString& objectName);
  void SetShown(bool visible) override;
  bool HoldsFocus() const override;
  void SetSpokenName(const std::string& name) override;
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override { return caption_; }
  // The editor, or nullptr while the box has never been shown.
  QPlainTextEdit* Editor() const { return editor_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowTextInEditor();
  // The editor's place: inside the room the focus mark takes.
  QRect EditorRect() const;

  std::string caption_;
  QPlainTextEdit* editor_ = nullptr;
};

}  // namespace vel
