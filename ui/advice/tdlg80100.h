#pragma once

#include "ui/advice/advice_page_set.h"
#include "ui/advice/advice_selection.h"

namespace advice {

// The advice pages of the Chance band 80-100. Created once at start-up, never shown.
class TDlg80100 : public AdvicePageSet {
 public:
  TDlg80100();

  // Appends the pages the scores select, with their separators, to the target's lines.
  void Advice80100(const FactorScores& scores, QPlainTextEdit& target) const;
};

}  // namespace advice
