#pragma once

#include "ui/advice/advice_page_set.h"
#include "ui/advice/advice_selection.h"

namespace advice {

// The advice pages of the Chance band 40-60. Created once at start-up, never shown.
class TDlg4060 : public AdvicePageSet {
 public:
  TDlg4060();

  // Appends the pages the scores select, with their separators, to the target's lines.
  void Advice4060(const FactorScores& scores, QPlainTextEdit& target) const;
};

}  // namespace advice
