#pragma once

#include <QLineEdit>

// A one-character factor field. Its text reads as a single blank " " while it is empty,
// which is how a factor that is not entered is represented everywhere.
class TMaskEdit : public QLineEdit {
  Q_OBJECT

 public:
  enum class Accepts { AnyCharacter, LetterOrDigit };

  TMaskEdit(Accepts accepts, QWidget* parent);

  QString Text() const;
  void SetText(const QString& text);

 signals:
  // Focus moved to another control of the same window; not raised when a message box or
  // another window takes the focus, so a refused text reports once per attempt to leave.
  void Exit();
  // The Up and Down arrow keys, which step the field as its row's spin button does.
  void UpKey();
  void DownKey();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};
