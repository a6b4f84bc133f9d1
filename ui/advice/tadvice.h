#pragma once

#include "platform/fixed_dialog.h"

class QPlainTextEdit;

namespace advice {

// The interpretation dialog. Its memo MemoAdvice is the one place that holds the advice
// text: BuildAdviceText fills it, the dialog shows it and printing reads it.
class TAdvice : public platform::FixedDialog {
  Q_OBJECT

 public:
  explicit TAdvice(QWidget* parent = nullptr);

  QPlainTextEdit& Memo() const { return *MemoAdvice; }

 private:
  QPlainTextEdit* MemoAdvice;
};

}  // namespace advice
