#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

#include "model/assessment.h"
#include "platform/message_box.h"
#include "platform/print_default_printer.h"
#include "print/print_dlg.h"
#include "rendered_pages.h"
#include "ui/main/form1.h"
#include "ui/main/mask_edit.h"
#include "ui/main/program.h"
#include "ui/notes/patient_ident.h"

Q_DECLARE_METATYPE(print::ColourMode)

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

bool SchedulerRunning() {
  return Run("lpstat", {"-r"}).output.contains("scheduler is running");
}

// The CUPS set-up this test makes for itself and takes down again: the scheduler when it was
// not running, a cups-pdf queue, and that queue as the default printer.
class Spooler {
 public:
  // Empty when the queue is ready, otherwise why it is not.
  QString Start() {
    if (!SchedulerRunning()) {
      if (geteuid() != 0) return "CUPS is not running and only root may start it";
      cupsd.start("/usr/sbin/cupsd", {"-f"});
      if (!cupsd.waitForStarted()) return "cupsd could not be started";
      for (int i = 0; i < 100 && !SchedulerRunning(); ++i) QTest::qWait(100);
      if (!SchedulerRunning()) return "cupsd started but the scheduler does not answer";
    }
    const QRegularExpressionMatch current = QRegularExpression("system default destination: (\\S+)")
                                                .match(Run("lpstat", {"-d"}).output);
    if (current.hasMatch()) previousDefault = current.captured(1);

    if (Run("lpstat", {"-p", kQueue}).exitCode != 0) {
      const QRegularExpressionMatch driver =
          QRegularExpression("^(\\S*CUPS-PDF_opt\\.ppd)", QRegularExpression::MultilineOption)
              .match(Run("lpinfo", {"-m"}).output);
      if (!driver.hasMatch()) return "no cups-pdf driver is installed";
      const Outcome added =
          Run("lpadmin", {"-p", kQueue, "-E", "-v", "cups-pdf:/", "-m", driver.captured(1)});
      if (added.exitCode != 0) return "lpadmin could not add the queue: " + added.output;
      addedQueue = true;
    }
    if (Run("lpadmin", {"-d", kQueue}).exitCode != 0) return "the queue could not be made default";
    // The environment would override the system default for this process.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    if (QPrinterInfo::defaultPrinter().printerName() != kQueue) return "Qt does not see the queue";
    return {};
  }

  void Stop() {
    if (addedQueue) Run("lpadmin", {"-x", kQueue});
    if (!previousDefault.isEmpty() && previousDefault != kQueue)
      Run("lpadmin", {"-d", previousDefault});
    if (cupsd.state() != QProcess::NotRunning) {
      cupsd.terminate();
      cupsd.waitForFinished(10000);
    }
  }

  bool Idle() { return Run("lpstat", {"-o", kQueue}).output.trimmed().isEmpty(); }

 private:
  QProcess cupsd;
  bool addedQueue = false;
  QString previousDefault;
};

// Where cups-pdf puts the files of this user's jobs.
QString OutputFolder() {
  QString out = "${HOME}/PDF";
  QFile config("/etc/cups/cups-pdf.conf");
  if (config.open(QIODevice::ReadOnly)) {
    const QRegularExpressionMatch line =
        QRegularExpression("^Out\\s+(\\S+)", QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(config.readAll()));
    if (line.hasMatch()) out = line.captured(1);
  }
  return out.replace("${HOME}", QDir::homePath()).replace("${USER}", qEnvironmentVariable("USER"));
}

QStringList PdfFiles() {
  return QDir(OutputFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
}

// The printable area of the default printer as a fraction of its paper.
QRectF PrintableFraction() {
  const QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  const QPageLayout layout = printer.pageLayout();
  const QRectF full = layout.fullRectPoints();
  const QRectF paint = layout.paintRectPoints();
  return {paint.x() / full.width(), paint.y() / full.height(), paint.width() / full.width(),
          paint.height() / full.height()};
}

}  // namespace

// Prints both documents of an assessment typed into the program, with the program's own print
// button, through the real printer service to a cups-pdf queue, and reads the PDF files back. Outside CI it skips when CUPS is unavailable.
class PrintSpoolerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void printsBothDocuments_data();
  void printsBothDocuments();

 private:
  Spooler spooler;
};

void PrintSpoolerTest::initTestCase() {
  platform::MessageBox::AnswerAutomatically();
  if (!SchedulerRunning()) {
    // Without a spooler there is no default printer: the size query says so.
    platform::DefaultPrinter none;
    try {
      none.PageSize();
      QFAIL("a page size without a printer");
    } catch (const platform::PrintError& error) {
      QCOMPARE(QString(error.what()), QString("No default printer is installed."));
    }
  }
  const QString problem = spooler.Start();
  if (problem.isEmpty()) return;
  if (qEnvironmentVariable("CI") == "true") QFAIL(qPrintable(problem));
  QSKIP(qPrintable("no print spooler: " + problem));
}

void PrintSpoolerTest::cleanupTestCase() {
  spooler.Stop();
}

void PrintSpoolerTest::printsBothDocuments_data() {
  QTest::addColumn<print::ColourMode>("mode");
  QTest::newRow("black-and-white") << print::ColourMode::BlackAndWhite;
  QTest::newRow("colour") << print::ColourMode::Colour;
}

void PrintSpoolerTest::printsBothDocuments() {
  QFETCH(print::ColourMode, mode);
  const QStringList before = PdfFiles();

  // An assessment typed into the main window, with a note of 30 comment lines.
  model::InitAssessment();
  CreateProgramWindows();
  const auto cleanup = qScopeGuard([] { DestroyProgramWindows(); });
  Form1->show();
  QVERIFY(QTest::qWaitForWindowExposed(Form1));
  const char* scores[] = {"2", "1", "2", "2", "2", "2", "2", "1", "1"};
  for (int row = 1; row <= 9; ++row) {
    Form1->findChild<TMaskEdit*>(QString("MaskEdit%1").arg(row))->SetText(scores[row - 1]);
  }
  QTimer::singleShot(0, PatientIdent, [] {
    QStringList comments(30, "-");
    comments[0] = "ควรตรวจซ้ำใน 6 เดือน";
    PatientIdent->findChild<QPlainTextEdit*>("SMemo1")->setPlainText(comments.join('\n'));
    QTest::mouseClick(PatientIdent->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  });
  QTest::mouseClick(Form1->findChild<QToolButton*>("SpeedButton8"), Qt::LeftButton);
  QCOMPARE(Form1->Note().CommentLines.size(), 30);

  // The print button, with the options dialog answered as a person would.
  QTimer::singleShot(0, PrintDlg, [mode] {
    const char* radio = mode == print::ColourMode::Colour ? "RadioButton2" : "RadioButton1";
    PrintDlg->findChild<QRadioButton*>(radio)->setChecked(true);
    QTest::mouseClick(PrintDlg->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  });
  platform::MessageBox::ClearRecorded();
  auto* printButton = Form1->findChild<QToolButton*>("SpeedButton7");
  QVERIFY(printButton->isEnabled());
  QTest::mouseClick(printButton, Qt::LeftButton);
  QVERIFY(platform::MessageBox::Recorded().isEmpty());
  const std::array<double, print::kSectors> percentages{
      model::GetChance(), model::GetDiet(), model::GetBacteria(), model::GetSusceptibility(),
      model::GetSurroundings()};

  // The spooler works on its own time; this waits for it, it does not measure it.
  QStringList added;
  const auto ready = [&] {
    added = PdfFiles();
    for (const QString& file : before) added.removeAll(file);
    return added.size() == 2 && spooler.Idle();
  };
  QTRY_VERIFY_WITH_TIMEOUT(ready(), 120000);

  const QString folder = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QString("print-samples/spooler-") + QTest::currentDataTag());
  QVERIFY(QDir().mkpath(folder));
  QString result;
  QString advice;
  for (const QString& file : added) {
    // Kept beside the build for a look; the spooler's folder is left as it was.
    const QString kept =
        QDir(folder).filePath(file.contains("advice") ? "advice.pdf" : "result.pdf");
    QFile::remove(kept);
    QVERIFY(QFile::copy(QDir(OutputFolder()).filePath(file), kept));
    QVERIFY(QFile::remove(QDir(OutputFolder()).filePath(file)));
    (file.contains("advice") ? advice : result) = kept;
  }
  QVERIFY2(!result.isEmpty() && !advice.isEmpty(), qPrintable(added.join(", ")));

  QCOMPARE(PdfPageCount(result), 2);
  QCOMPARE(PdfPageCount(advice), 1);
  CheckResultPage(RasterisePage(result, 1, 300), PrintableFraction(), mode, percentages);
}

QTEST_MAIN(PrintSpoolerTest)
#include "print_spooler_test.moc"
