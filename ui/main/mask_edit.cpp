#include "ui/main/mask_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "model/factors.h"

namespace {

const QString kBlank = QLatin1StringView(model::kNotEnteredText);

}  // namespace

TMaskEdit::TMaskEdit(Accepts accepts, QWidget* parent) : QLineEdit(parent), accepts_(accepts) {
  // One character, counted in code points: a letter outside the basic plane takes two units.
  setMaxLength(2);
  const QString pattern = accepts == Accepts::LetterOrDigit ? QStringLiteral("[\\p{L}\\p{N}]?")
                                                            : QStringLiteral("\\X?");
  setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
  if (accepts == Accepts::StepsOnly) {
    // Nothing but the steps may change it: no pasting from a menu or dropping text either.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
  }
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!showing_) emit ScoreChanged();
  });
}

QString TMaskEdit::Text() const {
  return text().isEmpty() ? kBlank : text();
}

void TMaskEdit::SetText(const QString& text) {
  setText(text == kBlank ? QString() : text);
}

void TMaskEdit::ShowText(const QString& text) {
  showing_ = true;
  SetText(text);
  showing_ = false;
}

void TMaskEdit::keyPressEvent(QKeyEvent* event) {
  // For a StepsOnly field the keys are the keyboard's only way in.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && event->key() == Qt::Key_Up) {
    emit UpKey();
    return;
  }
  if (plain && event->key() == Qt::Key_Down) {
    emit DownKey();
    return;
  }
  if (event->key() == Qt::Key_F1 && plain) {
    emit HelpKey();
    return;
  }
  if (accepts_ == Accepts::StepsOnly && WouldEdit(*event)) {
    emit TypingRefused();
    return;
  }
  // The field holds one character: a typed character replaces it, as in a one-place mask.
  if (!event->text().isEmpty() && event->text().front().isPrint()) selectAll();
  QLineEdit::keyPressEvent(event);
}

bool TMaskEdit::WouldEdit(const QKeyEvent& event) const {
  if (!event.text().isEmpty() && event.text().front().isPrint()) return true;
  return event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete ||
         event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut) ||
         event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo) ||
         event.matches(QKeySequence::DeleteEndOfWord) ||
         event.matches(QKeySequence::DeleteStartOfWord) ||
         event.matches(QKeySequence::DeleteEndOfLine);
}

void TMaskEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const QWidget* next = QApplication::focusWidget();
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason &&
      next != nullptr && next != this && next->window() == window()) {
    emit Exit();
  }
}
