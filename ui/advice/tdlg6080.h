#pragma once

#include "ui/advice/advice_page_set.h"
#include "ui/advice/advice_selection.h"

namespace advice {

// The advice pages of the Chance band 60-80. Created once at start-up, never shown.
class TDlg6080 : public AdvicePageSet {
 public:
  TDlg6080();

  // Appends the pages the scores select, with their separators, to the target's lines.
  void Advice6080(const FactorScores& scores, QPlainTextEdit& target) const;
};

}  // namespace advice
