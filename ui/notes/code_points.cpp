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
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
  clusters.setPosition(index);
  return clusters.isAtBoundary() ? index : std::max<qsizetype>(0, clusters.toPreviousBoundary());
}

QString CutToCodePoints(const QString& text, int count) {
  qsizetype end = 0;
  for (int kept = 0; kept < count && end < text.size(); ++kept) end += UnitsAt(text, end);
  return text.left(ClusterStartAtOrBefore(text, end));
}
