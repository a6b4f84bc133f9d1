#pragma once

#include "ui/advice/advice_page_set.h"
#include "ui/advice/advice_selection.h"

namespace advice {

// The advice pages of the Chance band 20-40. Created once at start-up, never shown.
class TDlg2040 : public AdvicePageSet {
 public:
  TDlg2040();

  // Appends the pages the scores select, with their separators, to the target's lines.
  void Advice2040(const FactorScores& scores, QPlainTextEdit& target) const;
};

}  // namespace advice
