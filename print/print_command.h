#pragma once

#include <QStringList>
#include <array>
#include <functional>

#include "platform/printer.h"
#include "print/result_print_data.h"

class QWidget;
class TPrintDlg;

namespace print {

// What the print command reads from the main window.
struct PrintSources {
  // The factor fields' texts in row order, unchanged.
  std::array<QString, kFactors> ScoreTexts;
  QString CountryText;
  QString GroupText;
  // The model's percentages, unrounded, in the order Chance, Diet, Bacteria, Susceptibility,
  // Surroundings.
  std::array<double, kSectors> Percentages{};
  model::PatientNote Note;
  // Rebuilds the advice text; false when a factor text does not convert, after its own error
  // box, which ends the command.
  std::function<bool()> BuildAdviceText;
  // The advice lines as the advice box displays them.
  std::function<QStringList()> AdviceLines;
};

// The print command: checks the printer, rebuilds the advice text, asks for the options and
// prints the chosen documents on `printer`, or saves them as PDF from the options dialog. Every
// failure is shown in the standard error box on `parent` and ends the command; a failed result
// document also skips the advice document. Without a printer the options still open for saving
// as PDF, and OK shows the printer's error.
void RunPrintCommand(QWidget* parent, const PrintSources& sources, TPrintDlg& dialog,
                     platform::Printer& printer);

}  // namespace print
