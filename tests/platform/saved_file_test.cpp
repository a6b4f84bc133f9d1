#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/language.h"
#include "platform/saved_file.h"
#include "tests/thai_letters.h"

using platform::Readers;

Q_DECLARE_METATYPE(Readers)

namespace {

const QString kTemporaryPrefix = ".orvalin-save.";

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& contents) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(contents), contents.size());
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

int Mode(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777)
                                                                   : -1;
}

QByteArray Bytes(qsizetype size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (qsizetype i = 0; i < size; ++i) bytes[i] = char('a' + i % 26);
  return bytes;
}

// Saves `bytes` in a child process that the system kills once it has written `limit` bytes
// of them, as a save is killed halfway. Whether it died so.
bool KilledSave(const QString& path, const QByteArray& bytes, rlim_t limit) {
  const pid_t child = ::fork();
  if (child == 0) {
    struct sigaction killed {};
    killed.sa_handler = [](int) { ::raise(SIGKILL); };
    ::sigaction(SIGXFSZ, &killed, nullptr);
    const rlimit fileSize{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &fileSize);
    platform::SaveWhole(path, bytes, "saving failed", Readers::OwnerOnly);
    ::_exit(0);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
         WTERMSIG(status) == SIGKILL;
}

// Whether the process has mount points of its own, where the test's small disks are seen by no
// one else; asked once.
bool OwnMounts() {
  static const bool own = ::unshare(CLONE_NEWNS) == 0 &&
                          ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return own;
}

QStringList Temporaries(const QString& folder) {
  return Entries(folder).filter(
      QRegularExpression("^" + QRegularExpression::escape(kTemporaryPrefix)));
}

}  // namespace

class SavedFileTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;

  QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }

 private slots:
  void init() {
    QVERIFY(QDir(folder.path()).removeRecursively());
    QVERIFY(QDir().mkpath(folder.path()));
  }

  void cleanup() {
    platform::SetLanguage("th");
    ::umount2(QFile::encodeName(Path("disk")).constData(), MNT_DETACH);
  }

  // What a failed save says, in English: on a small disk of the test's own that is full or
  // read-only, and for a folder that is not there.
  void FailuresAreToldInEnglish_data() {
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("told");
    // The system's own words are a detail the reason already gives.
    QTest::newRow("disk full") << "full"
                               << "failed: The disk is full\n%1\nThe existing file of this name "
                                  "is unchanged.\nPlease delete files you no longer need from "
                                  "this disk, or save on another disk.";
    QTest::newRow("read-only disk")
        << "read-only"
        << "failed: This disk is read-only, so no file can be saved on it\n%1\nThe existing file "
           "of this name is unchanged.\nPlease save on another disk.\nTechnical details: " +
               QString::fromLocal8Bit(std::strerror(EROFS));
    QTest::newRow("missing folder")
        << ""
        << "failed: The chosen folder was not found\n%1\nTechnical details: The file or "
           "folder was not found";
  }

  void FailuresAreToldInEnglish() {
    QFETCH(QString, disk);
    QFETCH(QString, told);
    QString path = Path("missing/saved");
    if (!disk.isEmpty()) {
      if (!OwnMounts()) {
        const QString problem = QStringLiteral("cannot mount a disk of the test's own: %1")
                                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
        // Continuous integration runs as root, so there it must not pass by skipping.
        if (qEnvironmentVariable("CI") == "true") QFAIL(qPrintable(problem));
        QSKIP(qPrintable(problem));
      }
      const QByteArray mountPoint = QFile::encodeName(Path("disk"));
      QVERIFY(QDir().mkdir(Path("disk")));
      QVERIFY(::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") ==
              0);
      path = QDir(Path("disk")).filePath("saved");
      Write(path, "an earlier file");
      if (disk == "full") {
        struct statvfs status {};
        QVERIFY(::statvfs(mountPoint.constData(), &status) == 0);
        Write(QDir(Path("disk")).filePath("filler"),
              QByteArray(qsizetype(status.f_bavail * status.f_frsize), 'x'));
      } else {
        QVERIFY(::mount(nullptr, mountPoint.constData(), nullptr,
                        MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0);
      }
    }
    QVERIFY(platform::SetLanguage("en"));
    const std::optional<QString> failure =
        platform::SaveWhole(path, Bytes(64 * 1024), "failed", Readers::OwnerOnly);
    QVERIFY(failure);
    QCOMPARE(*failure, told.arg(QDir::toNativeSeparators(path)));
    QVERIFY(!HasThaiLetter(*failure));
  }

  void SavesTheBytesWithTheirMode_data() {
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<Readers>("readers");
    QTest::addColumn<int>("umask");
    // The mode of a file already there, or 0 for none.
    QTest::addColumn<int>("earlierMode");
    QTest::addColumn<int>("mode");
    QTest::newRow("assessment") << qsizetype(900) << Readers::OwnerOnly << 022 << 0 << 0600;
    QTest::newRow("assessment over one readable by all")
        << qsizetype(40000) << Readers::OwnerOnly << 002 << 0664 << 0600;
    QTest::newRow("table") << qsizetype(40000) << Readers::AsUmaskLets << 022 << 0 << 0644;
    QTest::newRow("table over one of the user alone")
        << qsizetype(900) << Readers::AsUmaskLets << 002 << 0600 << 0664;
    QTest::newRow("PDF under a strict umask")
        << qsizetype(1 << 20) << Readers::AsUmaskLets << 077 << 0 << 0600;
    QTest::newRow("empty") << qsizetype(0) << Readers::AsUmaskLets << 022 << 0644 << 0644;
  }

  void SavesTheBytesWithTheirMode() {
    QFETCH(qsizetype, size);
    QFETCH(Readers, readers);
    QFETCH(int, umask);
    QFETCH(int, earlierMode);
    QFETCH(int, mode);
    const QString path = Path("saved");
    if (earlierMode != 0) {
      Write(path, "an earlier file");
      QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(earlierMode)) == 0);
    }
    const QByteArray bytes = Bytes(size);
    const mode_t saved = ::umask(mode_t(umask));
    const std::optional<QString> failure = platform::SaveWhole(path, bytes, "failed", readers);
    ::umask(saved);
    QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
    QCOMPARE(Contents(path), bytes);
    QCOMPARE(Mode(path), mode);
    QCOMPARE(Entries(folder.path()), QStringList{"saved"});
  }

  // A save killed halfway leaves its temporary file, hidden, and the earlier file as it was;
  // the next save into the folder, of any file, removes it.
  void KilledSaveLeavesNothingAfterTheNextSave() {
    const QString path = Path("visit.orvalin");
    Write(path, "an earlier file");
    QVERIFY(KilledSave(path, Bytes(64 * 1024), 4096));
    QCOMPARE(Contents(path), QByteArray("an earlier file"));
    const QStringList left = Temporaries(folder.path());
    QCOMPARE(left.size(), 1);
    QCOMPARE(QFileInfo(Path(left[0])).size(), 4096);

    const std::optional<QString> failure =
        platform::SaveWhole(Path("other.pdf"), "a PDF", "failed", Readers::AsUmaskLets);
    QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
    QCOMPARE(Entries(folder.path()), (QStringList{"other.pdf", "visit.orvalin"}));
    QCOMPARE(Contents(path), QByteArray("an earlier file"));
  }

  void TemporaryOfAnotherSave_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("untouchedSeconds");
    QTest::addColumn<bool>("removed");
    // {host} is this computer as the names carry it, {process} this process, which is running.
    QTest::newRow("running here") << kTemporaryPrefix + "{host}.{process}.x1" << 0 << false;
    QTest::newRow("running here, untouched for two hours")
        << kTemporaryPrefix + "{host}.{process}.x1" << 7200 << true;
    QTest::newRow("not named as ours") << kTemporaryPrefix + "notes" << 7200 << false;
    QTest::newRow("no process") << kTemporaryPrefix + "{host}.x.x1" << 7200 << false;
  }

  // Another save may still be writing its temporary file: it is removed only when its process
  // on this computer has ended or nothing has written to it for an hour.
  void TemporaryOfAnotherSave() {
    QFETCH(QString, name);
    QFETCH(int, untouchedSeconds);
    QFETCH(bool, removed);
    // This computer's part of the name, from the file of a save that was killed.
    QVERIFY(KilledSave(Path("killed"), Bytes(8192), 4096));
    const QStringList killed = Temporaries(folder.path());
    QCOMPARE(killed.size(), 1);
    const QString host = killed[0].mid(kTemporaryPrefix.size()).section('.', 0, 0);
    QVERIFY(!host.isEmpty());

    const QString other =
        Path(QString(name)
                 .replace("{host}", host)
                 .replace("{process}", QString::number(QCoreApplication::applicationPid())));
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("half a file");
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-untouchedSeconds),
                             QFileDevice::FileModificationTime));
    file.close();

    QVERIFY(!platform::SaveWhole(Path("saved"), "bytes", "failed", Readers::OwnerOnly));
    QCOMPARE(QFileInfo::exists(other), !removed);
    QCOMPARE(QFileInfo::exists(Path(killed[0])), false);
    QVERIFY(QFileInfo::exists(Path("saved")));
  }
};

QTEST_GUILESS_MAIN(SavedFileTest)
#include "saved_file_test.moc"
