#include "print/pdf_export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/print_combined_pdf_printer.h"
#include "platform/saved_file.h"
#include "print/advice_document.h"
#include "print/busy_cursor.h"
#include "print/print_document.h"
#include "print/result_document.h"

namespace print {
namespace {

const QString kSuffix = QStringLiteral("pdf");

// Remembered for this run only.
QString lastFolder;

// Writes the PDF beside `path` and puts it in place only when complete; the failure's text
// otherwise.
std::optional<QString> WritePdf(const QString& path, PrintData data, DocumentChoice choice,
                                const QPageSize& paper) {
  const QString failed = QCoreApplication::translate("PdfExport", "บันทึกเป็น PDF ไม่สำเร็จ");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const std::optional<QString> drawing = FailureOf([&] {
    platform::CombinedPdfPrinter pdf(buffer, paper);
    if (choice.result) PrintResultDocument(pdf, data, choice.mode);
    if (choice.advice) PrintAdviceDocument(pdf, data, choice.adviceSize);
    pdf.Finish();
  });
  // The drawing failure's own text speaks of printing; it is said once, as a failed save.
  if (drawing) {
    return platform::FailedSaveText(
        failed, path,
        {QCoreApplication::translate("PdfExport", "สร้างหน้าเอกสารไม่สำเร็จ"),
         {},
         QCoreApplication::translate("PdfExport", "กรุณาลองบันทึกอีกครั้ง")});
  }
  return platform::SaveWhole(path, bytes, failed, platform::Readers::AsUmaskLets);
}

}  // namespace

QString SuggestedPdfName(const model::PatientNote& note) {
  return platform::SuggestedFileName(note, kSuffix);
}

QString SaveAsPdf(QWidget* parent, PrintData data, DocumentChoice choice, const QPageSize& paper) {
  const QString path = platform::FileDialog::SaveFileName(
      parent, QCoreApplication::translate("PdfExport", "บันทึกเป็น PDF"),
      QDir(platform::StartFolder(lastFolder)).filePath(SuggestedPdfName(data.Note)),
      QCoreApplication::translate("PdfExport", "ไฟล์ PDF (*.pdf)"), kSuffix);
  if (path.isEmpty()) return {};
  std::optional<QString> failure;
  {
    const BusyCursor busy;
    failure = WritePdf(path, std::move(data), choice, paper);
  }
  // Shown after the cursor is back, so the box is not under an hourglass.
  if (failure) {
    platform::MessageBox::Error(parent, *failure);
    return {};
  }
  lastFolder = QFileInfo(path).absolutePath();
  return path;
}

}  // namespace print
