/*
 * Joins the "80100" page set to selection number 4, appending the selected pages.
 */
#include "ui/advice/tdlg80100.h"

namespace advice {

TDlg80100::TDlg80100() : AdvicePageSet(QStringLiteral("80100")) {}

void TDlg80100::Advice80100(const FactorScores& scores, QPlainTextEdit& target) const {
  AppendPages(SelectAdvicePages(4, scores), target);
}

}  // namespace advice
