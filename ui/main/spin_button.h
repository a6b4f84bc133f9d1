#pragma once

#include <QWidget>

// Up and down arrows stacked in one control, beside a factor field.
class TSpinButton : public QWidget {
  Q_OBJECT

 public:
  explicit TSpinButton(QWidget* parent);

 signals:
  void UpClick();
  void DownClick();
};
