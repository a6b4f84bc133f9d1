#pragma once

#include <QString>

#include "platform/printer.h"
#include "print/result_print_data.h"

class QWidget;
class TPrintDlg;

namespace print {

// The print command: checks the printer, asks for the options and prints the chosen documents
// of `data` on `printer`, or saves them as PDF from the options dialog. Every failure is shown
// in the standard error box on `parent` and ends the command; a failed result document also
// skips the advice document. Without a printer the options still open for saving as PDF, and
// OK shows the printer's error. The PDF is on the printer's paper, without one on the paper of
// the user's region. Returns what was done, in a few words for a screen reader: the PDF's file
// name or the documents sent to the printer; nothing when the command was cancelled or failed.
QString RunPrintCommand(QWidget* parent, PrintData data, TPrintDlg& dialog,
                        platform::Printer& printer);

}  // namespace print
