#include "print/pdf_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>

#include "platform/file_dialog.h"
#include "platform/locale_paper.h"
#include "platform/message_box.h"
#include "platform/print_combined_pdf_printer.h"
#include "platform/program_name.h"
#include "print/advice_document.h"
#include "print/busy_cursor.h"
#include "print/print_document.h"
#include "print/result_document.h"

namespace print {
namespace {

const QString kSuffix = QStringLiteral("pdf");
// The longest file name most file systems accept, in bytes of UTF-8.
constexpr qsizetype kMaxNameBytes = 255;

// Remembered for this run only.
QString lastFolder;

QString StartFolder() {
  if (!lastFolder.isEmpty()) return lastFolder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

// Characters Windows, macOS or Linux refuse in a name, or that hide the file (a leading dot) or
// get lost (trailing dots and blanks).
QString FileNameSafe(const QString& text) {
  QString safe;
  for (const QChar c : text) {
    const bool refused =
        c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"<>:\"/\\|?*").contains(c);
    safe.append(refused ? QChar('-') : c);
  }
  safe = safe.simplified();
  while (safe.startsWith('.')) safe.remove(0, 1);
  while (safe.endsWith('.') || safe.endsWith(' ')) safe.chop(1);
  return safe;
}

QString OpenReason(const QString& path) {
  const QFileInfo target(path);
  const QFileInfo folder(target.absolutePath());
  if (!folder.isDir()) return "ไม่พบโฟลเดอร์ที่เลือก";
  if (!folder.isWritable()) return "ไม่มีสิทธิ์บันทึกไฟล์ในโฟลเดอร์นี้";
  if (target.exists() && !target.isWritable()) return "ไฟล์เดิมชื่อนี้ถูกป้องกันการเขียนทับ";
  return "สร้างไฟล์ชื่อนี้ไม่ได้";
}

QString WriteReason(const QFileDevice& file) {
  return file.error() == QFileDevice::ResourceError ? "พื้นที่ในดิสก์ไม่พอ" : "เขียนไฟล์ไม่สำเร็จ";
}

QString Failure(const QString& path, const QString& reason, const QString& detail) {
  return QString("บันทึกเป็น PDF ไม่สำเร็จ: %1\n%2\n(%3)")
      .arg(reason, QDir::toNativeSeparators(path), detail);
}

// Writes the PDF beside `path` and puts it in place only when complete; the failure's text
// otherwise.
std::optional<QString> WritePdf(const QString& path, PrintData data, DocumentChoice choice) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return Failure(path, OpenReason(path), file.errorString());
  const std::optional<QString> drawing = FailureOf([&] {
    platform::CombinedPdfPrinter pdf(file, platform::LocalePaper());
    data.Scale = PageScale::ForPage(pdf.PageSize());
    if (choice.result) PrintResultDocument(pdf, data, choice.mode);
    if (choice.advice) PrintAdviceDocument(pdf, data);
    pdf.Finish();
  });
  if (drawing) return Failure(path, "สร้างหน้าเอกสารไม่สำเร็จ", *drawing);
  if (!file.commit()) return Failure(path, WriteReason(file), file.errorString());
  return std::nullopt;
}

}  // namespace

QString SuggestedPdfName(const model::PatientNote& note) {
  QString stem = FileNameSafe(QStringList{note.GivenName, note.Surname, note.ExamDate}.join(' '));
  const qsizetype maxStemBytes = kMaxNameBytes - 1 - kSuffix.size();
  while (stem.toUtf8().size() > maxStemBytes) stem.chop(stem.back().isLowSurrogate() ? 2 : 1);
  stem = FileNameSafe(stem);
  return (stem.isEmpty() ? platform::ProgramName() : stem) + '.' + kSuffix;
}

bool SaveAsPdf(QWidget* parent, PrintData data, DocumentChoice choice) {
  const QString path = platform::FileDialog::SaveFileName(
      parent, "บันทึกเป็น PDF", QDir(StartFolder()).filePath(SuggestedPdfName(data.Note)),
      "เอกสาร PDF (*.pdf)", kSuffix);
  if (path.isEmpty()) return false;
  std::optional<QString> failure;
  {
    const BusyCursor busy;
    failure = WritePdf(path, std::move(data), choice);
  }
  // Shown after the cursor is back, so the box is not under an hourglass.
  if (failure) {
    platform::MessageBox::Error(parent, *failure);
    return false;
  }
  lastFolder = QFileInfo(path).absolutePath();
  return true;
}

}  // namespace print
