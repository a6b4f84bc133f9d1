/*
 * Recognises a few common file errors by the system's own wording, swaps in the program's Thai
 * words, and adds the result to messages as a labelled detail.
 */
#include "platform/system_error_text.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace platform {

QString SystemErrorText(const QString& text) {
  struct Known {
    int code;
    const char* words;
  };
  // Only marked for translation here; the context must stay the one translate() is given below.
  static const Known kKnown[] = {
      {ENOENT, QT_TRANSLATE_NOOP("SystemErrorText", "ไม่พบไฟล์หรือโฟลเดอร์นี้")},
      {EACCES, QT_TRANSLATE_NOOP("SystemErrorText", "ไม่มีสิทธิ์เข้าถึง")},
      {ENOSPC, QT_TRANSLATE_NOOP("SystemErrorText", "พื้นที่ในดิสก์เต็ม")},
  };
  const QString trimmed = text.trimmed();
  // Compared with the system's own wording, in whatever language it gives it.
  for (const Known& known : kKnown) {
    if (trimmed.compare(QString::fromLocal8Bit(std::strerror(known.code)), Qt::CaseInsensitive) ==
        0)
      return QCoreApplication::translate("SystemErrorText", known.words);
  }
  // Only a whole match is replaced, so words with a path around them come back merely trimmed.
  return trimmed;
}

QString WithTechnicalDetail(const QString& message, const QString& detail) {
  const QString shown = SystemErrorText(detail);
  // A blank detail adds no label; FailedSaveText relies on this when reason and detail agree.
  if (shown.isEmpty()) return message;
  return message + u'\n' +
         QCoreApplication::translate("SystemErrorText", "รายละเอียดทางเทคนิค: %1").arg(shown);
}

}  // namespace platform
