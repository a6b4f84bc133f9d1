#pragma once

#include <QStringList>

#include "platform/fixed_dialog.h"

class QGroupBox;
class QPlainTextEdit;

namespace advice {

// The interpretation dialog. Its memo MemoAdvice is the one place that holds the advice
// text: BuildAdviceText fills it, the dialog shows it and printing reads it. Beside it, while
// there is a result, stands what would help most, which printing reads here too.
class TAdvice : public platform::FixedDialog {
  Q_OBJECT

 public:
  explicit TAdvice(QWidget* parent = nullptr);

  QPlainTextEdit& Memo() const { return *MemoAdvice; }

  // The what-if section's lines; none removes the section and gives the dialog its own size.
  void SetWhatIfLines(const QStringList& lines);
  const QStringList& WhatIfLines() const { return whatIfLines_; }

 private:
  QPlainTextEdit* MemoAdvice;
  QGroupBox* WhatIfBox;
  QStringList whatIfLines_;
};

}  // namespace advice
