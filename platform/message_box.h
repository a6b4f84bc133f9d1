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
  // A question answered with yes or no, no being the default: whether the user said yes.
  static bool Ask(QWidget* parent, const QString& caption, const QString& text);

  // From now on every box is still opened modally (focus moves to it as for a person) but is
  // answered at once and recorded: with OK, or a question with the next queued answer (no when
  // none is queued).
  static void AnswerAutomatically();
  static void QueueAnswer(bool yes);
  static const QList<Shown>& Recorded();
  static void ClearRecorded();

 private:
  static QMessageBox::StandardButton Show(QWidget* parent, const QString& text,
                                          const QString& caption, QMessageBox::Icon icon,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton);
};

}  // namespace platform
