#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The title window shown while the program starts. It takes no input and hides itself on the
// first tick of its timer, 5000 ms after it was created; a tick that arrives late, because the
// event loop started late, hides it as soon as the loop runs. A modal box or dialog that opens
// before then hides it at once, since it would otherwise open under it.
class TSplashForm : public QWidget {
  Q_OBJECT

 public:
  explicit TSplashForm(QWidget* parent = nullptr);

  // Shows the window with its picture painted, before the event loop runs.
  void ShowAtOnce();

 public slots:
  void Timer1Timer();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void NameImage();

  QLabel* Image1;
  QTimer* Timer1;
  // Hides the window early for a modal box or dialog, until the window hides.
  QObject* modalWatch_;
  bool picturePainted_ = false;
};
