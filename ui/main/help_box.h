#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The help window: how to enter the factors and read the chart, in a read-only text box.
class THelpBox1 : public QDialog {
  Q_OBJECT

 public:
  explicit THelpBox1(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* Memo1;
  QPushButton* OKButton;
};
