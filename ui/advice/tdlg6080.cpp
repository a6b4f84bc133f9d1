/*
 * Joins the "6080" page set to selection number 3, appending the selected pages.
 */
#include "ui/advice/tdlg6080.h"

namespace advice {

TDlg6080::TDlg6080() : AdvicePageSet(QStringLiteral("6080")) {}

void TDlg6080::Advice6080(const FactorScores& scores, QPlainTextEdit& target) const {
  AppendPages(SelectAdvicePages(3, scores), target);
}

}  // namespace advice
