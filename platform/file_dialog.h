#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace platform {

// Every file dialog of the program goes through here, so tests can answer the dialog in advance
// instead of blocking on a modal loop, the way MessageBox answers message boxes.
class FileDialog {
 public:
  struct Shown {
    QString caption;
    // The file the dialog suggested when it opened: folder and name.
    QString suggestedPath;
  };

  // The desktop's dialog for saving a file with `suffix` (added when the name has none),
  // opening on `suggestedPath`, or the toolkit's with Thai labels where the desktop has none.
  // An existing file is chosen only after the user said yes to replacing it; no goes back to
  // the dialog. Returns the chosen path, or an empty text when the user cancels.
  static QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                              const QString& filter, const QString& suffix);

  // From now on the dialog is still opened modally, as the toolkit's own dialog, but answered
  // at once and recorded at every opening: with the next queued answer typed into its file name
  // field, or cancelled when no answer is queued. The question before a replacement is a
  // MessageBox question.
  static void AnswerAutomatically();
  static void QueueAnswer(const QString& path);
  static const QList<Shown>& Recorded();
  static void ClearRecorded();
};

}  // namespace platform
