/*
 * Breaks text into lines and picks font sizes by measuring ink on the canvas, so a result holds
 * only for the font it was measured in.
 */
#include "print/printed_lines.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace print {

QStringList PrintedLines(platform::PrintCanvas& canvas, const QString& text, int width) {
  const auto fits = [&](const QString& candidate) {
    return canvas.TextInk(candidate).right() < width;
  };
  QStringList lines;
  QString line;
  // Appends `piece` to the current line, or ends the line first when it would not fit.
  const auto place = [&](const QString& piece) {
    // A piece too wide even alone goes on an empty line, so no blank line precedes it.
    if (!line.isEmpty() && !fits(line + piece)) {
      lines.append(line);
      line.clear();
    }
    line += piece;
  };
  QTextBoundaryFinder words(QTextBoundaryFinder::Line, text);
  qsizetype start = 0;
  for (qsizetype end = words.toNextBoundary(); end > 0; end = words.toNextBoundary()) {
    const QString word = text.sliced(start, end - start);
    start = end;
    if (fits(word)) {
      place(word);
      continue;
    }
    // Graphemes keep Thai tone marks with their consonant; the first ones still fill the current
    // line.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
    qsizetype from = 0;
    for (qsizetype to = characters.toNextBoundary(); to > 0; to = characters.toNextBoundary()) {
      place(word.sliced(from, to - from));
      from = to;
    }
  }
  // Empty text skips the loop and gets its one empty line here.
  lines.append(line);
  return lines;
}

int SetFontToFit(platform::PrintCanvas& canvas, const QString& family, int points, bool bold,
                 const QStringList& texts, int width) {
  // `points` must start at kSmallestPoints or more, since the floor is matched by equality: 12
  // steps down to 8, which is taken unmeasured.
  for (;; --points) {
    canvas.SetFont(family, points, bold);
    if (points == kSmallestPoints) return points;
    if (std::all_of(texts.cbegin(), texts.cend(),
                    [&](const QString& text) { return canvas.TextInk(text).right() < width; }))
      return points;
  }
}

}  // namespace print
