#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace advice {

// The interpretation dialog. Its memo MemoAdvice is the one place that holds the advice
// text: BuildAdviceText fills it, the dialog shows it and printing reads it.
class TAdvice : public QDialog {
  Q_OBJECT

 public:
  explicit TAdvice(QWidget* parent = nullptr);

  QPlainTextEdit& Memo() const { return *MemoAdvice; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* MemoAdvice;
  QPushButton* OKBtn;
};

}  // namespace advice
