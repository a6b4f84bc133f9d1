// The system's error texts as the reader sees them: in Thai, most with the system's own words
// kept beside them, and in English as the system words them.

#include <QTest>
#include <cerrno>
#include <cstring>

#include "platform/language.h"
#include "platform/system_error_text.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

QString SystemWords(int code) {
  // strerror gives bytes in the locale's encoding, hence the local 8-bit conversion. Asking the
  // running system for its words keeps the rows valid whatever wording its C library uses.
  return QString::fromLocal8Bit(std::strerror(code));
}

#ifdef Q_OS_WIN
// How Windows' own file functions word their failures.
QString WindowsWords(DWORD code) {
  wchar_t* text = nullptr;
  // With ALLOCATE_BUFFER Windows allocates the text itself and stores its address through this
  // argument, which is why the pointer's own address is cast. IGNORE_INSERTS leaves placeholders
  // in a message as they are, since no arguments are passed for them.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // System messages end in a line break, which trimming takes off. On failure the length is 0 and
  // the result is an empty string.
  const QString words = QString::fromWCharArray(text, int(length)).trimmed();
  // The buffer belongs to the caller; the words were copied out of it above.
  LocalFree(text);
  return words;
}
#endif

}  // namespace

class SystemErrorTextTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after every row. KnownErrorsInThai ends in English, so without this the next row would
  // compare English text with its Thai column.
  void cleanup() { platform::SetLanguage(QStringLiteral("th")); }

  void KnownErrorsInThai_data() {
    QTest::addColumn<QString>("words");
    // "%1" stands for the system's own words.
    QTest::addColumn<QString>("thai");
    // A bare "%1" means that English shows the system's words unchanged.
    QTest::addColumn<QString>("english");
    QTest::newRow("no such file") << SystemWords(ENOENT) << "ไม่พบไฟล์หรือโฟลเดอร์นี้"
                                  << "The file or folder was not found";
    QTest::newRow("permission denied") << SystemWords(EACCES) << "ไม่มีสิทธิ์เข้าถึง"
                                       << "Permission denied";
    QTest::newRow("disk full") << SystemWords(ENOSPC) << "พื้นที่ในดิสก์เต็ม"
                               << "The disk is full";
    QTest::newRow("read-only file system") << SystemWords(EROFS) << "ดิสก์นี้เป็นแบบอ่านอย่างเดียว (%1)"
                                           << "%1";
    QTest::newRow("file exists") << SystemWords(EEXIST) << "มีไฟล์หรือโฟลเดอร์ชื่อนี้อยู่แล้ว (%1)"
                                 << "%1";
    QTest::newRow("name too long") << SystemWords(ENAMETOOLONG) << "ชื่อไฟล์หรือโฟลเดอร์ยาวเกินไป (%1)"
                                   << "%1";
    QTest::newRow("is a folder") << SystemWords(EISDIR) << "ชื่อนี้เป็นโฟลเดอร์ ไม่ใช่ไฟล์ (%1)"
                                 << "%1";
#ifdef EDQUOT
    QTest::newRow("quota used up") << SystemWords(EDQUOT) << "ใช้พื้นที่ในดิสก์ครบโควตาของผู้ใช้นี้แล้ว (%1)"
                                   << "%1";
#endif
    QTest::newRow("input/output error")
        << SystemWords(EIO) << "อ่านหรือเขียนดิสก์ไม่สำเร็จ ดิสก์หรืออุปกรณ์อาจมีปัญหา (%1)"
        << "%1";
#ifdef Q_OS_WIN
    // Windows words these failures in its own way, so they need rows beside the errno ones, with
    // the same translations expected.
    QTest::newRow("Windows: path not found")
        << WindowsWords(ERROR_PATH_NOT_FOUND) << "ไม่พบไฟล์หรือโฟลเดอร์นี้"
        << "The file or folder was not found";
    QTest::newRow("Windows: disk full") << WindowsWords(ERROR_DISK_FULL) << "พื้นที่ในดิสก์เต็ม"
                                        << "The disk is full";
    QTest::newRow("Windows: write-protected disk")
        << WindowsWords(ERROR_WRITE_PROTECT) << "ดิสก์นี้เป็นแบบอ่านอย่างเดียว (%1)"
        << "%1";
    QTest::newRow("Windows: file exists")
        << WindowsWords(ERROR_ALREADY_EXISTS) << "มีไฟล์หรือโฟลเดอร์ชื่อนี้อยู่แล้ว (%1)"
        << "%1";
    QTest::newRow("Windows: name too long")
        << WindowsWords(ERROR_FILENAME_EXCED_RANGE) << "ชื่อไฟล์หรือโฟลเดอร์ยาวเกินไป (%1)"
        << "%1";
#endif
    QTest::newRow("operation not permitted") << SystemWords(EPERM) << "ระบบไม่อนุญาตให้ทำรายการนี้ (%1)"
                                             << "%1";
  }

  // Each row fills its patterns with the words it fed in; a pattern without "%1" comes out of
  // arg() unchanged. The Thai checks must come first, because the switch to English lasts until
  // cleanup().
  void KnownErrorsInThai() {
    QFETCH(QString, words);
    QFETCH(QString, thai);
    QFETCH(QString, english);
    // Told as the system gives it, blanks around it included.
    QCOMPARE(platform::SystemErrorText(u' ' + words + u'\n'), thai.arg(words));
    // The detail goes on a line of its own below the message and is translated as well.
    QCOMPARE(platform::WithTechnicalDetail(QStringLiteral("บันทึกไม่สำเร็จ"), words),
             QStringLiteral("บันทึกไม่สำเร็จ\nรายละเอียดทางเทคนิค: ") + thai.arg(words));
    QVERIFY(platform::SetLanguage(QStringLiteral("en")));
    QCOMPARE(platform::SystemErrorText(words), english.arg(words));
  }

  // Any other text is the system's own, and no text adds no detail.
  void OtherTextsAsTheSystemGivesThem() {
    // EFBIG has no row in the table above and stands for an error without a translation.
    QCOMPARE(platform::SystemErrorText(SystemWords(EFBIG)), SystemWords(EFBIG));
    QCOMPARE(platform::SystemErrorText(QStringLiteral(" HTTP 426 ")), QStringLiteral("HTTP 426"));
    // A detail of blanks only counts as none: neither the line break nor the label is added.
    QCOMPARE(platform::WithTechnicalDetail(QStringLiteral("พิมพ์ไม่สำเร็จ"), QStringLiteral(" ")),
             QStringLiteral("พิมพ์ไม่สำเร็จ"));
  }
};

QTEST_MAIN(SystemErrorTextTest)
#include "system_error_text_test.moc"
