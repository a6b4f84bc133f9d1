#pragma once

#include <QWidget>

// Up and down arrows stacked in one control, beside a factor field.
class TSpinButton : public QWidget {
  Q_OBJECT

 public:
  explicit TSpinButton(QWidget* parent);

  // Names the arrows for screen readers as "เพิ่ม" and "ลด" of the row called `rowName`.
  void NameArrows(const QString& rowName);

 signals:
  void UpClick();
  void DownClick();
};
