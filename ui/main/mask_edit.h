#pragma once

#include <QLineEdit>

// A one-character factor field. Its text reads as a single blank " " while it is empty,
// which is how a factor that is not entered is represented everywhere.
class TMaskEdit : public QLineEdit {
  Q_OBJECT

 public:
  // StepsOnly: only Up and Down change the text; an attempt to type or delete is refused.
  enum class Accepts { StepsOnly, LetterOrDigit };

  TMaskEdit(Accepts accepts, QWidget* parent);

  QString Text() const;
  void SetText(const QString& text);
  // Sets a text that a whole new assessment brings, without ScoreChanged: a screen reader
  // hears of that assessment, not of each field it changed.
  void ShowText(const QString& text);

  // The highest score the field takes; scores start at 0.
  void SetMaximum(int maximum) { maximum_ = maximum; }
  int Maximum() const { return maximum_; }

 signals:
  // Focus moved to another control of the same window; not raised when a message box or
  // another window takes the focus, so a refused text reports once per attempt to leave.
  void Exit();
  // The Up and Down arrow keys, which step the field as its row's spin button does.
  void UpKey();
  void DownKey();
  // A key that would have typed into or deleted from a StepsOnly field.
  void TypingRefused();
  // F1, which asks what the field's scores mean.
  void HelpKey();
  // The text changed, other than through ShowText.
  void ScoreChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool WouldEdit(const QKeyEvent& event) const;

  Accepts accepts_;
  int maximum_ = 0;
  bool showing_ = false;
};
