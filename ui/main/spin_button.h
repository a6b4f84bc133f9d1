#pragma once

#include <QWidget>

class QToolButton;

// Up and down arrows stacked in one control, beside a factor field. Holding an arrow repeats
// its click until the press ends; a modal box opening ends the press too, since the release
// would otherwise never reach the arrow and it would go on repeating behind every box.
class TSpinButton : public QWidget {
  Q_OBJECT

 public:
  explicit TSpinButton(QWidget* parent);

  // Names the arrows for screen readers as raising and lowering the score of the row called
  // `rowName`, in the program's language.
  void NameArrows(const QString& rowName);

 signals:
  void UpClick();
  void DownClick();

 protected:
  bool event(QEvent* event) override;

 private:
  void EndPresses();

  QToolButton* up_;
  QToolButton* down_;
};
