#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "main_window_fixture.h"
#include "print_dlg_driver.h"
#include "tests/file/sample_files.h"
#include "ui/main/export_dlg.h"

using platform::FileDialog;
using platform::MessageBox;

namespace {

// Qt's file devices buffer this much before they write.
constexpr qsizetype kWriteBuffer = 16 * 1024;

enum class Disk { Full, ReadOnly, Roomy };

// A line of 60 Thai characters, 180 bytes.
const QString kCommentLine = QString("ฟันผุ").repeated(12);

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ino_t Inode(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

int Mode(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777)
                                                                   : -1;
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

}  // namespace

Q_DECLARE_METATYPE(Disk)

// Saves of each kind of file onto a small disk of the test's own that is full or read-only: the
// earlier file stays as it was, nothing else is left there, and a box names the cause.
class DiskFailureTest : public QObject, MainWindowFixture {
  Q_OBJECT

  QString disk;

  // Writes a file that fills the disk up to `room` free bytes.
  void FillLeaving(qint64 room) {
    struct statvfs status {};
    QVERIFY(::statvfs(QFile::encodeName(disk).constData(), &status) == 0);
    const qint64 free = qint64(status.f_bavail) * qint64(status.f_frsize);
    QVERIFY(free > room);
    QFile filler(QDir(disk).filePath("filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    QCOMPARE(filler.write(QByteArray(free - room, 'x')), free - room);
    QVERIFY(filler.flush());
  }

  // One of each kind of save, through the commands a person uses; the save is the second to the
  // same name, replacing an earlier file after the question.
  void Save(const QString& kind, const QString& path, const QString& visit) {
    if (kind == "assessment") {
      Keys(Qt::CTRL | Qt::Key_S);
    } else if (kind == "pdf") {
      FileDialog::QueueAnswer(path);
      if (QFileInfo::exists(path)) MessageBox::QueueAnswer(true);
      WhenOpen(windows.PrintDlg(), [this] {
        QTest::mouseClick(FindChild<QPushButton>(windows.PrintDlg(), "PdfBtn"), Qt::LeftButton);
        if (windows.PrintDlg().isVisible()) windows.PrintDlg().reject();
      });
      Press("SpeedButton7");
    } else {
      QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TExportDlg*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        // With the note, so that the comments make the table as large as the file.
        FindChild<QCheckBox>(*dialog, "CheckBox1")->click();
        FindChild<QPushButton>(*dialog, "FilesBtn")->click();
      });
      FileDialog::QueueAnswer(QStringList{visit});
      FileDialog::QueueAnswer(path);
      if (QFileInfo::exists(path)) MessageBox::QueueAnswer(true);
      Press("ExportButton");
    }
  }

 private slots:
  void initTestCase() {
    // The small disks are mounted where only this process sees them.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      const QString problem = QStringLiteral(
                                  "cannot mount file systems in a mount namespace of "
                                  "its own (needs root): %1")
                                  .arg(QString::fromLocal8Bit(std::strerror(errno)));
      // Continuous integration runs as root, so there it must not pass by skipping.
      if (qEnvironmentVariable("CI") == "true") QFAIL(qPrintable(problem));
      QSKIP(qPrintable(problem));
    }
    AnswerEverythingAtHome();
    // No scheduler answers: saving as PDF needs none.
    qputenv("CUPS_SERVER", home.filePath("no-scheduler").toUtf8());
  }

  void init() {
    OpenNewWindow();
    disk = Path("disk");
    QVERIFY(QDir().mkdir(disk));
    QVERIFY(::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=1m") == 0);
  }

  void cleanup() {
    form.reset();
    ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH);
  }

  void SaveKeepsTheEarlierFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("commentLines");
    QTest::addColumn<bool>("large");
    QTest::addColumn<Disk>("state");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<QString>("failed");
    for (const char* kind : {"assessment", "pdf", "table"}) {
      const QString failed = QString(kind) == "assessment" ? "บันทึกการประเมินไม่สำเร็จ"
                             : QString(kind) == "pdf" ? "บันทึกเป็น PDF ไม่สำเร็จ"
                                                      : "ส่งออกตารางไม่สำเร็จ";
      // The disk fills within the first write buffer, or only after it.
      QTest::addRow("%s below the write buffer, disk full", kind)
          << kind << 20 << false << Disk::Full << qint64(4096) << failed;
      QTest::addRow("%s above the write buffer, disk full", kind)
          << kind << 400 << true << Disk::Full << qint64(2 * kWriteBuffer) << failed;
      QTest::addRow("%s, read-only disk", kind)
          << kind << 20 << false << Disk::ReadOnly << qint64(0) << failed;
      // The same save with room enough goes through, so the failures above are the disk's.
      QTest::addRow("%s above the write buffer, room enough", kind)
          << kind << 400 << true << Disk::Roomy << qint64(0) << failed;
    }
  }

  void SaveKeepsTheEarlierFile() {
    QFETCH(QString, kind);
    QFETCH(int, commentLines);
    QFETCH(bool, large);
    QFETCH(Disk, state);
    QFETCH(qint64, room);
    QFETCH(QString, failed);
    file::Assessment entries = SampleAssessment();
    entries.Note.CommentLines = QStringList(commentLines, kCommentLine);
    const QString visit =
        Write(Path("visit.orvalin"), file::WriteAssessment(entries, SampleSaved()));
    const QString suffix = kind == "assessment" ? "orvalin" : kind == "pdf" ? "pdf" : "csv";
    const QString path = QDir(disk).filePath("earlier." + suffix);
    if (kind == "assessment") {
      Write(path, Contents(visit));
      QVERIFY(form->OpenFile(path));
    } else {
      QVERIFY(form->OpenFile(visit));
      Save(kind, path, visit);
    }
    const QByteArray earlier = Contents(path);
    // The file is as large as the row says; a PDF, with its fonts, is never below the write
    // buffer, and its first row fills the disk before the first buffer is written.
    if (kind != "pdf" || large) QCOMPARE(earlier.size() > kWriteBuffer, large);
    QVERIFY(earlier.size() > room);
    const ino_t earlierInode = Inode(path);
    Type(3, "0");
    if (state == Disk::Full) FillLeaving(room);
    if (state == Disk::ReadOnly) {
      QVERIFY(::mount(nullptr, QFile::encodeName(disk).constData(), nullptr,
                      MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0);
    }
    const QStringList before = Entries(disk);
    MessageBox::ClearRecorded();

    Save(kind, path, visit);

    QCOMPARE(Entries(disk), before);
    if (state == Disk::Roomy) {
      QVERIFY(Inode(path) != earlierInode);
      for (const MessageBox::Shown& shown : MessageBox::Recorded())
        QVERIFY2(shown.icon != QMessageBox::Critical, qPrintable(shown.text));
      if (kind == "assessment") QVERIFY(ReadBack(path) == form->Document().Entries());
      if (kind == "assessment") QVERIFY(!form->isWindowModified());
      // A patient's assessment is the user's alone; the others are as the umask lets.
      const mode_t umask = ::umask(0);
      ::umask(umask);
      QCOMPARE(Mode(path), kind == "assessment" ? 0600 : 0666 & ~int(umask));
      return;
    }
    QCOMPARE(Contents(path), earlier);
    QCOMPARE(Inode(path), earlierInode);
    const MessageBox::Shown box = MessageBox::Recorded().last();
    QCOMPARE(box.icon, QMessageBox::Critical);
    const QString reason = state == Disk::Full ? "พื้นที่ในดิสก์เต็ม" : "ดิสก์นี้เป็นแบบอ่านอย่างเดียว";
    QVERIFY2(box.text.startsWith(failed + ": " + reason), qPrintable(box.text));
    QVERIFY2(box.text.contains(path), qPrintable(box.text));
    QVERIFY2(box.text.contains("ไฟล์เดิมที่ชื่อนี้ยังอยู่เหมือนเดิม"), qPrintable(box.text));
    if (kind == "assessment") {
      QVERIFY(form->isWindowModified());
      QVERIFY(form->windowTitle().startsWith("earlier.orvalin[*]"));
    }
  }
};

QTEST_MAIN(DiskFailureTest)
#include "disk_failure_test.moc"
