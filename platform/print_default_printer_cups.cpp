#include <cups/cups.h>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <functional>
#include <iterator>
#include <memory>

#include "platform/pdf_text_map.h"
#include "platform/print_default_printer.h"
#include "platform/print_messages.h"
#include "platform/print_painted_document.h"
#include "platform/program_name.h"

namespace platform {
namespace {

// Long enough for a busy spooler, short enough that nobody thinks the program hung.
constexpr int kAnswerMilliseconds = 5000;
// Where the printer states no resolution.
constexpr int kFallbackDpi = 600;

[[noreturn]] void Fail(const QString& message) {
  throw PrintError(message.toStdString());
}

QString LastError() {
  return QString::fromUtf8(cupsLastErrorString());
}

// One connection to the scheduler, on which every wait for an answer is bounded.
class Connection {
 public:
  Connection() {
    http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                        kAnswerMilliseconds, nullptr);
    if (!http) Fail(SchedulerNotAnsweringMessage(LastError()));
    httpSetTimeout(http, kAnswerMilliseconds / 1000.0, &Connection::GiveUp, this);
  }
  ~Connection() { httpClose(http); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  http_t* Http() const { return http; }

  // A failed request on this connection: the scheduler's silence is reported as such.
  [[noreturn]] void Failed(const std::function<QString(const QString&)>& message) const {
    if (timedOut) Fail(NotAnswering());
    Fail(message(LastError()));
  }

  bool TimedOut() const { return timedOut; }
  // After a wait that gave up, libcups's last error says nothing about the wait.
  static QString NotAnswering() {
    return SchedulerNotAnsweringMessage(
        QString("ไม่มีคำตอบภายใน %1 วินาที").arg(kAnswerMilliseconds / 1000));
  }

 private:
  static int GiveUp(http_t*, void* data) {
    static_cast<Connection*>(data)->timedOut = true;
    return 0;
  }

  http_t* http = nullptr;
  bool timedOut = false;
};

using DestPointer =
    std::unique_ptr<cups_dest_t, decltype([](cups_dest_t* dest) { cupsFreeDests(1, dest); })>;
using InfoPointer = std::unique_ptr<cups_dinfo_t, decltype(&cupsFreeDestInfo)>;
using IppPointer = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// The default destination: `name` empty asks for the user's or the system's default.
DestPointer FindDestination(const Connection& connection, const char* name) {
  DestPointer dest(cupsGetNamedDest(connection.Http(), name, nullptr));
  if (dest) return dest;
  const ipp_status_t status = cupsLastError();
  if (connection.TimedOut()) Fail(Connection::NotAnswering());
  if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL)
    Fail(SchedulerNotAnsweringMessage(LastError()));
  Fail(NoDefaultPrinterMessage());
}

QString Text(ipp_t* attributes, const char* name) {
  ipp_attribute_t* attribute = ippFindAttribute(attributes, name, IPP_TAG_ZERO);
  return attribute ? QString::fromUtf8(ippGetString(attribute, 0, nullptr)) : QString();
}

int Integer(ipp_t* attributes, const char* name, int fallback) {
  ipp_attribute_t* attribute = ippFindAttribute(attributes, name, IPP_TAG_ZERO);
  return attribute ? ippGetInteger(attribute, 0) : fallback;
}

// The paper, margins and orientation the printer uses when a job asks for nothing.
QPageLayout DefaultLayout(ipp_t* attributes) {
  QPageSize paper(QPageSize::A4);
  QMarginsF margins;
  if (ipp_attribute_t* col =
          ippFindAttribute(attributes, "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
    ipp_t* media = ippGetCollection(col, 0);
    // Sizes and margins are in hundredths of a millimetre.
    if (ipp_attribute_t* size = ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
      ipp_t* dimensions = ippGetCollection(size, 0);
      const int width = Integer(dimensions, "x-dimension", 0);
      const int height = Integer(dimensions, "y-dimension", 0);
      if (width > 0 && height > 0) {
        paper = QPageSize(QSizeF(width / 100.0, height / 100.0), QPageSize::Millimeter, {},
                          QPageSize::FuzzyMatch);
      }
    }
    margins = {Integer(media, "media-left-margin", 0) / 100.0,
               Integer(media, "media-top-margin", 0) / 100.0,
               Integer(media, "media-right-margin", 0) / 100.0,
               Integer(media, "media-bottom-margin", 0) / 100.0};
  } else if (const QString media = Text(attributes, "media-default"); !media.isEmpty()) {
    if (pwg_media_t* known = pwgMediaForPWG(media.toUtf8().constData())) {
      paper = QPageSize(QSizeF(known->width / 100.0, known->length / 100.0), QPageSize::Millimeter,
                        {}, QPageSize::FuzzyMatch);
    }
  }
  const int orientation = Integer(attributes, "orientation-requested-default", IPP_ORIENT_PORTRAIT);
  const bool landscape =
      orientation == IPP_ORIENT_LANDSCAPE || orientation == IPP_ORIENT_REVERSE_LANDSCAPE;
  // The printer's margins are the paper's as it is fed; a landscape page turns it a quarter
  // counter-clockwise, so its top lies along the paper's left edge.
  if (landscape) margins = {margins.bottom(), margins.left(), margins.top(), margins.right()};
  return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
                     QPageLayout::Millimeter);
}

int DefaultDpi(ipp_t* attributes) {
  ipp_attribute_t* attribute =
      ippFindAttribute(attributes, "printer-resolution-default", IPP_TAG_RESOLUTION);
  if (!attribute) return kFallbackDpi;
  ipp_res_t units;
  int vertical = 0;
  const int horizontal = ippGetResolution(attribute, 0, &vertical, &units);
  if (units == IPP_RES_PER_CM) vertical = qRound(vertical * 2.54);
  return horizontal > 0 && vertical > 0 ? vertical : kFallbackDpi;
}

// The default printer as it stands now, refused when it cannot take a job.
struct Destination {
  QString name;
  QPageLayout layout;
  int dpi = kFallbackDpi;

  static Destination Default() {
    const Connection connection;
    const DestPointer dest = FindDestination(connection, nullptr);
    const QString name = QString::fromUtf8(dest->name);

    // A queue of this scheduler names its address; any other is asked for by its name here.
    const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    const QByteArray local = "ipp://localhost/printers/" + name.toUtf8();
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 uri ? uri : local.constData());
    static const char* const kWanted[] = {"printer-state",
                                          "printer-state-message",
                                          "printer-is-accepting-jobs",
                                          "media-col-default",
                                          "media-default",
                                          "orientation-requested-default",
                                          "printer-resolution-default"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  std::size(kWanted), nullptr, kWanted);
    const IppPointer answer(cupsDoRequest(connection.Http(), request, "/"), &ippDelete);
    if (!answer || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
      connection.Failed([&name](const QString& reason) { return JobRefusedMessage(name, reason); });
    }
    ipp_t* attributes = answer.get();
    const QString reason = Text(attributes, "printer-state-message");
    ipp_attribute_t* accepting =
        ippFindAttribute(attributes, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (accepting && !ippGetBoolean(accepting, 0)) Fail(PrinterRejectingMessage(name, reason));
    if (Integer(attributes, "printer-state", IPP_PSTATE_IDLE) == IPP_PSTATE_STOPPED)
      Fail(PrinterStoppedMessage(name, reason));
    return {name, DefaultLayout(attributes), DefaultDpi(attributes)};
  }
};

// Hands a finished PDF to the printer as one job, checking every step.
void Submit(const QString& printer, const QString& title, const QByteArray& pdf) {
  const Connection connection;
  const DestPointer dest = FindDestination(connection, printer.toUtf8().constData());
  const InfoPointer info(cupsCopyDestInfo(connection.Http(), dest.get()), &cupsFreeDestInfo);
  const auto refused = [&printer](const QString& reason) {
    return JobRefusedMessage(printer, reason);
  };
  if (!info) connection.Failed(refused);

  const QByteArray name = title.toUtf8();
  int jobId = 0;
  if (cupsCreateDestJob(connection.Http(), dest.get(), info.get(), &jobId, name.constData(), 0,
                        nullptr) != IPP_STATUS_OK) {
    connection.Failed(refused);
  }
  const bool sent =
      cupsStartDestDocument(connection.Http(), dest.get(), info.get(), jobId, name.constData(),
                            CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE &&
      cupsWriteRequestData(connection.Http(), pdf.constData(), size_t(pdf.size())) ==
          HTTP_STATUS_CONTINUE &&
      cupsFinishDestDocument(connection.Http(), dest.get(), info.get()) == IPP_STATUS_OK;
  if (sent) return;
  // A job without its document would wait in the queue for ever.
  if (connection.TimedOut()) Fail(Connection::NotAnswering());
  const QString reason = LastError();
  cupsCancelDestJob(connection.Http(), dest.get(), jobId);
  Fail(JobRefusedMessage(printer, reason));
}

}  // namespace

// The pages are written as PDF in memory, which every CUPS queue takes, and submitted when the
// document ends, so the spooler's verdict on the job is known.
struct DefaultPrinter::Job {
  Destination destination;
  QString title;
  QBuffer pdf;
  std::unique_ptr<QPdfWriter> writer;
  std::unique_ptr<PaintedDocument> document;
};

DefaultPrinter::DefaultPrinter() = default;
DefaultPrinter::~DefaultPrinter() = default;

QSize DefaultPrinter::PageSize() {
  const Destination destination = Destination::Default();
  return destination.layout.paintRectPixels(destination.dpi).size();
}

void DefaultPrinter::BeginDoc(const QString& name) {
  auto opened = std::make_unique<Job>();
  opened->destination = Destination::Default();
  opened->title = name;
  if (!opened->pdf.open(QIODevice::WriteOnly)) Fail(DocumentNotWrittenMessage());
  opened->writer = std::make_unique<QPdfWriter>(&opened->pdf);
  opened->writer->setResolution(opened->destination.dpi);
  opened->writer->setPageLayout(opened->destination.layout);
  opened->writer->setTitle(name);
  opened->writer->setCreator(ProgramName());
  opened->document = std::make_unique<PaintedDocument>(*opened->writer);
  job_ = std::move(opened);
}

void DefaultPrinter::NewPage() {
  job_->document->NewPage();
}

void DefaultPrinter::EndDoc() {
  // Released also when finishing fails, so the next document starts afresh; the document is
  // ended before its writer and buffer go.
  const std::unique_ptr<Job> ending = std::move(job_);
  {
    const auto document = std::move(ending->document);
    document->End();
  }
  ending->writer.reset();
  Submit(ending->destination.name, ending->title, WithStandardThaiText(ending->pdf.data()));
}

PrintCanvas& DefaultPrinter::Canvas() {
  return job_->document->Canvas();
}

}  // namespace platform
