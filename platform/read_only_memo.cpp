#include "platform/read_only_memo.h"

#include <QPlainTextEdit>

namespace platform {

void SetUpReadOnlyMemo(QPlainTextEdit& memo, const QString& accessibleName) {
  memo.setReadOnly(true);
  // A caret the arrow keys move lets a screen reader read the text line by line.
  memo.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memo.setAccessibleName(accessibleName);
  memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette palette = memo.palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  memo.setPalette(palette);
}

}  // namespace platform
