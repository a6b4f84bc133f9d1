/*
 * Points libcups at a socket in a temporary folder and checks how platform::DefaultPrinter words a
 * failure and whether it admits that a document may have printed. Behind the socket is nothing, a
 * SilentScheduler, or a FakePrintService that spoils the answer to one chosen question. A test
 * sets up the socket, then CUPS_SERVER, then calls cupsSetServer(nullptr), and only then makes the
 * printer and catches the platform::PrintError. The environment, the server libcups remembers and
 * the language belong to the whole process, so cleanup() resets them after each row.
 */
#include <cups/cups.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <functional>
#include <optional>

#include "fake_print_service.h"
#include "platform/language.h"
#include "platform/print_default_printer.h"
#include "platform/print_messages.h"

// Lets Spoil travel through a QTest column and QFETCH. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(FakePrintService::Spoil)

namespace {

// How long the printer waits for an answer. Messages give the wait in whole seconds, so this half
// second is told as 1 second in the texts expected below.
constexpr std::chrono::milliseconds kLimit{500};

// A socket that takes connections and never answers them: a scheduler stopped in its tracks.
class SilentScheduler {
 public:
  // The kernel completes connections to a listening socket by itself, so a client connects and
  // sends its request without accept being called, then waits in vain. The descriptor is already
  // open here, because default member initialisers run before this body.
  explicit SilentScheduler(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    listening = descriptor >= 0 &&
                bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                listen(descriptor, 8) == 0;
  }
  ~SilentScheduler() { close(descriptor); }
  // A copy would close the same descriptor a second time.
  SilentScheduler(const SilentScheduler&) = delete;
  SilentScheduler& operator=(const SilentScheduler&) = delete;

  // The requests that reached it so far, over every connection.
  int Requests() {
    // Without this, accept would block once no connection is waiting. The accepted connection
    // needs it too, as a client may still hold it open: read then gives -1 when nothing more has
    // arrived, which ends the inner loop.
    fcntl(descriptor, F_SETFL, O_NONBLOCK);
    for (int client; (client = accept(descriptor, nullptr, nullptr)) >= 0;) {
      fcntl(client, F_SETFL, O_NONBLOCK);
      char buffer[4096];
      for (ssize_t got; (got = read(client, buffer, sizeof buffer)) > 0;)
        received.append(buffer, got);
      close(client);
    }
    // IPP requests travel as HTTP POSTs, so each one adds 1. Bytes from earlier calls stay in
    // received, which makes this a running total.
    return int(received.count("POST "));
  }

  bool listening = false;

 private:
  int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
  QByteArray received;
};

}  // namespace

// The default printer when the print service cannot be reached, stops answering, trickles,
// breaks off or talks nonsense. With a scheduler that answers, the spooler test covers it.
class DefaultPrinterTest : public QObject {
  Q_OBJECT

 private slots:
  void unreachableSchedulerIsReported_data();
  void unreachableSchedulerIsReported();
  void silentSchedulerIsAskedOnce_data();
  void silentSchedulerIsAskedOnce();
  void brokenServiceIsToldAsItIs_data();
  void brokenServiceIsToldAsItIs();
  void failuresAreToldInEnglish_data();
  void failuresAreToldInEnglish();
  void printerStatesAreToldInEnglish_data();
  void printerStatesAreToldInEnglish();
  void cleanup();
};

// Crosses the two causes, no socket file and a socket without answers, with two ways in, PageSize
// and BeginDoc, which must report the same failure.
void DefaultPrinterTest::unreachableSchedulerIsReported_data() {
  QTest::addColumn<bool>("listening");
  QTest::addColumn<bool>("beginning");
  QTest::newRow("no scheduler at the socket, page size") << false << false;
  QTest::newRow("no scheduler at the socket, document") << false << true;
  QTest::newRow("a scheduler that never answers, page size") << true << false;
  QTest::newRow("a scheduler that never answers, document") << true << true;
}

void DefaultPrinterTest::unreachableSchedulerIsReported() {
  QFETCH(bool, listening);
  QFETCH(bool, beginning);
  QTemporaryDir folder;
  const QString socket = folder.filePath("cups.sock");
  std::optional<SilentScheduler> silent;
  // emplace returns the new scheduler, so its flag can be checked at once. Without a scheduler the
  // path does not exist, and connecting fails immediately instead of running into the limit.
  if (listening) QVERIFY(silent.emplace(socket.toUtf8()).listening);
  qputenv("CUPS_SERVER", socket.toUtf8());
  // Null makes libcups forget the server it has settled on and read CUPS_SERVER afresh. Skipping
  // this could leave an earlier row's socket in use.
  cupsSetServer(nullptr);

  platform::DefaultPrinter printer(kLimit);
  try {
    if (beginning) {
      printer.BeginDoc("Orvalin");
    } else {
      printer.PageSize();
    }
    QFAIL("the printer was reached");
  } catch (const platform::PrintError& error) {
    const QString message = QString::fromUtf8(error.what());
    // Told apart from a missing printer, with the service's own words as technical detail.
    const QString notAnswering = platform::SchedulerNotAnsweringMessage({});
    QVERIFY2(message.startsWith(notAnswering + "\nรายละเอียดทางเทคนิค: "), qPrintable(message));
    // The wait gave up: libcups's own last error would name something else.
    if (listening) QVERIFY(message.endsWith("ไม่ได้รับการตอบกลับภายใน 1 วินาที"));
    // Nothing was handed over.
    QVERIFY(!error.MayHavePrinted());
  }
}

void DefaultPrinterTest::silentSchedulerIsAskedOnce_data() {
  QTest::addColumn<std::function<void(platform::Printer&)>>("next");
  // std::function deduces its type from the lambda. The braces discard what PageSize returns, so
  // the result is void and the type matches the column exactly, as QTest requires.
  QTest::newRow("page size again") << std::function([](platform::Printer& p) { p.PageSize(); });
  QTest::newRow("a document") << std::function([](platform::Printer& p) { p.BeginDoc("x"); });
}

void DefaultPrinterTest::silentSchedulerIsAskedOnce() {
  QFETCH(std::function<void(platform::Printer&)>, next);
  QTemporaryDir folder;
  const QString socket = folder.filePath("cups.sock");
  SilentScheduler silent(socket.toUtf8());
  QVERIFY(silent.listening);
  qputenv("CUPS_SERVER", socket.toUtf8());
  cupsSetServer(nullptr);

  platform::DefaultPrinter printer(kLimit);
  QVERIFY_THROWS_EXCEPTION(platform::PrintError, printer.PageSize());
  QCOMPARE(silent.Requests(), 1);
  // Once a question went unanswered, the next one is not asked: the same message comes at once.
  QElapsedTimer clock;
  clock.start();
  try {
    next(printer);
    QFAIL("the silent scheduler was taken for answering");
  } catch (const platform::PrintError& error) {
    QVERIFY(QString::fromUtf8(error.what()).endsWith("ไม่ได้รับการตอบกลับภายใน 1 วินาที"));
  }
  // Waiting again would take the full 500 milliseconds, so less than that means no second wait;
  // the unchanged total of 1 below confirms that nothing more was sent.
  QVERIFY2(clock.elapsed() < kLimit.count(), qPrintable(QString::number(clock.elapsed())));
  QCOMPARE(silent.Requests(), 1);
}

void DefaultPrinterTest::brokenServiceIsToldAsItIs_data() {
  QTest::addColumn<int>("question");
  QTest::addColumn<FakePrintService::Spoil>("spoil");
  QTest::addColumn<QString>("message");
  // Whether the service holds the job at the end, which is what the message must say.
  QTest::addColumn<bool>("held");

  using Spoil = FakePrintService::Spoil;
  const auto notAnswering = &platform::SchedulerNotAnsweringMessage;
  const auto mayHavePrinted = &platform::MayHavePrintedMessage;
  const QString noAnswer = platform::NoAnswerWithin(1);
  const QString closed = platform::PrintServiceClosedDetail();
  const QString nonsense = platform::AnswerNotUnderstoodDetail();
  // Question 0 asks for the default printer as the document begins, 1 hands over the job.
  QTest::newRow("all answered") << 0 << Spoil::Nothing << QString() << true;
  QTest::newRow("look-up answered with no HTTP")
      << 0 << Spoil::NotHttp << notAnswering(nonsense) << false;
  QTest::newRow("look-up answered with no IPP")
      << 0 << Spoil::NotIpp << notAnswering(nonsense) << false;
  QTest::newRow("look-up closed unanswered") << 0 << Spoil::Close << notAnswering(closed) << false;
  QTest::newRow("look-up trickling") << 0 << Spoil::Trickle << notAnswering(noAnswer) << false;
  QTest::newRow("look-up silent") << 0 << Spoil::Silence << notAnswering(noAnswer) << false;
  // The connection ends before the whole job is across, so the service does not hold it and the
  // message may say that nothing was printed. In the rows below the job has arrived and just the
  // answer is spoiled, so the message must warn that it may have printed.
  QTest::newRow("killed while taking the job")
      << 1 << Spoil::CloseHalfway << notAnswering(platform::PrintServiceClosedEarlyDetail())
      << false;
  QTest::newRow("job answered with no HTTP")
      << 1 << Spoil::NotHttp << mayHavePrinted(nonsense) << true;
  QTest::newRow("job answered with no IPP")
      << 1 << Spoil::NotIpp << mayHavePrinted(nonsense) << true;
  QTest::newRow("job taken, closed unanswered")
      << 1 << Spoil::Close << mayHavePrinted(closed) << true;
  QTest::newRow("job taken, answer trickling")
      << 1 << Spoil::Trickle << mayHavePrinted(noAnswer) << true;
  QTest::newRow("job taken, silent") << 1 << Spoil::Silence << mayHavePrinted(noAnswer) << true;
}

// Takes one document from beginning to end against a service that spoils one answer. A failure in
// BeginDoc skips the drawing and EndDoc, and the clock covers all the questions together: 6 * 500
// allows 3000 milliseconds.
void DefaultPrinterTest::brokenServiceIsToldAsItIs() {
  QFETCH(int, question);
  QFETCH(FakePrintService::Spoil, spoil);
  QFETCH(QString, message);
  QFETCH(bool, held);
  QTemporaryDir folder;
  const QString socket = folder.filePath("cups.sock");
  FakePrintService service(socket.toUtf8(), question, spoil);
  QVERIFY(service.Listening());
  qputenv("CUPS_SERVER", socket.toUtf8());
  cupsSetServer(nullptr);

  platform::DefaultPrinter printer(kLimit);
  QElapsedTimer clock;
  clock.start();
  QString shown;
  bool mayHavePrinted = false;
  try {
    printer.BeginDoc("Orvalin");
    printer.Canvas().TextOut({100, 100}, "ฟันผุ");
    printer.EndDoc();
  } catch (const platform::PrintError& error) {
    shown = QString::fromUtf8(error.what());
    mayHavePrinted = error.MayHavePrinted();
  }
  // The service trickles and keeps silent for a minute: answering within a few limits shows
  // that the limit bounds each question however the bytes come. The margin is wide for a
  // loaded test machine.
  QVERIFY2(clock.elapsed() < 6 * kLimit.count(), qPrintable(QString::number(clock.elapsed())));
  QCOMPARE(shown, message);
  QCOMPARE(service.JobsHeld(), held ? 1 : 0);
  // A job the service holds is never reported as not printed.
  QCOMPARE(mayHavePrinted, held && !message.isEmpty());
}

void DefaultPrinterTest::failuresAreToldInEnglish_data() {
  QTest::addColumn<int>("question");
  QTest::addColumn<FakePrintService::Spoil>("spoil");
  QTest::addColumn<QString>("message");
  using Spoil = FakePrintService::Spoil;
  QTest::newRow("look-up closed unanswered")
      << 0 << Spoil::Close
      << "This computer's print service is not responding, so nothing can be printed.\n"
         "Please check that the print service (CUPS) is running, then print again.\n"
         "Technical details: The print service closed the connection without answering";
  QTest::newRow("killed while taking the job")
      << 1 << Spoil::CloseHalfway
      << "This computer's print service is not responding, so nothing can be printed.\n"
         "Please check that the print service (CUPS) is running, then print again.\n"
         "Technical details: The print service closed the connection before it received "
         "everything that was sent";
  QTest::newRow("job taken, silent")
      << 1 << Spoil::Silence
      << "This computer's print service received the whole document but did not answer whether "
         "it took the job, so the document may have been printed.\n"
         "Please look at the printer and in the print queue before printing again.\n"
         "Technical details: No answer within 1 second";
}

// What the print service's failures say in English, worded as they happen.
void DefaultPrinterTest::failuresAreToldInEnglish() {
  QFETCH(int, question);
  QFETCH(FakePrintService::Spoil, spoil);
  QFETCH(QString, message);
  QTemporaryDir folder;
  const QString socket = folder.filePath("cups.sock");
  FakePrintService service(socket.toUtf8(), question, spoil);
  QVERIFY(service.Listening());
  qputenv("CUPS_SERVER", socket.toUtf8());
  cupsSetServer(nullptr);
  // Set before the failure occurs, since the expected text is in the language current at that
  // moment. If English cannot be set, the test stops here rather than at a puzzling mismatch
  // below.
  QVERIFY(platform::SetLanguage("en"));

  platform::DefaultPrinter printer(kLimit);
  QString shown;
  try {
    printer.BeginDoc("Orvalin");
    printer.Canvas().TextOut({100, 100}, "ฟันผุ");
    printer.EndDoc();
  } catch (const platform::PrintError& error) {
    shown = QString::fromUtf8(error.what());
  }
  QCOMPARE(shown, message);
}

// The messages are made while the rows are being added, so the language is switched in this
// function and not in the test, which just compares finished strings.
void DefaultPrinterTest::printerStatesAreToldInEnglish_data() {
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("english");
  QVERIFY(platform::SetLanguage("en"));
  QTest::newRow("no default printer")
      << platform::NoDefaultPrinterMessage()
      << "This computer has no default printer, so nothing can be printed.\nPlease install a "
         "printer, or choose a default printer in the printer settings, then print again.";
  QTest::newRow("printer stopped")
      << platform::PrinterStoppedMessage("Front desk", "Paused")
      << "The printer \"Front desk\" is stopped, so the job has not been sent.\nPlease check the "
         "printer and resume it, then print again.\nTechnical details: Paused";
  QTest::newRow("printer rejecting jobs")
      << platform::PrinterRejectingMessage("Front desk", QString())
      << "The printer \"Front desk\" is not accepting print jobs at the moment.\nPlease set the "
         "printer to accept jobs, or make another printer the default printer, then print again.";
  QTest::newRow("no room for the job")
      << platform::NoRoomForJobMessage("HTTP 413 Request Entity Too Large")
      << "This computer's print service has no room for this print job, so nothing has been "
         "printed.\nPlease delete waiting print jobs or free some disk space, then print "
         "again.\nTechnical details: HTTP 413 Request Entity Too Large";
  QTest::newRow("a wait of 2 seconds")
      << platform::NoAnswerWithin(2) << "No answer within 2 seconds";
  // Switching back shows that the language can change more than once in a run.
  QVERIFY(platform::SetLanguage("th"));
  QTest::newRow("stopped, in Thai again")
      << platform::PrinterStoppedMessage("Front desk", "Paused")
      << "เครื่องพิมพ์ \"Front desk\" หยุดทำงานอยู่ จึงยังไม่ได้ส่งงานพิมพ์ไป\n"
         "กรุณาตรวจสอบเครื่องพิมพ์และสั่งให้ทำงานต่อ แล้วสั่งพิมพ์อีกครั้ง\nรายละเอียดทางเทคนิค: Paused";
}

// The messages of a printer's state, which the spooler test raises from a real scheduler.
void DefaultPrinterTest::printerStatesAreToldInEnglish() {
  QFETCH(QString, message);
  QFETCH(QString, english);
  QCOMPARE(message, english);
}

// QTest calls this after each row, failed ones included. The variable goes first, so that libcups,
// made to look again, no longer finds a socket whose folder has been deleted.
void DefaultPrinterTest::cleanup() {
  qunsetenv("CUPS_SERVER");
  cupsSetServer(nullptr);
  platform::SetLanguage("th");
}

QTEST_MAIN(DefaultPrinterTest)
#include "default_printer_test.moc"
