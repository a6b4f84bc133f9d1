/*
 * Ties page set 2 to its band: Advice4060 hands the selected pages to AppendPages.
 */
#include "ui/advice/tdlg4060.h"

namespace advice {

TDlg4060::TDlg4060() : AdvicePageSet(QStringLiteral("4060")) {}

void TDlg4060::Advice4060(const FactorScores& scores, QPlainTextEdit& target) const {
  AppendPages(SelectAdvicePages(2, scores), target);
}

}  // namespace advice
