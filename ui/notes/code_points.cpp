#include "ui/notes/code_points.h"

#include <QTextBoundaryFinder>

namespace {

// UTF-16 units of the character that starts at `index`.
qsizetype UnitsAt(QStringView text, qsizetype index) {
  const bool pair =
      text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate();
  return pair ? 2 : 1;
}

}  // namespace

qsizetype CodePointCount(QStringView text) {
  qsizetype count = 0;
  for (qsizetype index = 0; index < text.size(); index += UnitsAt(text, index)) ++count;
  return count;
}

qsizetype ClusterStartAtOrBefore(const QString& text, qsizetype index) {
  if (index <= 0) return 0;
  if (index >= text.size()) return text.size();
  // Only the text near `index` is analysed, so cutting a huge paste costs what a short one
  // does; the whole text only when a cluster reaches back beyond it.
  constexpr qsizetype kReach = 256;
  constexpr qsizetype kAhead = 4;
  const qsizetype from = std::max<qsizetype>(0, index - kReach);
  const qsizetype to = std::min(text.size(), index + kAhead);
  QTextBoundaryFinder near(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
  near.setPosition(index - from);
  if (near.isAtBoundary()) return index;
  const qsizetype previous = near.toPreviousBoundary();
  if (previous > 0 || from == 0) return from + std::max<qsizetype>(0, previous);
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
  clusters.setPosition(index);
  return std::max<qsizetype>(0, clusters.toPreviousBoundary());
}

QString CutToCodePoints(const QString& text, int count) {
  qsizetype end = 0;
  for (int kept = 0; kept < count && end < text.size(); ++kept) end += UnitsAt(text, end);
  return text.left(ClusterStartAtOrBefore(text, end));
}
