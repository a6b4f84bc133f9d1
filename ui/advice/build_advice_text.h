#pragma once

#include <QString>

#include <array>

class QPlainTextEdit;
class QWidget;

namespace advice {

class TDlg0020;
class TDlg2040;
class TDlg4060;
class TDlg6080;
class TDlg80100;

// The five page sets the program creates at start-up.
struct AdvicePageSets {
  const TDlg0020* dlg0020;
  const TDlg2040* dlg2040;
  const TDlg4060* dlg4060;
  const TDlg6080* dlg6080;
  const TDlg80100* dlg80100;
};

// Rebuilds the advice text in memoAdvice from the texts of the ten factor fields (row order,
// " " for not entered) and the Chance percentage. A field text that is not an integer ends
// the build before anything changes: the standard error box reports it (over errorParent),
// memoAdvice keeps its text and the result is false.
bool BuildAdviceText(const std::array<QString, 10>& fieldTexts, double chance,
                     const AdvicePageSets& sets, QPlainTextEdit& memoAdvice, QWidget* errorParent);

}  // namespace advice
