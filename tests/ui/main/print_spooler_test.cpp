#include <cups/cups.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "cursor_at_boxes.h"
#include "model/assessment.h"
#include "platform/message_box.h"
#include "platform/print_default_printer.h"
#include "platform/print_messages.h"
#include "print/advice_document.h"
#include "print/print_dlg.h"
#include "rendered_pages.h"
#include "stalling_relay.h"
#include "tests/event_count.h"
#include "tests/find_child.h"
#include "tests/platform/fake_print_service.h"
#include "ui/main/form1.h"
#include "ui/main/mask_edit.h"
#include "ui/main/program.h"
#include "ui/notes/patient_ident.h"

Q_DECLARE_METATYPE(print::ColourMode)
Q_DECLARE_METATYPE(StallingRelay::Point)

namespace {

const QString kQueue = "OrvalinPDF";

struct Outcome {
  int exitCode = -1;
  QString output;
};

Outcome Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(30000)) return {};
  return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

bool Write(const QString& path, const QString& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// The backend of the test's queue: it keeps each job in the folder its device names, as
// job_<id>.pdf with the job's title beside it in job_<id>.title. The queue's driver hands it
// PostScript, which Ghostscript turns back into PDF, as cups-pdf does.
const QString kBackend = "orvalin-test";
const QString kBackendScript = R"(#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'file orvalin-test "Unknown" "Orvalin test output"'
  exit 0
fi
folder=${DEVICE_URI#orvalin-test:}
printf '%s' "$3" >"$folder/job_$1.title" || exit 1
exec gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=pdfwrite -sOutputFile="$folder/job_$1.pdf" "${6:--}"
)";

// A CUPS scheduler of the test's own: its configuration, spool, logs and socket live in a
// temporary folder, and only this process and the CUPS tools it runs are pointed at it, so
// the machine's own scheduler and printers are never touched. Its programs are the machine's,
// but for the backends: its one queue, made its default, has the cups-pdf driver and a
// backend of the test's own that keeps the jobs in the test's folder.
class PrivateScheduler {
 public:
  // Empty when the queue is ready, otherwise why it is not.
  QString Start() {
    // Only root may start a scheduler that runs filters as another user.
    if (geteuid() != 0) return "only root can run a scheduler that runs filters as lp";
    if (!QFile::exists("/usr/sbin/cupsd")) return "cupsd is not installed";
    if (!folder.isValid()) return "no temporary folder";
    // Filters run as lp: they must reach the queue's PPD and the spool through this folder.
    QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ReadGroup |
                                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QDir root(folder.path());
    for (const char* sub :
         {"etc", "spool", "spool/tmp", "cache", "state", "log", "home", "bin/backend", "pdf"}) {
      if (!root.mkpath(sub)) return QString("cannot make %1").arg(sub);
    }
    if (const QString problem = InstallPrograms(); !problem.isEmpty()) return problem;
    if (!WriteConfiguration({})) return "cannot write the scheduler's configuration";

    // The program and every CUPS tool started from here use this scheduler only.
    qputenv("CUPS_SERVER", Socket().toUtf8());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    // A personal default printer in ~/.cups would override the scheduler's.
    qputenv("HOME", root.filePath("home").toUtf8());
    if (const QString problem = Launch(); !problem.isEmpty()) return problem;

    const QRegularExpressionMatch driver =
        QRegularExpression("^(\\S*CUPS-PDF_opt\\.ppd)", QRegularExpression::MultilineOption)
            .match(Run("lpinfo", {"-m"}).output);
    if (!driver.hasMatch()) return "no cups-pdf driver is installed";
    this->driver = driver.captured(1);
    return AddQueue();
  }

  bool WriteConfiguration(const QString& extra) {
    const QDir root(folder.path());
    return Write(root.filePath("etc/cupsd.conf"),
                 QString("Listen %1\nLogLevel debug\nWebInterface No\nBrowsing Off\n"
                         "DefaultAuthType None\n%2\n"
                         "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                         "</Policy>\n")
                     .arg(Socket(), extra)) &&
           Write(root.filePath("etc/cups-files.conf"),
                 QString("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                         "CacheDir %1/cache\nStateDir %1/state\nServerBin %1/bin\n"
                         "DataDir /usr/share/cups\nErrorLog %1/log/error_log\n"
                         "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                         "User lp\nGroup lp\nSystemGroup root\n")
                     .arg(root.path()));
  }

  // The machine's filters and other programs, and the test's backend, where the scheduler
  // looks for them; empty when they are in place, otherwise why not.
  QString InstallPrograms() {
    const QDir machine("/usr/lib/cups");
    const QDir bin(QDir(folder.path()).filePath("bin"));
    for (const QString& sub : machine.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      if (sub != "backend" && !QFile::link(machine.filePath(sub), bin.filePath(sub)))
        return "cannot link " + sub;
    }
    const QString backend = bin.filePath("backend/" + kBackend);
    // Readable and runnable by all, so the scheduler runs it as lp, as it runs the filters;
    // lp writes the jobs into the folder.
    if (!Write(backend, kBackendScript) ||
        !QFile::setPermissions(backend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                            QFile::ExeOther)) {
      return "cannot write the backend";
    }
    const passwd* lp = getpwnam("lp");
    if (!lp || chown(qPrintable(OutputFolder()), lp->pw_uid, lp->pw_gid) != 0)
      return "cannot give the output folder to lp";
    return {};
  }

  // Empty once the scheduler answers.
  QString Launch() {
    const QDir root(folder.path());
    cupsd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The scheduler ends with this test, whichever way the test ends.
    cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    cupsd.start("/usr/sbin/cupsd", {"-f", "-c", root.filePath("etc/cupsd.conf"), "-s",
                                    root.filePath("etc/cups-files.conf")});
    if (!cupsd.waitForStarted()) return "cupsd could not be started";
    for (int i = 0; i < 100 && !Running(); ++i) QTest::qWait(100);
    if (!Running()) return "the private cupsd does not answer: " + Log();
    return {};
  }

  // Starts the scheduler again with `extra` in its configuration; its queue stays.
  bool Restart(const QString& extra) {
    Stop();
    return WriteConfiguration(extra) && Launch().isEmpty();
  }

  QString AddQueue() {
    const Outcome added =
        Run("lpadmin", {"-p", kQueue, "-E", "-v", kBackend + ":" + OutputFolder(), "-m", driver,
                        "-o", "PageSize=A4", "-o", "orientation-requested-default=3"});
    if (added.exitCode != 0) return "lpadmin could not add the queue: " + added.output;
    if (Run("lpadmin", {"-d", kQueue}).exitCode != 0) return "the queue could not be made default";
    return {};
  }

  void Stop() {
    if (cupsd.state() == QProcess::NotRunning) return;
    kill(pid_t(cupsd.processId()), SIGCONT);
    cupsd.terminate();
    cupsd.waitForFinished(10000);
  }

  QString Socket() const { return QDir(folder.path()).filePath("cups.sock"); }
  // Where the backend keeps the jobs.
  QString OutputFolder() const { return QDir(folder.path()).filePath("pdf"); }
  QString Folder() const { return folder.path(); }

  // Stops and resumes the scheduler's process, as a hung scheduler would be.
  void Freeze() { kill(pid_t(cupsd.processId()), SIGSTOP); }
  void Thaw() { kill(pid_t(cupsd.processId()), SIGCONT); }
  // Kills the scheduler's process, as a crash would, and starts it again on the same spool.
  // It returns once the process has died and its sockets are closed.
  void Kill() {
    const pid_t pid = pid_t(cupsd.processId());
    kill(pid, SIGKILL);
    const QString status = QString("/proc/%1/stat").arg(pid);
    for (int i = 0; i < 5000; ++i) {
      QFile stat(status);
      if (!stat.open(QIODevice::ReadOnly) || stat.readAll().split(' ').value(2) == "Z") return;
      usleep(1000);
    }
  }
  bool Revive() {
    return (cupsd.state() == QProcess::NotRunning || cupsd.waitForFinished(10000)) &&
           Launch().isEmpty();
  }

  bool Running() { return Run("lpstat", {"-r"}).output.contains("scheduler is running"); }
  // The scheduler has no other queue than the test's.
  bool Idle() { return Run("lpstat", {"-o"}).output.trimmed().isEmpty(); }
  int CompletedJobs() { return int(Run("lpstat", {"-W", "completed", "-o"}).output.count('\n')); }

  // The jobs the scheduler finished printing since it was started, from its own log, which no
  // other scheduler on the machine writes to.
  QList<int> PrintedJobs() {
    QFile log(QDir(folder.path()).filePath("log/error_log"));
    if (!log.open(QIODevice::ReadOnly)) return {};
    QList<int> jobs;
    const QRegularExpression completed(R"(\[Job (\d+)\] Job completed\.)");
    for (auto match = completed.globalMatch(QString::fromUtf8(log.readAll())); match.hasNext();)
      jobs.append(match.next().captured(1).toInt());
    return jobs;
  }

  QString Log() {
    QFile log(QDir(folder.path()).filePath("log/error_log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(2000)) : "";
  }

 private:
  QTemporaryDir folder{QDir::tempPath() + "/orvalin-cups-XXXXXX"};
  QProcess cupsd;
  QString driver;
};

// The paper size pdfinfo reports, in points.
QSize PdfPaper(const QString& pdf) {
  const QRegularExpressionMatch size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")
                                           .match(Run("pdfinfo", {pdf}).output);
  if (!size.hasMatch()) return {};
  return {qRound(size.captured(1).toDouble()), qRound(size.captured(2).toDouble())};
}

// Whether the page shows its title upright: the first ink from the top is near the top edge,
// and the ink in the title's band within the middle half of the page's width stands about the
// page's middle. The outer quarters hold the page number and the identification.
bool TitleAtTop(const QImage& page) {
  const auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
  int top = -1;
  for (int y = 0; y < page.height() / 20 && top < 0; ++y) {
    for (int x = 0; x < page.width() && top < 0; ++x) {
      if (dark(x, y)) top = y;
    }
  }
  if (top < 0) return false;
  int left = page.width();
  int right = -1;
  for (int y = top; y < top + page.height() / 50; ++y) {
    for (int x = page.width() / 4; x <= page.width() * 3 / 4; ++x) {
      if (!dark(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  // Its middle within a tenth of the width from the page's.
  return right >= 0 && std::abs(left + right - page.width()) < page.width() / 5;
}

// The time-out the program is given here; a freeze may exceed it by the drawing of the pages.
constexpr std::chrono::milliseconds kTestLimit{2000};
constexpr int kDrawingAllowanceMs = 1500;

const QString kResultTitle = "โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ และ ข้อคิดเห็น";

QString NotAnswering() {
  return platform::SchedulerNotAnsweringMessage(platform::NoAnswerWithin(2));
}

// The longest stretch in which a timer of the window's thread could not fire.
class FreezeMeter {
 public:
  FreezeMeter() {
    clock.start();
    timer.callOnTimeout([this] { longest = std::max(longest, clock.restart()); });
    timer.start(10);
  }
  qint64 Longest() {
    longest = std::max(longest, clock.elapsed());
    return longest;
  }

 private:
  QElapsedTimer clock;
  QTimer timer;
  qint64 longest = 0;
};

// The program under test, made afresh for each case.
std::unique_ptr<Program> program;

// An assessment typed into the main window, with a note of long Thai comments.
void TypeAssessment() {
  const char* scores[] = {"2", "1", "2", "2", "2", "2", "2", "1", "1"};
  for (int row = 1; row <= 9; ++row) {
    FindChild<TMaskEdit>(program->Form1(), QString("MaskEdit%1").arg(row))
        ->SetText(scores[row - 1]);
  }
  QTimer::singleShot(0, &program->PatientIdent(), [] {
    QStringList comments;
    for (int i = 1; i <= 30; ++i)
      comments.append(QString("%1. ฟันกรามซี่ล่างมีคราบจุลินทรีย์ ควรแปรงฟันให้ทั่วถึงทุกบรรทัด").arg(i));
    FindChild<QPlainTextEdit>(program->PatientIdent(), "SMemo1")->setPlainText(comments.join('\n'));
    QTest::mouseClick(FindChild<QPushButton>(program->PatientIdent(), "OKBtn"), Qt::LeftButton);
  });
  QTest::mouseClick(FindChild<QToolButton>(program->Form1(), "SpeedButton8"), Qt::LeftButton);
}

// Presses the print button; `whenOpen` runs once the options dialog shows, then OK is pressed.
void PressPrint(print::ColourMode mode, const std::function<void()>& whenOpen = {}) {
  QTimer::singleShot(0, &program->PrintDlg(), [mode, whenOpen] {
    const char* radio = mode == print::ColourMode::Colour ? "RadioButton2" : "RadioButton1";
    FindChild<QRadioButton>(program->PrintDlg(), radio)->setChecked(true);
    if (whenOpen) whenOpen();
    QTest::mouseClick(FindChild<QPushButton>(program->PrintDlg(), "OKBtn"), Qt::LeftButton);
  });
  auto* printButton = FindChild<QToolButton>(program->Form1(), "SpeedButton7");
  QVERIFY(printButton->isEnabled());
  QTest::mouseClick(printButton, Qt::LeftButton);
}

}  // namespace

// Prints with the program's own print button through a real CUPS scheduler to a queue with
// the cups-pdf driver, on the queue's own paper, and reads the PDF files back; queues that cannot
// take the job give the error box. Without root or CUPS it skips, on CI it fails instead.
class PrintSpoolerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void cleanupTestCase();
  void printsOnTheQueuesPaper_data();
  void printsOnTheQueuesPaper();
  void paperIsTheQueuesPaper_data();
  void paperIsTheQueuesPaper();
  void queueThatCannotPrintGivesTheErrorBox_data();
  void queueThatCannotPrintGivesTheErrorBox();
  void jobRefusedWhenHandedOverIsReported();
  void stalledSchedulerHoldsTheWindowForOneLimit_data();
  void stalledSchedulerHoldsTheWindowForOneLimit();
  void schedulerKilledWhileTakingTheJobHoldsNone();
  void tricklingServiceHoldsTheWindowForOneLimit();
  void fieldTextThatIsNotANumberEndsBeforeTheOptions();

 private:
  PrivateScheduler scheduler;
};

void PrintSpoolerTest::initTestCase() {
  platform::MessageBox::AnswerAutomatically();
  const QString problem = scheduler.Start();
  if (problem.isEmpty()) return;
  if (qEnvironmentVariable("CI") == "true") QFAIL(qPrintable(problem));
  QSKIP(qPrintable("no private print scheduler: " + problem));
}

void PrintSpoolerTest::init() {
  model::InitAssessment();
  program = std::make_unique<Program>();
  program->UsePrinters([] { return std::make_unique<platform::DefaultPrinter>(kTestLimit); });
  program->Form1().show();
  QVERIFY(QTest::qWaitForWindowExposed(&program->Form1()));
  TypeAssessment();
  QCOMPARE(program->Form1().Document().Note().CommentLines.size(), 30);
  platform::MessageBox::ClearRecorded();
}

void PrintSpoolerTest::cleanup() {
  program.reset();
}

void PrintSpoolerTest::cleanupTestCase() {
  scheduler.Stop();
}

void PrintSpoolerTest::printsOnTheQueuesPaper_data() {
  QTest::addColumn<QString>("pageSize");
  // The queue's orientation as the print service numbers it.
  QTest::addColumn<int>("orientation");
  QTest::addColumn<print::ColourMode>("mode");
  QTest::addColumn<QSize>("paper");

  const int portrait = 3;
  const QSize a4(595, 842);
  QTest::newRow("A4 black-and-white") << "A4" << portrait << print::ColourMode::BlackAndWhite << a4;
  QTest::newRow("A4 colour") << "A4" << portrait << print::ColourMode::Colour << a4;
  QTest::newRow("Letter") << "Letter" << portrait << print::ColourMode::Colour << QSize(612, 792);
  // A landscape sheet takes the page turned a quarter, and the spooler turns it upright on the
  // portrait paper, at full size, whichever way the queue turns landscape pages.
  QTest::newRow("A4 landscape") << "A4" << 4 << print::ColourMode::Colour << a4;
  QTest::newRow("A4 reverse landscape") << "A4" << 5 << print::ColourMode::Colour << a4;
}

void PrintSpoolerTest::printsOnTheQueuesPaper() {
  QFETCH(QString, pageSize);
  QFETCH(int, orientation);
  QFETCH(print::ColourMode, mode);
  QFETCH(QSize, paper);
  QCOMPARE(Run("lpadmin", {"-p", kQueue, "-o", "PageSize=" + pageSize, "-o",
                           QString("orientation-requested-default=%1").arg(orientation)})
               .exitCode,
           0);
  const qsizetype printedBefore = scheduler.PrintedJobs().size();

  PressPrint(mode);
  QVERIFY2(platform::MessageBox::Recorded().isEmpty(),
           qPrintable(platform::MessageBox::Recorded().value(0).text));
  const std::array<double, model::kSectorCount> percentages{
      model::GetChance(), model::GetDiet(), model::GetBacteria(), model::GetSusceptibility(),
      model::GetSurroundings()};

  // The spooler works on its own time; this waits for it, it does not measure it.
  QList<int> printed;
  const auto ready = [&] {
    printed = scheduler.PrintedJobs().mid(printedBefore);
    return printed.size() == 2 && scheduler.Idle();
  };
  QTRY_VERIFY2_WITH_TIMEOUT(ready(), qPrintable(scheduler.Log()), 120000);

  const QString folder = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QString("print-samples/spooler-") + QTest::currentDataTag());
  QVERIFY(QDir().mkpath(folder));
  QString result;
  QString advice;
  const QDir output(scheduler.OutputFolder());
  for (const int job : printed) {
    // Kept beside the build for a look.
    const QString name = QString("job_%1").arg(job);
    QFile title(output.filePath(name + ".title"));
    QVERIFY(title.open(QIODevice::ReadOnly));
    const bool isAdvice = QString::fromUtf8(title.readAll()) == print::AdviceDocumentName();
    const QString kept = QDir(folder).filePath(isAdvice ? "advice.pdf" : "result.pdf");
    QFile::remove(kept);
    QVERIFY(QFile::copy(output.filePath(name + ".pdf"), kept));
    (isAdvice ? advice : result) = kept;
  }
  QVERIFY2(!result.isEmpty() && !advice.isEmpty(), qPrintable(output.entryList().join(", ")));

  QCOMPARE(PdfPageCount(result), 2);
  QCOMPARE(PdfPageCount(advice), 1);
  QCOMPARE(PdfPaper(result), paper);
  QCOMPARE(PdfPaper(advice), paper);
  const QImage page = RasterisePage(result, 1, 300);
  QVERIFY(page.save(QDir(folder).filePath("result-300dpi.png")));
  // Upright either way; the queue has no margins, so the layout fills the page.
  CheckResultPage(page, QRectF(0, 0, 1, 1), mode, percentages);
  QVERIFY(TitleAtTop(page));
  QVERIFY(TitleAtTop(RasterisePage(advice, 1, 300)));
}

void PrintSpoolerTest::paperIsTheQueuesPaper_data() {
  QTest::addColumn<QString>("pageSize");
  QTest::addColumn<QPageSize::PageSizeId>("paper");
  QTest::newRow("A4") << "A4" << QPageSize::A4;
  QTest::newRow("Letter") << "Letter" << QPageSize::Letter;
  QTest::newRow("A5") << "A5" << QPageSize::A5;
  QTest::newRow("Legal") << "Legal" << QPageSize::Legal;
}

// The sheet a PDF is saved on when the queue is the default.
void PrintSpoolerTest::paperIsTheQueuesPaper() {
  QFETCH(QString, pageSize);
  QFETCH(QPageSize::PageSizeId, paper);
  // The cases after this one print on the queue's first paper.
  const auto restore = qScopeGuard([] { Run("lpadmin", {"-p", kQueue, "-o", "PageSize=A4"}); });
  QCOMPARE(Run("lpadmin", {"-p", kQueue, "-o", "PageSize=" + pageSize}).exitCode, 0);
  platform::DefaultPrinter printer(kTestLimit);
  QCOMPARE(printer.Paper().id(), paper);
}

void PrintSpoolerTest::queueThatCannotPrintGivesTheErrorBox_data() {
  QTest::addColumn<QString>("state");
  QTest::addColumn<QString>("message");

  const QString reason = "ถาดกระดาษว่าง";
  QTest::newRow("rejecting jobs") << "rejecting"
                                  << platform::PrinterRejectingMessage(kQueue, reason);
  QTest::newRow("stopped") << "stopped" << platform::PrinterStoppedMessage(kQueue, reason);
  QTest::newRow("rejecting once the options are chosen")
      << "rejecting later" << platform::PrinterRejectingMessage(kQueue, reason);
  QTest::newRow("no default printer") << "no queue" << platform::NoDefaultPrinterMessage();
  QTest::newRow("scheduler not answering") << "frozen" << NotAnswering();
  // A spool with no room for the job, as when its disk is full, refuses it as too large.
  QTest::newRow("no room in the spool")
      << "no room" << platform::NoRoomForJobMessage("HTTP 413 Request Entity Too Large");
}

void PrintSpoolerTest::queueThatCannotPrintGivesTheErrorBox() {
  QFETCH(QString, state);
  QFETCH(QString, message);
  const QString reason = "ถาดกระดาษว่าง";
  const int completed = scheduler.CompletedJobs();
  const auto restore = qScopeGuard([&] {
    scheduler.Thaw();
    if (state == "no queue") QVERIFY(scheduler.AddQueue().isEmpty());
    if (state == "no room") QVERIFY(scheduler.Restart({}));
    Run("cupsenable", {kQueue});
    Run("cupsaccept", {kQueue});
  });
  const auto reject = [&] { QCOMPARE(Run("cupsreject", {"-r", reason, kQueue}).exitCode, 0); };
  if (state == "rejecting") reject();
  if (state == "stopped") QCOMPARE(Run("cupsdisable", {"-r", reason, kQueue}).exitCode, 0);
  if (state == "no queue") QCOMPARE(Run("lpadmin", {"-x", kQueue}).exitCode, 0);
  if (state == "frozen") scheduler.Freeze();
  if (state == "no room") QVERIFY(scheduler.Restart("MaxRequestSize 10k"));

  const CursorAtBoxes boxes;
  // The printer is asked before the options dialog; the dialog still opens, since saving as
  // PDF needs no printer, and OK reports what the printer said.
  PressPrint(print::ColourMode::Colour,
             state == "rejecting later" ? reject : std::function<void()>{});
  scheduler.Thaw();

  QCOMPARE(platform::MessageBox::Recorded().size(), 1);
  const QString shown = platform::MessageBox::Recorded()[0].text;
  QVERIFY2(shown.startsWith(message), qPrintable(shown));
  QCOMPARE(platform::MessageBox::Recorded()[0].icon, QMessageBox::Critical);
  QCOMPARE(boxes.normal, QList<bool>{true});
  QVERIFY(!program->PrintDlg().isVisible());
  // No job reached the queue, pending or done, and the program still answers.
  QVERIFY(scheduler.Idle());
  QVERIFY(scheduler.CompletedJobs() <= completed);
  QVERIFY(FindChild<QToolButton>(program->Form1(), "SpeedButton7")->isEnabled());
}

void PrintSpoolerTest::jobRefusedWhenHandedOverIsReported() {
  // The queue stops taking jobs while the pages are drawn: the submission itself is refused.
  const auto restore = qScopeGuard([] { Run("cupsaccept", {kQueue}); });
  platform::DefaultPrinter printer;
  printer.BeginDoc("Orvalin");
  printer.Canvas().SetFont("AngsanaUPC", 14, false);
  printer.Canvas().TextOut({100, 100}, "ฟันผุ");
  QCOMPARE(Run("cupsreject", {kQueue}).exitCode, 0);
  try {
    printer.EndDoc();
    QFAIL("a refused job was taken for printed");
  } catch (const platform::PrintError& error) {
    const QString message = QString::fromUtf8(error.what());
    // The spooler's own reason comes with it.
    QVERIFY2(message.startsWith(platform::JobRefusedMessage(kQueue, {}) + "\n"),
             qPrintable(message));
  }
  QVERIFY(scheduler.Idle());
}

void PrintSpoolerTest::stalledSchedulerHoldsTheWindowForOneLimit_data() {
  QTest::addColumn<int>("request");
  QTest::addColumn<StallingRelay::Point>("point");
  // Empty where buffering decides between "not printed" and "may have printed".
  QTest::addColumn<QString>("message");

  using Point = StallingRelay::Point;
  // Requests: 0 the printer check before the options, 1 the result's look-up, 2 its job,
  // 3 the advice's look-up, 4 its job.
  QTest::newRow("look-up before the options") << 0 << Point::Before << NotAnswering();
  QTest::newRow("look-up of the result") << 1 << Point::Before << NotAnswering();
  QTest::newRow("job creation") << 2 << Point::Before << QString();
  QTest::newRow("the document") << 2 << Point::HalfwayThroughBody << QString();
  QTest::newRow("the document's end")
      << 2 << Point::AfterBody
      << "\"" + kResultTitle + "\" อาจพิมพ์ออกมาแล้ว\nยังไม่ได้พิมพ์ \"การแปลผลและมาตรการที่แนะนำ\"\n\n" +
             platform::MayHavePrintedMessage(platform::NoAnswerWithin(2)) + "\n\nหาก \"" +
             kResultTitle + "\" พิมพ์ออกมาแล้ว กรุณาเอาเครื่องหมายถูกที่ช่อง \"" + kResultTitle +
             "\" ออกก่อนสั่งพิมพ์อีกครั้ง "
             "มิฉะนั้นจะพิมพ์ซ้ำ";
  QTest::newRow("look-up of the advice")
      << 3 << Point::Before
      << "พิมพ์ \"" + kResultTitle + "\" แล้ว\nยังไม่ได้พิมพ์ \"การแปลผลและมาตรการที่แนะนำ\"\n\n" +
             NotAnswering() +
             "\n\nเมื่อสั่งพิมพ์อีกครั้ง หน้าต่างพิมพ์จะเลือกไว้เฉพาะเอกสารที่ยังไม่ได้พิมพ์ "
             "เพื่อไม่ให้ \"" +
             kResultTitle + "\" พิมพ์ซ้ำ";
}

void PrintSpoolerTest::stalledSchedulerHoldsTheWindowForOneLimit() {
  QFETCH(int, request);
  QFETCH(StallingRelay::Point, point);
  QFETCH(QString, message);
  const qsizetype printedBefore = scheduler.PrintedJobs().size();
  const QString relayPath = QDir(scheduler.Folder()).filePath("relay.sock");
  StallingRelay relay(relayPath, scheduler.Socket(), request, point,
                      [this] { scheduler.Freeze(); });
  QVERIFY(relay.Listening());
  // Only the program goes through the relay; the CUPS tools the test runs do not.
  cupsSetServer(relayPath.toUtf8().constData());
  const auto restore = qScopeGuard([this] {
    cupsSetServer(nullptr);
    scheduler.Thaw();
  });

  qint64 longest = 0;
  {
    FreezeMeter meter;
    PressPrint(print::ColourMode::BlackAndWhite);
    longest = meter.Longest();
  }
  QVERIFY(relay.Stalled());
  scheduler.Thaw();

  // One question went unanswered, so the window was held for one limit and no more, and
  // nothing further was asked, not even to cancel.
  QVERIFY2(longest < kTestLimit.count() + kDrawingAllowanceMs,
           qPrintable(QString::number(longest)));
  QCOMPARE(relay.RequestsAfterStall(), 0);
  QCOMPARE(platform::MessageBox::Recorded().size(), 1);
  const QString shown = platform::MessageBox::Recorded()[0].text;
  if (!message.isEmpty()) QCOMPARE(shown, message);
  qInfo("held for %lld ms; %s", longest, qPrintable(shown.section('\n', 0, 0)));

  // What the message says is what the scheduler made of the job once it ran again: it first
  // reads what waited for it, then runs what it took.
  QVERIFY(scheduler.Running());
  QTRY_VERIFY_WITH_TIMEOUT(scheduler.Idle(), 60000);
  const QList<int> printed = scheduler.PrintedJobs().mid(printedBefore);
  const qsizetype added = printed.size();
  if (shown.startsWith("พิมพ์ ")) {
    QCOMPARE(added, qsizetype(1));
  } else if (shown.contains("อาจพิมพ์ออกมาแล้ว")) {
    QVERIFY(added <= 1);
  } else {
    QCOMPARE(shown, NotAnswering());
    QCOMPARE(added, qsizetype(0));
  }
}

void PrintSpoolerTest::schedulerKilledWhileTakingTheJobHoldsNone() {
  const qsizetype printedBefore = scheduler.PrintedJobs().size();
  const QString relayPath = QDir(scheduler.Folder()).filePath("relay.sock");
  // Request 2 is the result's job; the relay reads a few KiB at a time, so bytes of the
  // document are still unread when the scheduler dies.
  StallingRelay relay(relayPath, scheduler.Socket(), 2, StallingRelay::Point::HalfwayThroughBody,
                      [this] { scheduler.Kill(); });
  QVERIFY(relay.Listening());
  cupsSetServer(relayPath.toUtf8().constData());
  const auto restore = qScopeGuard([] { cupsSetServer(nullptr); });

  PressPrint(print::ColourMode::BlackAndWhite);
  QVERIFY(relay.Stalled());
  QVERIFY2(scheduler.Revive(), qPrintable(scheduler.Log()));

  // Back on its feet the scheduler holds no job from this print, and the box says that
  // nothing was printed, with the break as its reason.
  QVERIFY(scheduler.Idle());
  QCOMPARE(scheduler.PrintedJobs().size(), printedBefore);
  QCOMPARE(platform::MessageBox::Recorded().size(), 1);
  QCOMPARE(platform::MessageBox::Recorded()[0].text,
           platform::SchedulerNotAnsweringMessage(platform::PrintServiceClosedEarlyDetail()));
}

void PrintSpoolerTest::tricklingServiceHoldsTheWindowForOneLimit() {
  const QString socket = QDir(scheduler.Folder()).filePath("fake.sock");
  // Questions: 0 the printer check before the options, 1 the result's look-up, 2 its job,
  // whose answer then comes a byte every 50 ms for a minute.
  FakePrintService service(socket.toUtf8(), 2, FakePrintService::Spoil::Trickle);
  QVERIFY(service.Listening());
  cupsSetServer(socket.toUtf8().constData());
  const auto restore = qScopeGuard([] { cupsSetServer(nullptr); });

  qint64 longest = 0;
  {
    FreezeMeter meter;
    PressPrint(print::ColourMode::BlackAndWhite);
    longest = meter.Longest();
  }
  QVERIFY2(longest < kTestLimit.count() + kDrawingAllowanceMs,
           qPrintable(QString::number(longest)));
  qInfo("held for %lld ms", longest);
  // The service holds the job, so the box says that it may have printed, and nothing more was
  // asked.
  QCOMPARE(service.JobsHeld(), 1);
  QCOMPARE(service.Questions(), 3);
  QCOMPARE(platform::MessageBox::Recorded().size(), 1);
  const QString shown = platform::MessageBox::Recorded()[0].text;
  QVERIFY2(shown.startsWith("\"" + kResultTitle + "\" อาจพิมพ์ออกมาแล้ว\n"), qPrintable(shown));
  QVERIFY2(shown.contains(platform::MayHavePrintedMessage(platform::NoAnswerWithin(2))),
           qPrintable(shown));
}

void PrintSpoolerTest::fieldTextThatIsNotANumberEndsBeforeTheOptions() {
  // A letter the factor entry refused stays in its field; the advice, which the print button
  // rebuilds first, cannot convert it.
  FindChild<TMaskEdit>(program->Form1(), "MaskEdit4")->SetText("x");
  platform::MessageBox::ClearRecorded();
  const EventCount shows(&program->PrintDlg(), QEvent::Show);
  const CursorAtBoxes boxes;
  QTimer::singleShot(0, &program->PrintDlg(), [] {
    if (program->PrintDlg().isVisible()) program->PrintDlg().reject();
  });
  QTest::mouseClick(FindChild<QToolButton>(program->Form1(), "SpeedButton7"), Qt::LeftButton);

  QCOMPARE(platform::MessageBox::Recorded().size(), 1);
  QCOMPARE(platform::MessageBox::Recorded()[0].text, QString("'x' is not a valid integer value"));
  QCOMPARE(boxes.normal, QList<bool>{true});
  QCOMPARE(shows.count, 0);
  QVERIFY(scheduler.Idle());
  QVERIFY(FindChild<QToolButton>(program->Form1(), "SpeedButton7")->isEnabled());
}

QTEST_MAIN(PrintSpoolerTest)
#include "print_spooler_test.moc"
