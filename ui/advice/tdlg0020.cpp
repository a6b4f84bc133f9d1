/*
 * Ties page set 0 to its band: Advice0020 hands the selected pages to AppendPages.
 */
#include "ui/advice/tdlg0020.h"

namespace advice {

TDlg0020::TDlg0020() : AdvicePageSet(QStringLiteral("0020")) {}

void TDlg0020::Advice0020(const FactorScores& scores, QPlainTextEdit& target) const {
  AppendPages(SelectAdvicePages(0, scores), target);
}

}  // namespace advice
