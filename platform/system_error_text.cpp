#include "platform/system_error_text.h"

#include <QCoreApplication>

#include <array>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {
namespace {

// Windows' codes (winerror.h) for the errors below; 0, success, stands for none.
using WindowsCodes = std::array<unsigned long, 2>;
constexpr unsigned long kFileNotFound = 2, kPathNotFound = 3, kAccessDenied = 5, kWriteProtect = 19,
                        kHandleDiskFull = 39, kFileExists = 80, kDiskFull = 112,
                        kAlreadyExists = 183, kFilenameExcedRange = 206, kIoDevice = 1117,
                        kDiskQuotaExceeded = 1295;

// Whether `text` is the system's own wording of the error `code`, or on Windows of one of
// `windowsCodes`, in whatever language the system gives it.
bool IsSystemText(const QString& text, int code, const WindowsCodes& windowsCodes) {
  if (text.compare(QString::fromLocal8Bit(std::strerror(code)), Qt::CaseInsensitive) == 0)
    return true;
#ifdef Q_OS_WIN
  for (const unsigned long windowsCode : windowsCodes) {
    if (windowsCode == 0) continue;
    wchar_t* words = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, windowsCode, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    const QString systemText = QString::fromWCharArray(words, int(length)).trimmed();
    LocalFree(words);
    if (!systemText.isEmpty() && text.compare(systemText, Qt::CaseInsensitive) == 0) return true;
  }
#else
  static_cast<void>(windowsCodes);
#endif
  return false;
}

}  // namespace

QString SystemErrorText(const QString& text) {
  struct Known {
    int code;
    // The program's words; where they hold "%1", the system's own words stay beside them.
    const char* words;
    // Windows' own codes for the same error, as its file functions report them.
    WindowsCodes windowsCodes;
  };
  static const Known kKnown[] = {
      {ENOENT,
       QT_TRANSLATE_NOOP("SystemErrorText", "ไม่พบไฟล์หรือโฟลเดอร์นี้"),
       {kFileNotFound, kPathNotFound}},
      {EACCES, QT_TRANSLATE_NOOP("SystemErrorText", "ไม่มีสิทธิ์เข้าถึง"), {kAccessDenied}},
      {ENOSPC, QT_TRANSLATE_NOOP("SystemErrorText", "พื้นที่ในดิสก์เต็ม"), {kDiskFull, kHandleDiskFull}},
      {EROFS, QT_TRANSLATE_NOOP("SystemErrorText", "ดิสก์นี้เป็นแบบอ่านอย่างเดียว (%1)"), {kWriteProtect}},
      {EEXIST,
       QT_TRANSLATE_NOOP("SystemErrorText", "มีไฟล์หรือโฟลเดอร์ชื่อนี้อยู่แล้ว (%1)"),
       {kFileExists, kAlreadyExists}},
      {ENAMETOOLONG,
       QT_TRANSLATE_NOOP("SystemErrorText", "ชื่อไฟล์หรือโฟลเดอร์ยาวเกินไป (%1)"),
       {kFilenameExcedRange}},
      {EISDIR, QT_TRANSLATE_NOOP("SystemErrorText", "ชื่อนี้เป็นโฟลเดอร์ ไม่ใช่ไฟล์ (%1)"), {}},
#ifdef EDQUOT
      {EDQUOT,
       QT_TRANSLATE_NOOP("SystemErrorText", "ใช้พื้นที่ในดิสก์ครบโควตาของผู้ใช้นี้แล้ว (%1)"),
       {kDiskQuotaExceeded}},
#endif
      {EIO,
       QT_TRANSLATE_NOOP("SystemErrorText", "อ่านหรือเขียนดิสก์ไม่สำเร็จ ดิสก์หรืออุปกรณ์อาจมีปัญหา (%1)"),
       {kIoDevice}},
      {EPERM, QT_TRANSLATE_NOOP("SystemErrorText", "ระบบไม่อนุญาตให้ทำรายการนี้ (%1)"), {}},
  };
  const QString trimmed = text.trimmed();
  for (const Known& known : kKnown) {
    if (!IsSystemText(trimmed, known.code, known.windowsCodes)) continue;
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
