#include "platform/system_error_text.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace platform {

QString SystemErrorText(const QString& text) {
  struct Known {
    int code;
    // The program's words; where they hold "%1", the system's own words stay beside them.
    const char* words;
  };
  static const Known kKnown[] = {
      {ENOENT, QT_TRANSLATE_NOOP("SystemErrorText", "ไม่พบไฟล์หรือโฟลเดอร์นี้")},
      {EACCES, QT_TRANSLATE_NOOP("SystemErrorText", "ไม่มีสิทธิ์เข้าถึง")},
      {ENOSPC, QT_TRANSLATE_NOOP("SystemErrorText", "พื้นที่ในดิสก์เต็ม")},
      {EROFS, QT_TRANSLATE_NOOP("SystemErrorText", "ดิสก์นี้เป็นแบบอ่านอย่างเดียว (%1)")},
      {EEXIST, QT_TRANSLATE_NOOP("SystemErrorText", "มีไฟล์หรือโฟลเดอร์ชื่อนี้อยู่แล้ว (%1)")},
      {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemErrorText", "ชื่อไฟล์หรือโฟลเดอร์ยาวเกินไป (%1)")},
      {EISDIR, QT_TRANSLATE_NOOP("SystemErrorText", "ชื่อนี้เป็นโฟลเดอร์ ไม่ใช่ไฟล์ (%1)")},
#ifdef EDQUOT
      {EDQUOT, QT_TRANSLATE_NOOP("SystemErrorText", "ใช้พื้นที่ในดิสก์ครบโควตาของผู้ใช้นี้แล้ว (%1)")},
#endif
      {EIO, QT_TRANSLATE_NOOP("SystemErrorText", "อ่านหรือเขียนดิสก์ไม่สำเร็จ ดิสก์หรืออุปกรณ์อาจมีปัญหา (%1)")},
      {EPERM, QT_TRANSLATE_NOOP("SystemErrorText", "ระบบไม่อนุญาตให้ทำรายการนี้ (%1)")},
  };
  const QString trimmed = text.trimmed();
  // Compared with the system's own wording, in whatever language it gives it.
  for (const Known& known : kKnown) {
    if (trimmed.compare(QString::fromLocal8Bit(std::strerror(known.code)), Qt::CaseInsensitive) !=
        0)
      continue;
    const QString words = QCoreApplication::translate("SystemErrorText", known.words);
    return words.contains(QLatin1StringView("%1")) ? words.arg(trimmed) : words;
  }
  return trimmed;
}

QString WithTechnicalDetail(const QString& message, const QString& detail) {
  const QString shown = SystemErrorText(detail);
  if (shown.isEmpty()) return message;
  return message + u'\n' +
         QCoreApplication::translate("SystemErrorText", "รายละเอียดทางเทคนิค: %1").arg(shown);
}

}  // namespace platform
