/*
 * Names the files the user saves and writes them whole. SuggestedFileName builds the name from the
 * note, StartFolder picks the dialog's folder, and SaveWhole passes a QSaveFile to the caller's
 * writer and commits it last. A failed open, write or commit goes through Failure, which joins
 * reason, path and system text into one message.
 */
#include "platform/saved_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/file_dialog.h"
#include "platform/program_name.h"
#include "platform/system_error_text.h"

namespace platform {
namespace {

// Characters Windows, macOS or Linux refuse in a name, or that hide the file (a leading dot) or
// get lost (trailing dots and blanks).
QString FileNameSafe(const QString& text) {
  // Refused characters are replaced before blanks are collapsed, so a tab becomes "-", not a
  // blank.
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

// Looks for the cause after an open has failed: the folder first, then the file, with the last
// text for whatever these tests do not explain.
QString OpenReason(const QString& path) {
  const QFileInfo target(path);
  const QFileInfo folder(target.absolutePath());
  if (!folder.isDir()) return "ไม่พบโฟลเดอร์ที่เลือก";
  if (!folder.isWritable()) return "ไม่มีสิทธิ์บันทึกไฟล์ในโฟลเดอร์นี้";
  if (target.exists() && !target.isWritable())
    return "มีไฟล์ชื่อนี้อยู่แล้วและเป็นแบบอ่านอย่างเดียว จึงเขียนทับไม่ได้";
  return "สร้างไฟล์ชื่อนี้ไม่ได้";
}

QString WriteReason(const QFileDevice& file) {
  return file.error() == QFileDevice::ResourceError ? "พื้นที่ในดิสก์ไม่พอ" : "เขียนไฟล์ไม่สำเร็จ";
}

QString Failure(const QString& failed, const QString& path, const WriteFailure& failure) {
  // One arg call fills all three places in a single pass, so a "%1" inside the path stays as it
  // is.
  QString message =
      QString("%1: %2\n%3").arg(failed, failure.reason, QDir::toNativeSeparators(path));
  if (!failure.nextStep.isEmpty()) message += '\n' + failure.nextStep;
  return WithTechnicalDetail(message, failure.detail);
}

}  // namespace

QString SuggestedFileName(const model::PatientNote& note, const QString& suffix) {
  QString stem = FileNameSafe(QStringList{note.GivenName, note.Surname, note.ExamDate}.join(' '));
  // With 255 bytes in all and the suffix "pdf" the stem gets 251, or 83 Thai letters of three
  // bytes each. A surrogate pair is cut whole.
  const qsizetype maxStemBytes = FileDialog::kMaxNameBytes - 1 - suffix.toUtf8().size();
  while (stem.toUtf8().size() > maxStemBytes) stem.chop(stem.back().isLowSurrogate() ? 2 : 1);
  // The cut may leave a blank or dot at the end, so the stem is cleaned again.
  stem = FileNameSafe(stem);
  return (stem.isEmpty() ? ProgramName() : stem) + '.' + suffix;
}

QString StartFolder(const QString& lastFolder) {
  if (!lastFolder.isEmpty()) return lastFolder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

std::optional<QString> SaveWhole(
    const QString& path, const QString& failed,
    const std::function<std::optional<WriteFailure>(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return Failure(failed, path, {OpenReason(path), file.errorString()});
  // Returning without a commit makes QSaveFile discard its temporary file.
  if (const std::optional<WriteFailure> failure = write(file))
    return Failure(failed, path, *failure);
  // A failed write's own words, which committing replaces with its own.
  const QString writeError = file.error() == QFileDevice::NoError ? QString() : file.errorString();
  if (!file.commit())
    return Failure(failed, path,
                   {WriteReason(file), writeError.isEmpty() ? file.errorString() : writeError});
  return std::nullopt;
}

}  // namespace platform
