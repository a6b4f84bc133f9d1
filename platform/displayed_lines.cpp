#include "platform/displayed_lines.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <climits>

namespace platform {
namespace {

// The width QPlainTextDocumentLayout gives each line: the viewport's width less the document
// margin on both sides. The viewport is computed as the scroll area lays it out, because a
// hidden box has not been laid out yet.
qreal LineWidth(const QPlainTextEdit& box) {
  if (box.lineWrapMode() == QPlainTextEdit::NoWrap) return qreal(INT_MAX);
  int viewportWidth = box.contentsRect().width();
  const bool scrollBarShown = box.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                              (box.verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                               box.isVisible() && box.verticalScrollBar()->isVisible());
  if (scrollBarShown) viewportWidth -= box.verticalScrollBar()->sizeHint().width();
  return qreal(viewportWidth) - 2 * box.document()->documentMargin();
}

struct Line {
  int start;
  int length;
};

// The displayed lines of one block, as text positions within the block.
QList<Line> BlockLines(const QTextBlock& block, const QFont& font, const QTextOption& option,
                       qreal width) {
  QTextLayout layout(block.text(), font);
  layout.setTextOption(option);
  layout.setFormats(block.textFormats());
  layout.beginLayout();
  QList<Line> lines;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLeadingIncluded(true);
    line.setLineWidth(width);
    lines.append({line.textStart(), line.textLength()});
  }
  layout.endLayout();
  if (lines.isEmpty()) lines.append({0, 0});
  return lines;
}

bool IsUncountedLastBlock(const QTextBlock& block) {
  return !block.next().isValid() && block.text().isEmpty();
}

}  // namespace

QStringList DisplayedLines(const QPlainTextEdit& box) {
  const QTextDocument& document = *box.document();
  const qreal width = LineWidth(box);
  QStringList result;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (IsUncountedLastBlock(block)) break;
    const QString text = block.text();
    for (const Line& line :
         BlockLines(block, document.defaultFont(), document.defaultTextOption(), width)) {
      QString shown = text.mid(line.start, line.length);
      // A line separator inside a block ends its displayed line; it is not part of the text.
      if (shown.endsWith(QChar::LineSeparator)) shown.chop(1);
      result.append(shown);
    }
  }
  return result;
}

int DisplayedLineAt(const QPlainTextEdit& box, int position) {
  const QTextDocument& document = *box.document();
  const qreal width = LineWidth(box);
  position = std::clamp(position, 0, document.characterCount() - 1);
  const QTextBlock target = document.findBlock(position);
  int index = 0;
  for (QTextBlock block = document.begin(); block != target; block = block.next()) {
    index +=
        int(BlockLines(block, document.defaultFont(), document.defaultTextOption(), width).size());
  }
  const QList<Line> lines =
      BlockLines(target, document.defaultFont(), document.defaultTextOption(), width);
  const int inBlock = position - target.position();
  int line = 0;
  while (line + 1 < lines.size() && inBlock >= lines[line + 1].start) ++line;
  return index + line;
}

}  // namespace platform
