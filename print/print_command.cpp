#include "print/print_command.h"

#include <optional>

#include "platform/message_box.h"
#include "print/advice_document.h"
#include "print/busy_cursor.h"
#include "print/pdf_export.h"
#include "print/print_dlg.h"
#include "print/print_document.h"
#include "print/result_document.h"

namespace print {

void RunPrintCommand(QWidget* parent, PrintData data, TPrintDlg& dialog,
                     platform::Printer& printer) {
  // Saving as PDF needs no printer, so a printer that cannot print is reported only when OK
  // asks to print.
  std::optional<QString> noPrinter;
  {
    // The print service may take a few seconds to answer, or not answer at all.
    const BusyCursor busy;
    noPrinter = FailureOf([&] { data.Scale = PageScale::ForPage(printer.PageSize()); });
  }

  // Saving runs while the options stay open, so a cancelled or failed save returns to them.
  const QMetaObject::Connection saving =
      QObject::connect(&dialog, &TPrintDlg::SaveAsPdfClicked, &dialog, [&] {
        const DocumentChoice choice{dialog.PrintsResult(), dialog.PrintsAdvice(), dialog.Mode()};
        if (SaveAsPdf(&dialog, data, choice)) dialog.done(TPrintDlg::SavedAsPdf);
      });
  const int closedWith = dialog.exec();
  QObject::disconnect(saving);
  if (closedWith != QDialog::Accepted) return;
  if (noPrinter) {
    platform::MessageBox::Error(parent, *noPrinter);
    return;
  }

  std::optional<QString> failure;
  {
    const BusyCursor busy;
    failure = FailureOf([&] {
      if (dialog.PrintsResult()) PrintResultDocument(printer, data, dialog.Mode());
      if (dialog.PrintsAdvice()) PrintAdviceDocument(printer, data);
    });
  }
  // Shown after the cursor is back, so the box is not under an hourglass.
  if (failure) platform::MessageBox::Error(parent, *failure);
}

}  // namespace print
