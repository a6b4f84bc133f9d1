#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <utility>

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
    QString description;
  };

  // A refused user input: empty caption, stop icon, OK. A screen reader also reads
  // `description`, where the text alone does not say which input was refused and why.
  static void Stop(QWidget* parent, const QString& text, const QString& description = {});
  // An error that ends a command: the standard error box.
  static void Error(QWidget* parent, const QString& text);
  // Something the user should know before going on, and the outcome of a command.
  static void Warning(QWidget* parent, const QString& text);
  static void Information(QWidget* parent, const QString& text);
  // A question answered with yes or no, no being the default: whether the user said yes.
  static bool Ask(QWidget* parent, const QString& caption, const QString& text);

  enum class SaveAnswer { Save, Discard, Cancel };
  // Asks whether to save changes before they would be lost: "บันทึก" (Save, the default),
  // "ไม่บันทึก" (Don't Save), "ยกเลิก" (Cancel, Esc).
  static SaveAnswer AskToSave(QWidget* parent, const QString& text);
  // Offers to bring back what was kept of unsaved work: "กู้คืน" (Recover, the default, and Esc,
  // which loses nothing) or "ทิ้ง" (Discard). Whether the user wants it back.
  static bool AskToRecover(QWidget* parent, const QString& text);

  // From now on every box is still opened modally (focus moves to it as for a person) but is
  // answered at once and recorded: with OK, or a question with the next queued answer (no, or
  // cancel, when none is queued).
  static void AnswerAutomatically();
  static void QueueAnswer(bool yes);
  static void QueueSaveAnswer(SaveAnswer answer);
  static const QList<Shown>& Recorded();
  static void ClearRecorded();

 private:
  using ButtonText = std::pair<QMessageBox::StandardButton, QString>;
  static QMessageBox::StandardButton Show(QWidget* parent, const QString& text,
                                          const QString& caption, QMessageBox::Icon icon,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton,
                                          QMessageBox::StandardButton escapeButton,
                                          const QList<ButtonText>& texts = {},
                                          const QString& description = {});
};

}  // namespace platform
