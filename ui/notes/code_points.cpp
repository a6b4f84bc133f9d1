#include "ui/notes/code_points.h"

#include <QTextBoundaryFinder>

namespace {

// UTF-16 units of the character that starts at `index`.
qsizetype UnitsAt(QStringView text, qsizetype index) {
  const bool pair =
      text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate();
  return pair ? 2 : 1;
}

// An ASCII letter or a Thai consonant: it never joins the sign before it, and one placed
// before it ends every sign and every syllable and script run the analysis could carry on.
bool IsPlainLetter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= 0x0E01 && u <= 0x0E2E);
}

// Whether the cluster analysis of the text from `index` on (or up to it) comes out as it does
// within the whole text: Qt's reading of a sign can depend on text far away (the script a run
// of marks takes, syllable rules for Thai and Indic scripts, pairs of flag halves), but not
// across two plain letters.
bool IsFreshStart(QStringView text, qsizetype index) {
  if (index <= 0 || index >= text.size()) return true;
  return IsPlainLetter(text[index - 1]) && IsPlainLetter(text[index]);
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
  // Only the text between fresh starts near `index` is analysed, so cutting a huge paste costs
  // what a short one does; the whole text only when no fresh start lies near.
  constexpr qsizetype kReach = 256;
  qsizetype from = index;
  while (from > 0 && index - from < kReach && !IsFreshStart(text, from)) --from;
  qsizetype to = index + 1;
  while (to < text.size() && to - index < kReach && !IsFreshStart(text, to)) ++to;
  if (!IsFreshStart(text, from) || !IsFreshStart(text, to)) {
    from = 0;
    to = text.size();
  }
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
  clusters.setPosition(index - from);
  if (clusters.isAtBoundary()) return index;
  return from + std::max<qsizetype>(0, clusters.toPreviousBoundary());
}

QString CutToCodePoints(const QString& text, int count) {
  qsizetype end = 0;
  for (int kept = 0; kept < count && end < text.size(); ++kept) end += UnitsAt(text, end);
  return text.left(ClusterStartAtOrBefore(text, end));
}
