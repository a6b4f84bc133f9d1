#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <memory>

#include "file/file_stamp.h"
#include "file/recovery_copy.h"
#include "platform/language.h"
#include "tests/file/sample_files.h"
#include "tests/thai_letters.h"

namespace {

// How an earlier program with a copy of `entries` ended.
enum class Ending { Killed, WithoutRemoving, AfterRemoving };

file::Assessment Numbered(int visit) {
  file::Assessment entries = SampleAssessment();
  entries.Note.GivenName = QStringLiteral("ผู้ป่วย %1").arg(visit);
  return entries;
}

// An earlier program run in a child process, so that its lock is that of a process that is
// gone once it ends, as after a crash. It writes its copy of `entries` and then, unless it is
// to be killed from outside, ends by itself.
class EarlierProgram {
 public:
  EarlierProgram(const QString& folder, const file::Assessment& entries, Ending ending)
      : ending_(ending) {
    int ready[2];
    if (pipe(ready) != 0) qFatal("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
      {
        file::RecoveryCopy copy(folder);
        if (copy.Write(entries)) _exit(2);
        if (ending == Ending::AfterRemoving) copy.Remove();
        if (write(ready[1], "!", 1) != 1) _exit(3);
        if (ending == Ending::Killed) pause();
      }
      _exit(0);
    }
    close(ready[1]);
    char written = 0;
    if (read(ready[0], &written, 1) != 1) qFatal("the earlier program did not write its copy");
    close(ready[0]);
  }

  // Kills it, or waits for it to end by itself; true when it ended as it was to.
  bool End() {
    if (ending_ == Ending::Killed) kill(pid_, SIGKILL);
    int status = 0;
    if (waitpid(pid_, &status, 0) != pid_) return false;
    return ending_ == Ending::Killed ? WIFSIGNALED(status)
                                     : WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  Ending ending_;
  pid_t pid_ = 0;
};

QDateTime ToTheSecond(const QDateTime& moment) {
  return QDateTime::fromSecsSinceEpoch(moment.toSecsSinceEpoch());
}

}  // namespace

Q_DECLARE_METATYPE(Ending)

class RecoveryCopyTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> state;
  QString Folder() const { return state->filePath("Orvalin"); }

 private slots:
  void init() { state = std::make_unique<QTemporaryDir>(); }
  void cleanup() { platform::SetLanguage("th"); }

  void CopyIsTheUsersOnlyAndGoesWhenRemoved() {
    file::RecoveryCopy copy(Folder());
    QVERIFY(!copy.Left());
    QCOMPARE(QFileInfo(copy.Path()).absolutePath(), Folder());
    QCOMPARE(QFileInfo(Folder()).permissions() & 0x0077, 0);
    QVERIFY(!QFileInfo::exists(copy.Path()));

    QCOMPARE(copy.Write(SampleAssessment()), std::nullopt);
    const file::ReadOutcome read = file::ReadAssessmentFile(copy.Path());
    QVERIFY2(read.File, qPrintable(read.Problem));
    QVERIFY(read.File->Entries == SampleAssessment());
    QCOMPARE(QFileInfo(copy.Path()).permissions(),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                 QFileDevice::WriteUser);
    copy.Remove();
    QVERIFY(!QFileInfo::exists(copy.Path()));
  }

  // A field may hold a text its row refused; the rest of the visit must still come back.
  void RefusedTextGoesInAsNotEntered() {
    file::RecoveryCopy copy(Folder());
    file::Assessment entries = SampleAssessment();
    entries.FactorTexts[3] = "7";
    entries.FactorTexts[8] = "k";
    QCOMPARE(copy.Write(entries), std::nullopt);
    const file::ReadOutcome read = file::ReadAssessmentFile(copy.Path());
    QVERIFY2(read.File, qPrintable(read.Problem));
    entries.FactorTexts[3] = " ";
    entries.FactorTexts[8] = " ";
    QVERIFY(read.File->Entries == entries);
  }

  // A copy larger than the program reads is not written; the last good one stays.
  void CopyTooLargeToReadKeepsTheLastOne() {
    file::RecoveryCopy copy(Folder());
    QCOMPARE(copy.Write(SampleAssessment()), std::nullopt);
    file::Assessment huge = SampleAssessment();
    huge.Note.CommentLines = QStringList(50000, QStringLiteral("ฟันกรามล่างซ้ายมีคราบจุลินทรีย์มาก"));
    const std::optional<QString> failure = copy.Write(huge);
    QVERIFY(failure);
    QVERIFY2(failure->contains("ข้อคิดเห็น"), qPrintable(*failure));
    QVERIFY(file::ReadAssessmentFile(copy.Path()).File->Entries == SampleAssessment());
  }

  void EarlierProgramsCopy_data() {
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("offered");
    QTest::newRow("killed") << Ending::Killed << true;
    QTest::newRow("ended without removing it") << Ending::WithoutRemoving << true;
    QTest::newRow("removed it, then ended") << Ending::AfterRemoving << false;
  }

  // What the next program finds of the copy an earlier one kept, and that it goes on in the
  // copy's place.
  void EarlierProgramsCopy() {
    QFETCH(Ending, ending);
    QFETCH(bool, offered);
    const QDateTime before = ToTheSecond(QDateTime::currentDateTime());
    QVERIFY(EarlierProgram(Folder(), Numbered(1), ending).End());
    const QDateTime after = QDateTime::currentDateTime();

    file::RecoveryCopy next(Folder());
    QCOMPARE(next.Left().has_value(), offered);
    QCOMPARE(QFileInfo::exists(next.Path()), offered);
    if (!offered) return;
    QVERIFY(next.Left()->Entries == Numbered(1));
    QVERIFY2(next.Left()->Saved >= before && next.Left()->Saved <= after,
             qPrintable(next.Left()->Saved.toString(Qt::ISODate)));
    const QString place = next.Path();
    QCOMPARE(next.Write(Numbered(2)), std::nullopt);
    QCOMPARE(next.Path(), place);
    QCOMPARE(QDir(Folder()).entryList({"*.orvalin"}).size(), 1);
  }

  // Two programs at once each keep their own copy; neither offers the other's.
  void RunningProgramsKeepApart() {
    file::RecoveryCopy first(Folder());
    QCOMPARE(first.Write(Numbered(1)), std::nullopt);
    file::RecoveryCopy second(Folder());
    QVERIFY(!second.Left());
    QVERIFY(!second.Path().isEmpty());
    QVERIFY(second.Path() != first.Path());
    QCOMPARE(second.Write(Numbered(2)), std::nullopt);
    QVERIFY(file::ReadAssessmentFile(first.Path()).File->Entries == Numbered(1));
  }

  // After two programs that ran at once were killed, the newest copy is offered first; the
  // other waits for the next start.
  void NewestLeftCopyFirst() {
    EarlierProgram first(Folder(), Numbered(1), Ending::Killed);
    // The file keeps whole seconds.
    QTest::qSleep(1100);
    EarlierProgram second(Folder(), Numbered(2), Ending::Killed);
    QVERIFY(first.End());
    QVERIFY(second.End());
    file::RecoveryCopy newest(Folder());
    QVERIFY(newest.Left() && newest.Left()->Entries == Numbered(2));
    file::RecoveryCopy older(Folder());
    QVERIFY(older.Left() && older.Left()->Entries == Numbered(1));
    QVERIFY(older.Path() != newest.Path());
    file::RecoveryCopy third(Folder());
    QVERIFY(!third.Left());
  }

  void UnusableFolderIsTold() {
    QFile blocker(state->filePath("Orvalin"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    file::RecoveryCopy copy(Folder());
    QVERIFY(copy.Path().isEmpty());
    const std::optional<QString> failure = copy.Write(SampleAssessment());
    QVERIFY(failure);
    QVERIFY2(failure->contains(Folder()), qPrintable(*failure));
  }

  void CopyComesBackInEitherLanguage_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::newRow("English, then Thai") << "en"
                                        << "th";
    QTest::newRow("Thai, then English") << "th"
                                        << "en";
  }

  // A program that ended in one language leaves a copy the next one brings back in the other.
  void CopyComesBackInEitherLanguage() {
    QFETCH(QString, written);
    QFETCH(QString, read);
    file::Assessment entries = Numbered(1);
    entries.CountryArea = 2;
    entries.RiskGroup = 3;
    QVERIFY(platform::SetLanguage(written));
    {
      file::RecoveryCopy earlier(Folder());
      QCOMPARE(earlier.Write(entries), std::nullopt);
    }
    QVERIFY(platform::SetLanguage(read));
    file::RecoveryCopy next(Folder());
    QVERIFY(next.Left());
    QVERIFY(next.Left()->Entries == entries);
  }

  void FailuresAreToldInEnglish_data() {
    QTest::addColumn<bool>("folderBlocked");
    QTest::addColumn<QString>("english");
    QTest::newRow("no folder for the copies")
        << true
        << "The assessment was not backed up: the folder for recovery copies cannot be "
           "made\n%1";
    QTest::newRow("comments too long")
        << false
        << "The assessment was not backed up: The comments in the notes are longer than "
           "an assessment file can hold\n%1";
  }

  void FailuresAreToldInEnglish() {
    QFETCH(bool, folderBlocked);
    QFETCH(QString, english);
    if (folderBlocked) {
      QFile blocker(Folder());
      QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    file::RecoveryCopy copy(Folder());
    file::Assessment huge = SampleAssessment();
    huge.Note.CommentLines = QStringList(50000, QStringLiteral("ฟันกรามล่างซ้ายมีคราบจุลินทรีย์มาก"));
    QVERIFY(platform::SetLanguage("en"));
    const std::optional<QString> failure = copy.Write(huge);
    QVERIFY(failure);
    // Where the copy was to go: the folder that could not be made, else the copy itself.
    const QString where = folderBlocked ? Folder() : copy.Path();
    QCOMPARE(*failure, english.arg(QDir::toNativeSeparators(where)));
    QVERIFY(!HasThaiLetter(*failure));
  }
};

class FileStampTest : public QObject {
  Q_OBJECT

 private slots:
  void ChangedSince_data() {
    QTest::addColumn<std::function<void(const QString&)>>("meanwhile");
    QTest::addColumn<bool>("changed");
    using Change = std::function<void(const QString&)>;
    const auto write = [](const QByteArray& bytes) {
      return Change([bytes](const QString& path) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
      });
    };
    QTest::newRow("untouched") << Change([](const QString&) {}) << false;
    QTest::newRow("written again, same bytes") << write("visit one") << false;
    QTest::newRow("same size, other bytes") << write("visit two") << true;
    QTest::newRow("emptied") << write("") << true;
    QTest::newRow("removed") << Change([](const QString& path) { QFile::remove(path); }) << false;
  }

  // Whether a save would replace what someone else wrote, and when they wrote it.
  void ChangedSince() {
    QFETCH(std::function<void(const QString&)>, meanwhile);
    QFETCH(bool, changed);
    QTemporaryDir folder;
    const QString path = folder.filePath("visit.orvalin");
    const QByteArray bytes = "visit one";
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    const file::FileStamp stamp(bytes);
    QCOMPARE(file::FileStamp::Of(path), stamp);

    meanwhile(path);
    const QDateTime when(QDate(2026, 12, 24), QTime(10, 15));
    if (QFile::exists(path)) {
      QFile touched(path);
      QVERIFY(touched.open(QIODevice::ReadWrite));
      QVERIFY(touched.setFileTime(when, QFileDevice::FileModificationTime));
    }
    QCOMPARE(stamp.ChangedSince(path), changed ? std::optional(when) : std::nullopt);
  }

  void cleanup() { platform::SetLanguage("th"); }

  void WhenText_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("Thai") << "th"
                          << "2026-12-24 เวลา 09:05 น.";
    QTest::newRow("English") << "en"
                             << "2026-12-24 at 09:05";
  }

  void WhenText() {
    QFETCH(QString, language);
    QVERIFY(platform::SetLanguage(language));
    QTEST(file::WhenText(QDateTime(QDate(2026, 12, 24), QTime(9, 5, 59))), "text");
  }
};

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  RecoveryCopyTest copies;
  FileStampTest stamps;
  return QTest::qExec(&copies, argc, argv) | QTest::qExec(&stamps, argc, argv);
}

#include "recovery_copy_test.moc"
