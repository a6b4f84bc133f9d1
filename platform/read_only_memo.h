#pragma once

#include <QStringList>

class QFont;
class QPlainTextEdit;
class QString;

namespace platform {

// Makes memo a text to be read: wrapped at its width, with a vertical scroll bar, on the face
// colour of buttons, and named for screen readers.
void SetUpReadOnlyMemo(QPlainTextEdit& memo, const QString& accessibleName);

// The lines a memo set up so, `width` pixels wide, displays `text` in, in `font`.
QStringList ReadOnlyMemoLines(const QString& text, int width, const QFont& font);

}  // namespace platform
