#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <optional>

#include "platform/print_default_printer.h"
#include "platform/print_messages.h"

namespace {

// A socket that takes connections and never reads them: a scheduler stopped in its tracks.
class SilentScheduler {
 public:
  explicit SilentScheduler(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    listening = descriptor >= 0 &&
                bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                listen(descriptor, 8) == 0;
  }
  ~SilentScheduler() { close(descriptor); }
  SilentScheduler(const SilentScheduler&) = delete;
  SilentScheduler& operator=(const SilentScheduler&) = delete;

  bool listening = false;

 private:
  int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
};

}  // namespace

// The default printer when the print service cannot be reached. With a service that answers,
// the spooler test covers it.
class DefaultPrinterTest : public QObject {
  Q_OBJECT

 private slots:
  void unreachableSchedulerIsReported_data();
  void unreachableSchedulerIsReported();
  void cleanup();
};

void DefaultPrinterTest::unreachableSchedulerIsReported_data() {
  QTest::addColumn<bool>("listening");
  QTest::newRow("no scheduler at the socket") << false;
  QTest::newRow("a scheduler that never answers") << true;
}

void DefaultPrinterTest::unreachableSchedulerIsReported() {
  QFETCH(bool, listening);
  QTemporaryDir folder;
  const QString socket = folder.filePath("cups.sock");
  std::optional<SilentScheduler> silent;
  if (listening) QVERIFY(silent.emplace(socket.toUtf8()).listening);
  qputenv("CUPS_SERVER", socket.toUtf8());
  cupsSetServer(nullptr);

  const QString notAnswering = platform::SchedulerNotAnsweringMessage({});
  for (const bool beginning : {false, true}) {
    platform::DefaultPrinter printer;
    try {
      if (beginning) {
        printer.BeginDoc("Orvalin");
      } else {
        printer.PageSize();
      }
      QFAIL("the printer was reached");
    } catch (const platform::PrintError& error) {
      const QString message = QString::fromUtf8(error.what());
      // Told apart from a missing printer, with the service's own reason after it.
      QVERIFY2(message.startsWith(notAnswering + "\nสาเหตุจากระบบการพิมพ์: "), qPrintable(message));
      // The wait gave up: libcups's own last error would name something else.
      if (listening) QVERIFY(message.endsWith("ไม่มีคำตอบภายใน 5 วินาที"));
      QVERIFY(message != platform::NoDefaultPrinterMessage());
    }
  }
}

void DefaultPrinterTest::cleanup() {
  qunsetenv("CUPS_SERVER");
  cupsSetServer(nullptr);
}

QTEST_MAIN(DefaultPrinterTest)
#include "default_printer_test.moc"
