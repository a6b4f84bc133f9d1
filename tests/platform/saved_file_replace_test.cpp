/*
 * Saves files through platform::SaveWhole and checks the bytes that arrive, the message of a
 * refusal and what else is left in the folder. SaveWhole returns no value on success and the text
 * to show on failure. The tests share one temporary folder, which is emptied before each row, so
 * the listings compared contain only what that row made.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/saved_file.h"

using platform::Readers;

namespace {

// A file that cannot be opened reads as empty, the same as an empty one, so the empty row needs
// the folder listing to show that the file exists.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Leaving the function closes the file, so the bytes are written out before the caller goes on.
void Write(const QString& path, const QByteArray& contents) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(contents), contents.size());
}

// Hidden entries are included because a save's temporary file has a name starting with a dot.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

}  // namespace

// Saving as every system does it, Windows included.
class SavedFileReplaceTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;

  QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }

 private slots:
  void init() {
    // This removes the folder itself as well, hence the mkpath after it.
    QVERIFY(QDir(folder.path()).removeRecursively());
    QVERIFY(QDir().mkpath(folder.path()));
  }

  void SavesInPlaceOfTheEarlierFile_data() {
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("earlier");
    QTest::newRow("new, empty") << qsizetype(0) << false;
    QTest::newRow("new, above the write buffer") << qsizetype(40000) << false;
    QTest::newRow("over an earlier file") << qsizetype(900) << true;
    QTest::newRow("over an earlier file, 1 MiB") << qsizetype(1 << 20) << true;
  }

  void SavesInPlaceOfTheEarlierFile() {
    QFETCH(qsizetype, size);
    QFETCH(bool, earlier);
    const QString path = Path("saved");
    // The earlier file is 100 bytes longer than the new one, 1000 against 900 in the smaller row,
    // so a save that left its tail behind would be noticed.
    if (earlier) Write(path, QByteArray(size + 100, 'e'));
    QByteArray bytes(size, Qt::Uninitialized);
    // The pattern repeats every 251 bytes, out of step with blocks of a power of two: byte 4096 is
    // 80, not 0, so a misplaced block shows.
    for (qsizetype i = 0; i < size; ++i) bytes[i] = char(i % 251);
    const std::optional<QString> failure =
        platform::SaveWhole(path, bytes, "failed", Readers::OwnerOnly);
    QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
    QCOMPARE(Contents(path), bytes);
    QCOMPARE(Entries(folder.path()), QStringList{"saved"});
  }

  void RefusalKeepsTheEarlierFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told");
    QTest::newRow("missing folder") << "missing/saved"
                                    << "failed: ไม่พบโฟลเดอร์ที่เลือก\n%1";
#ifdef Q_OS_WIN
    // Root on Linux may replace any file; there the PDF tests refuse as an ordinary user.
    QTest::newRow("read-only file") << "read-only"
                                    << "failed: มีไฟล์ชื่อนี้อยู่แล้วและเป็นแบบอ่านอย่างเดียว จึงเขียนทับไม่ได้\n%1\n"
                                       "ไฟล์เดิมที่ชื่อนี้ยังอยู่เหมือนเดิม";
#endif
  }

  void RefusalKeepsTheEarlierFile() {
    QFETCH(QString, name);
    QFETCH(QString, told);
    Write(Path("read-only"), "an earlier file");
    QVERIFY(QFile::setPermissions(Path("read-only"), QFile::ReadOwner | QFile::ReadUser));
    // Taken once the read-only file is there; the same listing afterwards means that the refused
    // save left nothing behind.
    const QStringList before = Entries(folder.path());
    const std::optional<QString> failure =
        platform::SaveWhole(Path(name), "bytes", "failed", Readers::AsUmaskLets);
    QVERIFY(failure);
    // Only the beginning is compared, as more details may follow it.
    QVERIFY2(failure->startsWith(told.arg(QDir::toNativeSeparators(Path(name)))),
             qPrintable(*failure));
    QCOMPARE(Entries(folder.path()), before);
    QCOMPARE(Contents(Path("read-only")), QByteArray("an earlier file"));
  }

  void TemporaryOfAnotherComputer_data() {
    QTest::addColumn<int>("untouchedSeconds");
    QTest::addColumn<bool>("removed");
    // The two rows lie on either side of the hour: 600 seconds is below 3600, 7200 is above.
    QTest::newRow("written to ten minutes ago") << 600 << false;
    QTest::newRow("untouched for two hours") << 7200 << true;
  }

  // A save on another computer into a shared folder may still be writing; its temporary file
  // goes only once nothing has written to it for an hour.
  void TemporaryOfAnotherComputer() {
    QFETCH(int, untouchedSeconds);
    QFETCH(bool, removed);
    const QString other = Path(".orvalin-save.other-pc.4242.x1");
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("half a file");
    // Bytes still in the buffer would be written on closing and make the file look new again, so
    // they go out before the time is set back.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-untouchedSeconds),
                             QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(!platform::SaveWhole(Path("saved"), "bytes", "failed", Readers::OwnerOnly));
    // The save must succeed either way; only the fate of the other computer's file depends on its
    // age.
    QCOMPARE(QFileInfo::exists(other), !removed);
    QCOMPARE(Contents(Path("saved")), QByteArray("bytes"));
  }
};

QTEST_GUILESS_MAIN(SavedFileReplaceTest)
#include "saved_file_replace_test.moc"
