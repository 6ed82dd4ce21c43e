// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the texts the program puts in widgets fit the widgets' fixed boxes, measured with
// the fonts the widgets really got. Header-only: only the tests named qt_*_test.cpp link Qt.
#pragma once

#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vel::testing {

// What does not fit, one line each: the widget's name, its text and the sizes; empty if all
// fits.
inline std::string Misfit(const QWidget& widget, const QString& text, QSizeF need, QSize have) {
  return widget.objectName().toStdString() + " \"" + text.toStdString() + "\": needs " +
         std::to_string(need.width()) + "x" + std::to_string(need.height()) + ", has " +
         std::to_string(have.width()) + "x" + std::to_string(have.height());
}

// The room a line of text takes in a font: its advance, and its ascent and descent as the
// font gives them (unrounded: a box is too small only when the line's real extent is larger).
inline bool Fits(QSizeF need, QSize have) {
  return need.width() <= have.width() && need.height() <= have.height();
}

// A button's caption, without the "&" of its access key, inside the part of the button its
// style leaves for the caption.
inline std::vector<std::string> ButtonMisfits(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QRect contents =
      button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  const QString shown = QString(button.text()).remove(QLatin1Char('&'));
  const QFontMetricsF metrics(button.font());
  const QSizeF need(metrics.horizontalAdvance(shown), metrics.ascent() + metrics.descent());
  if (Fits(need, contents.size())) return {};
  return {Misfit(button, shown, need, contents.size())};
}

// A label's text in its frame: on one line, or wrapped at blanks when the label wraps; no
// word wider than the label and no line cut off at the bottom.
inline std::vector<std::string> LabelMisfits(const QLabel& label, const QString& text) {
  const QRect box = label.contentsRect();
  const QFontMetricsF metrics(label.font());
  const double lineHeight = metrics.ascent() + metrics.descent();
  if (!label.wordWrap()) {
    // One line, its ink placed as the label's alignment places it.
    const QRectF ink = metrics.boundingRect(text);
    const double advance = metrics.horizontalAdvance(text);
    const double start = (label.alignment() & Qt::AlignHCenter) ? (box.width() - advance) / 2 : 0;
    const double inkLeft = start + ink.left(), inkRight = inkLeft + ink.width();
    // The glyph bounds are rounded out to whole pixels: under a pixel past the box is rounding.
    if (inkLeft > -1 && inkRight < box.width() + 1 && lineHeight <= box.height()) return {};
    return {Misfit(label, text, QSizeF(ink.width(), lineHeight), box.size())};
  }
  double widest = 0;
  for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
    widest = std::max(widest, metrics.horizontalAdvance(word));
  }
  const QRectF laidOut = metrics.boundingRect(
      QRectF(0, 0, box.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  // Lines after the first are a line spacing apart; the last needs its full descent.
  const double lines = std::round((laidOut.height() - lineHeight) / metrics.lineSpacing()) + 1;
  const QSizeF need(widest, (lines - 1) * metrics.lineSpacing() + lineHeight);
  if (Fits(need, box.size())) return {};
  return {Misfit(label, text, need, box.size())};
}

// Every shown button and label under root with its present text, and every text box shows its
// lines whole across (no sideways scrolling).
inline std::vector<std::string> ShownTextMisfits(const QWidget& root) {
  std::vector<std::string> misfits;
  auto add = [&misfits](const std::vector<std::string>& more) {
    misfits.insert(misfits.end(), more.begin(), more.end());
  };
  for (const QPushButton* button : root.findChildren<QPushButton*>()) {
    if (button->isVisible()) add(ButtonMisfits(*button));
  }
  for (const QLabel* label : root.findChildren<QLabel*>()) {
    if (label->isVisible() && !label->text().isEmpty() && label->pixmap().isNull()) {
      add(LabelMisfits(*label, label->text()));
    }
  }
  for (const QPlainTextEdit* editor : root.findChildren<QPlainTextEdit*>()) {
    if (editor->isVisible() && editor->horizontalScrollBar()->maximum() > 0) {
      misfits.push_back(editor->objectName().toStdString() + " scrolls sideways");
    }
  }
  return misfits;
}

}  // namespace vel::testing
