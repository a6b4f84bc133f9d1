#include "ui/notes/smemo.h"

#include "platform/displayed_lines.h"

TSMemo::TSMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int TSMemo::CaretLine() const {
  return platform::DisplayedLineAt(*this, textCursor().selectionStart());
}

QStringList TSMemo::Lines() const {
  return platform::DisplayedLines(*this);
}

void TSMemo::scrollContentsBy(int dx, int dy) {
  QPlainTextEdit::scrollContentsBy(dx, dy);
  if (dy != 0) emit OnVScroll(this);
  if (dx != 0) emit OnHScroll(this);
}
