/*
 * Ties page set 1 to its band: Advice2040 hands the selected pages to AppendPages.
 */
#include "ui/advice/tdlg2040.h"

namespace advice {

TDlg2040::TDlg2040() : AdvicePageSet(QStringLiteral("2040")) {}

void TDlg2040::Advice2040(const FactorScores& scores, QPlainTextEdit& target) const {
  AppendPages(SelectAdvicePages(1, scores), target);
}

}  // namespace advice
