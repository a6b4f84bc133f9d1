#pragma once

#include <QStringList>

#include "platform/fixed_dialog.h"

class QGroupBox;
class QPlainTextEdit;

namespace advice {

// The interpretation dialog: its memo MemoAdvice shows the advice text and, beside it while
// there is a result, what would help most. A change of the program's language shows the
// headings in the new language and keeps the lines until new ones are set.
class TAdvice : public platform::FixedDialog {
  Q_OBJECT

 public:
  explicit TAdvice(QWidget* parent = nullptr);

  QPlainTextEdit& Memo() const { return *MemoAdvice; }
  // Shows the advice text's lines in the memo, from the heading on.
  void SetAdviceText(const QStringList& lines);

  // The what-if section's lines; none removes the section and gives the dialog its own size.
  void SetWhatIfLines(const QStringList& lines);
  const QStringList& WhatIfLines() const { return whatIfLines_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();

  QPlainTextEdit* MemoAdvice;
  QGroupBox* WhatIfBox;
  QStringList whatIfLines_;
};

}  // namespace advice
