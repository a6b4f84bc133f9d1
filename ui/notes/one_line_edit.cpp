#include "ui/notes/one_line_edit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "ui/notes/code_point_limit.h"
#include "ui/notes/code_points.h"

namespace {

bool BreaksTheLine(QChar c) {
  const QChar::Category category = c.category();
  return category == QChar::Other_Control || category == QChar::Separator_Line ||
         category == QChar::Separator_Paragraph;
}

QString OneLine(const QString& text) {
  QString line;
  line.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!BreaksTheLine(text[i])) {
      line += text[i];
    } else if (i == 0 || !BreaksTheLine(text[i - 1])) {
      line += u' ';
    }
  }
  return line;
}

// Whether a line edit inserts the key's text: a printable or formatting first character, and
// no Ctrl held without Alt (which types AltGr characters on some keyboards).
bool TypesText(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return false;
  const char32_t first = text.toUcs4().front();
  if (QChar::category(first) == QChar::Other_Format) return true;
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    return false;
  }
  return QChar::isPrint(first) || QChar::category(first) == QChar::Other_PrivateUse;
}

}  // namespace

OneLineEdit::OneLineEdit(int maximum, QWidget* parent) : QLineEdit(parent), maximum_(maximum) {
  setValidator(new CodePointLimit(maximum, this));
}

QString OneLineEdit::Fitting(const QString& text, qsizetype replaced) const {
  const qsizetype room = maximum_ - (CodePointCount(this->text()) - replaced);
  return CutToCodePoints(OneLine(text), int(std::max<qsizetype>(room, 0)));
}

void OneLineEdit::Paste(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const QString text = QApplication::clipboard()->text(mode);
  if (text.isEmpty() && !hasSelectedText()) return;
  const QString fitting = Fitting(text, CodePointCount(selectedText()));
  // Moving the cursor ends the undo step of what was typed before, as QLineEdit's own paste
  // does, so that undo takes back the paste alone.
  const int cursor = cursorPosition();
  const int start = selectionStart();
  const int length = int(selectedText().size());
  if (!this->text().isEmpty()) {
    setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    if (length == 0) {
      setCursorPosition(cursor);
    } else if (cursor == start) {
      setSelection(start + length, -length);
    } else {
      setSelection(start, length);
    }
  }
  insert(fitting);
}

void OneLineEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    Paste(QClipboard::Clipboard);
    event->accept();
    return;
  }
  // Only text the edit would insert itself; keys such as Enter keep their meaning.
  const QString typed = event->text();
  if (!isReadOnly() && TypesText(*event)) {
    const QString fitting = Fitting(typed, CodePointCount(selectedText()));
    if (fitting != typed) {
      insert(fitting);
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void OneLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString committed = event->commitString();
  const QString fitting = Fitting(committed, CodePointCount(selectedText()));
  if (fitting == committed) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent fitted(event->preeditString(), event->attributes());
  fitted.setCommitString(fitting, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&fitted);
}

void OneLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  // X11 pastes the selection with the middle button.
  if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() &&
      !isReadOnly()) {
    deselect();
    Paste(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void OneLineEdit::dropEvent(QDropEvent* event) {
  // Text dragged within the field is already one line and moving it changes no length.
  if (event->source() == this || !event->mimeData()->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData fitted;
  fitted.setText(Fitting(event->mimeData()->text(), 0));
  QDropEvent drop(event->position(), event->possibleActions(), &fitted, event->buttons(),
                  event->modifiers());
  QLineEdit::dropEvent(&drop);
  event->setDropAction(drop.dropAction());
  event->setAccepted(drop.isAccepted());
}

void OneLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // The menu's paste entry is the one action connected to QLineEdit::paste (by name).
  for (QAction* action : menu->actions()) {
    if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
      connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}
