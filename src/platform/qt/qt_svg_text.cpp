// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_svg_text.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QString>

namespace vel {
namespace {

// A group of QSvgGenerator's holding one text run: the group's attributes, the text's
// attributes before and after its place, its place, and the run.
const QRegularExpression& TextGroup() {
  static const QRegularExpression pattern(
      QStringLiteral("<g ([^>]*)>\\n<text ([^>]*?) x=\"([^\"]*)\" y=\"([^\"]*)\"([^>]*)>"
                     "([^<]*)</text>\\n</g>\\n"));
  return pattern;
}

// Runs of one line in one font, one after the other, as one text element at the first one's
// place.
QString JoinRuns(const QString& svg) {
  QString joined;
  joined.reserve(svg.size());
  qsizetype copied = 0;
  QRegularExpressionMatchIterator found = TextGroup().globalMatch(svg);
  while (found.hasNext()) {
    const QRegularExpressionMatch first = found.next();
    QString runs = first.captured(6);
    qsizetype end = first.capturedEnd();
    while (found.hasNext()) {
      const QRegularExpressionMatch next = found.peekNext();
      const bool continues =
          svg.mid(end, next.capturedStart() - end).trimmed().isEmpty() &&
          next.captured(1) == first.captured(1) && next.captured(2) == first.captured(2) &&
          next.captured(4) == first.captured(4) && next.captured(5) == first.captured(5);
      if (!continues) break;
      runs += next.captured(6);
      end = next.capturedEnd();
      found.next();
    }
    joined += svg.mid(copied, first.capturedStart() - copied);
    joined += QStringLiteral("<g %1>\n<text %2 x=\"%3\" y=\"%4\"%5>%6</text>\n</g>\n")
                  .arg(first.captured(1), first.captured(2), first.captured(3), first.captured(4),
                       first.captured(5), runs);
    copied = end;
  }
  joined += svg.mid(copied);
  return joined;
}

// Each font named with the generic family of its kind after it.
QString WithGenericFamilies(const QString& svg) {
  static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
  QString result;
  result.reserve(svg.size() + svg.size() / 8);
  qsizetype copied = 0;
  QRegularExpressionMatchIterator found = family.globalMatch(svg);
  while (found.hasNext()) {
    const QRegularExpressionMatch match = found.next();
    const QString name = match.captured(1);
    const QString generic = QFontDatabase::isFixedPitch(name) ? QStringLiteral("monospace")
                                                              : QStringLiteral("sans-serif");
    result += svg.mid(copied, match.capturedStart() - copied);
    result += QStringLiteral("font-family=\"'%1', %2\"").arg(name, generic);
    copied = match.capturedEnd();
  }
  result += svg.mid(copied);
  return result;
}

}  // namespace

QByteArray WithPortableText(const QByteArray& svg) {
  return WithGenericFamilies(JoinRuns(QString::fromUtf8(svg))).toUtf8();
}

}  // namespace vel
