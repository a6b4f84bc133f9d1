#include "print/print_command.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <optional>

#include "platform/locale_paper.h"
#include "platform/message_box.h"
#include "print/advice_document.h"
#include "print/busy_cursor.h"
#include "print/pdf_export.h"
#include "print/print_dlg.h"
#include "print/print_document.h"
#include "print/result_document.h"

namespace print {
namespace {

enum class Outcome { NotChosen, Printed, MayHavePrinted, NotPrinted };

struct Document {
  QString title;
  Outcome outcome = Outcome::NotChosen;
};

// Runs one chosen document unless an earlier one failed; the first failure is kept.
void Run(Document& document, bool chosen, std::optional<QString>& failure,
         const std::function<void()>& print) {
  if (!chosen) return;
  document.outcome = Outcome::NotPrinted;
  if (failure) return;
  try {
    print();
    document.outcome = Outcome::Printed;
  } catch (const platform::PrintError& error) {
    failure = QString::fromUtf8(error.what());
    if (error.MayHavePrinted()) document.outcome = Outcome::MayHavePrinted;
  } catch (const std::exception& error) {
    failure = QString::fromUtf8(error.what());
  }
}

// The failure, preceded by what became of each document once any of them may have come out,
// and how to print only what is missing.
QString FailureMessage(const QString& failure, const Document (&documents)[2]) {
  QStringList said;
  bool anyOut = false;
  for (const Document& document : documents) {
    switch (document.outcome) {
      case Outcome::NotChosen:
        break;
      case Outcome::Printed:
        anyOut = true;
        said.append(
            QCoreApplication::translate("PrintCommand", "พิมพ์ \"%1\" แล้ว").arg(document.title));
        break;
      case Outcome::MayHavePrinted:
        anyOut = true;
        said.append(QCoreApplication::translate("PrintCommand", "\"%1\" อาจพิมพ์ออกมาแล้ว")
                        .arg(document.title));
        break;
      case Outcome::NotPrinted:
        said.append(
            QCoreApplication::translate("PrintCommand", "ยังไม่ได้พิมพ์ \"%1\"").arg(document.title));
        break;
    }
  }
  if (!anyOut) return failure;
  said.append("");
  said.append(failure);
  said.append("");
  for (const Document& document : documents) {
    if (document.outcome == Outcome::Printed) {
      said.append(
          QCoreApplication::translate("PrintCommand",
                                      "เมื่อสั่งพิมพ์อีกครั้ง หน้าต่างพิมพ์จะเลือกไว้เฉพาะเอกสารที่ยังไม่ได้พิมพ์ "
                                      "เพื่อไม่ให้ \"%1\" พิมพ์ซ้ำ")
              .arg(document.title));
    }
    if (document.outcome == Outcome::MayHavePrinted) {
      said.append(
          QCoreApplication::translate("PrintCommand",
                                      "หาก \"%1\" พิมพ์ออกมาแล้ว กรุณาเอาเครื่องหมายถูกที่ช่อง \"%1\" ออก"
                                      "ก่อนสั่งพิมพ์อีกครั้ง มิฉะนั้นจะพิมพ์ซ้ำ")
              .arg(document.title));
    }
  }
  return said.join('\n');
}

// The documents that went to the printer, by their titles; nothing when none did.
QString SentMessage(const Document (&documents)[2]) {
  QStringList titles;
  for (const Document& document : documents) {
    if (document.outcome == Outcome::Printed) titles.append(QString("\"%1\"").arg(document.title));
  }
  if (titles.isEmpty()) return {};
  return QCoreApplication::translate("PrintCommand", "ส่ง %1 ไปยังเครื่องพิมพ์แล้ว")
      .arg(titles.join(QCoreApplication::translate("PrintCommand", " และ ")));
}

}  // namespace

QString RunPrintCommand(QWidget* parent, PrintData data, TPrintDlg& dialog,
                        platform::Printer& printer) {
  // Saving as PDF needs no printer, so a printer that cannot print is reported only when OK
  // asks to print.
  std::optional<QString> noPrinter;
  std::optional<QPageSize> printerPaper;
  {
    // The print service may take a few seconds to answer, or not answer at all.
    const BusyCursor busy;
    noPrinter = FailureOf([&] { printerPaper = printer.Paper(); });
  }
  // A PDF comes out on the sheet the pages would print on, which the printer knows better than
  // the region: many a Thai clinic's Windows keeps the United States' format, and Letter.
  const QPageSize pdfPaper =
      printerPaper && printerPaper->isValid() ? *printerPaper : platform::LocalePaper();

  // Saving runs while the options stay open, so a cancelled or failed save returns to them.
  QString pdfPath;
  const QMetaObject::Connection saving =
      QObject::connect(&dialog, &TPrintDlg::SaveAsPdfClicked, &dialog, [&] {
        const DocumentChoice choice{dialog.PrintsResult(), dialog.PrintsAdvice(), dialog.Mode(),
                                    dialog.ChosenAdviceSize()};
        pdfPath = SaveAsPdf(&dialog, data, choice, pdfPaper);
        if (!pdfPath.isEmpty()) dialog.done(TPrintDlg::SavedAsPdf);
      });
  const int closedWith = dialog.exec();
  QObject::disconnect(saving);
  if (closedWith == TPrintDlg::SavedAsPdf)
    return QCoreApplication::translate("PrintCommand", "บันทึก PDF %1 แล้ว")
        .arg(QFileInfo(pdfPath).fileName());
  if (closedWith != QDialog::Accepted) return {};
  if (noPrinter) {
    platform::MessageBox::Error(parent, *noPrinter);
    return {};
  }

  Document documents[2] = {{dialog.ResultTitle()}, {dialog.AdviceTitle()}};
  std::optional<QString> failure;
  {
    const BusyCursor busy;
    Run(documents[0], dialog.PrintsResult(), failure,
        [&] { PrintResultDocument(printer, data, dialog.Mode()); });
    Run(documents[1], dialog.PrintsAdvice(), failure,
        [&] { PrintAdviceDocument(printer, data, dialog.ChosenAdviceSize()); });
  }
  if (!failure) return SentMessage(documents);
  // The next print offers only what did not certainly come out.
  if (documents[0].outcome == Outcome::Printed || documents[1].outcome == Outcome::Printed) {
    dialog.Choose(documents[0].outcome != Outcome::Printed && dialog.PrintsResult(),
                  documents[1].outcome != Outcome::Printed && dialog.PrintsAdvice());
  }
  // Shown after the cursor is back, so the box is not under an hourglass.
  platform::MessageBox::Error(parent, FailureMessage(*failure, documents));
  return {};
}

}  // namespace print
