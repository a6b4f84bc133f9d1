#include "ui/notes/smemo.h"

#include <QScrollBar>

#include "platform/displayed_lines.h"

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
