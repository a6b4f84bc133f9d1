#include "platform/read_only_memo.h"

#include <QPlainTextEdit>

#include "platform/displayed_lines.h"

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

QStringList ReadOnlyMemoLines(const QString& text, int width, const QFont& font) {
  // The frame and the scroll bar are the style's to size; they are measured on a memo set up
  // alike that is never shown. The text is laid out without it.
  QPlainTextEdit alike;
  SetUpReadOnlyMemo(alike, QString());
  alike.resize(width, alike.height());
  return WrappedLines(text, font, DisplayedLineWidth(alike));
}

}  // namespace platform
