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

  // From now on every box is still opened modally (focus moves to it as for a person) but is
  // answered with OK at once and recorded.
  static void AnswerAutomatically();
  static const QList<Shown>& Recorded();
  static void ClearRecorded();

 private:
  static void Show(QWidget* parent, const QString& text, const QString& caption,
                   QMessageBox::Icon icon);
};

}  // namespace platform
