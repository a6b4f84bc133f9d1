#include "platform/displayed_lines.h"

#include <QPlainTextDocumentLayout>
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

DisplayedLineIndex::DisplayedLineIndex(QPlainTextEdit& box) : QObject(&box), box_(box) {
  connect(box.document(), &QTextDocument::contentsChange, this, &DisplayedLineIndex::NoteChange);
  box.installEventFilter(this);
  box.viewport()->installEventFilter(this);
}

bool DisplayedLineIndex::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) allChanged_ = true;
  return false;
}

void DisplayedLineIndex::NoteChange(int position, int removed, int added) {
  // The document layout drops the layouts of the blocks that hold as many characters after
  // `position` as were removed and added together, not only of those that changed.
  const int end = position + removed + added;
  const int shift = added - removed;
  const auto moved = [&](int p) { return p < position ? p : std::max(position, p + shift); };
  if (to_ < from_) {
    from_ = position;
    to_ = end;
  } else {
    from_ = std::min(moved(from_), position);
    to_ = std::max(moved(to_), end);
  }
}

void DisplayedLineIndex::LayOutChanged() {
  QTextDocument& document = *box_.document();
  auto& layout = *qobject_cast<QPlainTextDocumentLayout*>(document.documentLayout());
  if (allChanged_) {
    allChanged_ = false;
    from_ = 0;
    to_ = document.characterCount();
  }
  if (to_ < from_) return;
  const QTextBlock last = document.findBlock(std::min(to_, document.characterCount() - 1));
  for (QTextBlock block = document.findBlock(from_); block.isValid(); block = block.next()) {
    layout.ensureBlockLayout(block);  // nothing to do for a block that kept its layout
    if (block == last) break;
  }
  to_ = -1;
}

int DisplayedLineIndex::Count() {
  LayOutChanged();
  const QTextDocument& document = *box_.document();
  return document.lineCount() - (document.lastBlock().text().isEmpty() ? 1 : 0);
}

int DisplayedLineIndex::LineAt(int position) {
  LayOutChanged();
  const QTextDocument& document = *box_.document();
  position = std::clamp(position, 0, document.characterCount() - 1);
  const QTextBlock block = document.findBlock(position);
  const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
  return block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0);
}

}  // namespace platform
