#include "ui/main/mask_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "model/factors.h"

namespace {

const QString kBlank = QLatin1StringView(model::kNotEnteredText);

}  // namespace

TMaskEdit::TMaskEdit(Accepts accepts, QWidget* parent) : QLineEdit(parent) {
  // One character, counted in code points: a letter outside the basic plane takes two units.
  setMaxLength(2);
  const QString pattern = accepts == Accepts::LetterOrDigit ? QStringLiteral("[\\p{L}\\p{N}]?")
                                                            : QStringLiteral("\\X?");
  setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
}

QString TMaskEdit::Text() const {
  return text().isEmpty() ? kBlank : text();
}

void TMaskEdit::SetText(const QString& text) {
  setText(text == kBlank ? QString() : text);
}

void TMaskEdit::keyPressEvent(QKeyEvent* event) {
  // Read-only fields step too: for row 1 the keys are the keyboard's only way in.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && event->key() == Qt::Key_Up) {
    emit UpKey();
    return;
  }
  if (plain && event->key() == Qt::Key_Down) {
    emit DownKey();
    return;
  }
  // The field holds one character: a typed character replaces it, as in a one-place mask.
  if (!isReadOnly() && !event->text().isEmpty() && event->text().front().isPrint()) selectAll();
  QLineEdit::keyPressEvent(event);
}

void TMaskEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const QWidget* next = QApplication::focusWidget();
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason &&
      next != nullptr && next != this && next->window() == window()) {
    emit Exit();
  }
}
