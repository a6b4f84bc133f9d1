#pragma once

#include "platform/fixed_dialog.h"

class QPlainTextEdit;
class QPushButton;

// The help window: how to enter the factors and read the chart, in a read-only text box.
class THelpBox1 : public platform::FixedDialog {
  Q_OBJECT

 public:
  explicit THelpBox1(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();

  QPlainTextEdit* Memo1;
  QPushButton* OKButton;
};
