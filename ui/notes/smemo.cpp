#include "ui/notes/smemo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>

TSMemo::TSMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A page step in the scroll bar moves the view without going through scrollContentsBy();
  // this connection runs after the box's own handler has moved it.
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
    if (action == QAbstractSlider::SliderPageStepAdd ||
        action == QAbstractSlider::SliderPageStepSub) {
      emit OnVScroll(this);
    }
  });
}

int TSMemo::CaretLine() {
  return lineIndex_.LineAt(textCursor().selectionStart());
}

int TSMemo::LineCount() {
  return lineIndex_.Count();
}

QStringList TSMemo::Lines() const {
  return platform::DisplayedLines(*this);
}

void TSMemo::keyPressEvent(QKeyEvent* event) {
  // Shift+Enter would start a line inside the paragraph.
  if (event->matches(QKeySequence::InsertLineSeparator) && !isReadOnly()) {
    textCursor().insertBlock();
    ensureCursorVisible();
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TSMemo::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  // Carriage returns and paragraph separators already start paragraphs; line separators do not.
  QString text = source->text();
  text.replace(QChar::LineSeparator, u'\n');
  insertPlainText(platform::BreakLongParagraphs(text, *this));
}

void TSMemo::scrollContentsBy(int dx, int dy) {
  QPlainTextEdit::scrollContentsBy(dx, dy);
  if (dy != 0) emit OnVScroll(this);
  if (dx != 0) emit OnHScroll(this);
}
