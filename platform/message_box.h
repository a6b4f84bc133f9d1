#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

class QWidget;

namespace platform {

// Every modal message of the program goes through here, so tests can answer boxes in advance
// and read what was shown instead of blocking on a modal loop.
class MessageBox {
 public:
  struct Shown {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
  };

  // A refused user input: empty caption, stop icon, OK.
  static void Stop(QWidget* parent, const QString& text);
  // An error that ends a command: the standard error box.
  static void Error(QWidget* parent, const QString& text);
  // Something the user should know before going on, and the outcome of a command.
  static void Warning(QWidget* parent, const QString& text);
  static void Information(QWidget* parent, const QString& text);

  enum class SaveAnswer { Save, Discard, Cancel };
  // Asks whether to save changes before they would be lost: "บันทึก", "ไม่บันทึก", "ยกเลิก".
  static SaveAnswer AskToSave(QWidget* parent, const QString& text);

  // From now on every box is still opened modally (focus moves to it as for a person) but is
  // answered at once and recorded: with OK, or a question with the next queued answer (Cancel
  // when none is queued).
  static void AnswerAutomatically();
  static void QueueSaveAnswer(SaveAnswer answer);
  static const QList<Shown>& Recorded();
  static void ClearRecorded();

 private:
  static void Show(QWidget* parent, const QString& text, const QString& caption,
                   QMessageBox::Icon icon);
};

}  // namespace platform
