#pragma once

#include "ui/advice/advice_page_set.h"
#include "ui/advice/advice_selection.h"

namespace advice {

// The advice pages of the Chance band 0-20. Created once at start-up, never shown.
class TDlg0020 : public AdvicePageSet {
 public:
  TDlg0020();

  // Appends the pages the scores select, with their separators, to the target's lines.
  void Advice0020(const FactorScores& scores, QPlainTextEdit& target) const;
};

}  // namespace advice
