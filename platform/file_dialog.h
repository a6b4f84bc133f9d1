#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// Every file dialog of the program goes through here, so tests can answer the dialog in advance
// instead of blocking on a modal loop, the way MessageBox answers message boxes. However a
// dialog ends, the keyboard goes back to the window and the control that had it.
class FileDialog {
 public:
  // The longest file name most file systems accept, in bytes of UTF-8.
  static constexpr qsizetype kMaxNameBytes = 255;

  struct Shown {
    QString caption;
    // The file the dialog suggested when it opened: folder and name.
    QString suggestedPath;
  };

  // The desktop's dialog for saving a file with `suffix` (added when the name has none),
  // opening on `suggestedPath`, or the toolkit's with labels in the program's language where
  // the desktop has none. An existing file is chosen only after the user said yes to replacing
  // it; no goes back to the dialog, as does a name too long for the file system, after a box that
  // says so.
  // Returns the chosen path, or an empty text when the user cancels.
  static QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                              const QString& filter, const QString& suffix);

  // The desktop's dialog for opening one existing file, starting in `folder`. Returns its path,
  // or an empty text when the user cancels.
  static QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filter);
  // The same for any number of files; an empty list when the user cancels.
  static QStringList OpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter);
  // The desktop's dialog for choosing an existing folder.
  static QString ExistingFolder(QWidget* parent, const QString& caption, const QString& folder);

  // From now on every dialog is still opened modally, as the toolkit's own dialog, but answered
  // at once and recorded at every opening: with the next queued answer typed into its file name
  // field (several paths typed as "a" "b"), or cancelled when no answer is queued. The question
  // before a replacement is a MessageBox question.
  static void AnswerAutomatically();
  static void QueueAnswer(const QString& path);
  static void QueueAnswer(const QStringList& paths);
  static const QList<Shown>& Recorded();
  static void ClearRecorded();
};

}  // namespace platform
