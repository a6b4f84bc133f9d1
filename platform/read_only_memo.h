#pragma once

class QPlainTextEdit;
class QString;

namespace platform {

// Makes memo a text to be read: wrapped at its width, with a vertical scroll bar, on the face
// colour of buttons, and named for screen readers.
void SetUpReadOnlyMemo(QPlainTextEdit& memo, const QString& accessibleName);

}  // namespace platform
