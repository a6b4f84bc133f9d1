#include <cups/cups.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>
#include <iterator>
#include <memory>

#include "platform/pdf_text_map.h"
#include "platform/print_default_printer.h"
#include "platform/print_messages.h"
#include "platform/print_painted_document.h"
#include "platform/print_service_question.h"
#include "platform/program_name.h"

namespace platform {
namespace {

// Where the printer states no resolution.
constexpr int kFallbackDpi = 600;

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const QString& message) {
  throw PrintError(message.toStdString());
}

IppPointer Request(ipp_op_t operation) {
  return {ippNewRequest(operation), &ippDelete};
}

// The default printer the user chose for themselves, which outranks the scheduler's, found
// where libcups finds it (the environment, then the lpoptions files) without asking anyone.
QString UserDefault() {
  const auto queue = [](const QByteArray& name) {
    return QString::fromLocal8Bit(name.split('/').first());
  };
  if (const QByteArray lpdest = qgetenv("LPDEST"); !lpdest.isEmpty()) return queue(lpdest);
  if (const QByteArray printer = qgetenv("PRINTER"); !printer.isEmpty() && printer != "lp")
    return queue(printer);
  const QString serverRoot = qEnvironmentVariable("CUPS_SERVERROOT", "/etc/cups");
  for (const QString& path :
       {QDir::home().filePath(".cups/lpoptions"), QDir(serverRoot).filePath("lpoptions")}) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    while (!file.atEnd()) {
      const QList<QByteArray> words = file.readLine().simplified().split(' ');
      if (words.size() >= 2 && words[0].compare("Default", Qt::CaseInsensitive) == 0)
        return queue(words[1]);
    }
  }
  return {};
}

// The service's own reason for refusing a request.
QString Refusal(ipp_t* answer) {
  ipp_attribute_t* message = ippFindAttribute(answer, "status-message", IPP_TAG_TEXT);
  if (message) return QString::fromUtf8(ippGetString(message, 0, nullptr));
  return QString::fromUtf8(ippErrorString(ippGetStatusCode(answer)));
}

QString HttpStatusText(int status) {
  return QString("HTTP %1 %2").arg(status).arg(httpStatus(http_status_t(status)));
}

}  // namespace

// The print service as this printer asks it. Each question has the limit from its start to
// its answer; once one has gone unanswered that long the service is asked nothing more, not
// even to cancel.
class PrintServiceConnection {
 public:
  explicit PrintServiceConnection(std::chrono::milliseconds limit) : limit(limit) {}

  QString NoAnswer() const { return NoAnswerWithin(int((limit.count() + 999) / 1000)); }

  // The whole answer to `request`, sent with `document` after it; throws when none came. A
  // lost answer to a question whose document went over whole leaves the document possibly
  // printed.
  PrintServiceAnswer Ask(ipp_t* request, const QByteArray& resource,
                         const QByteArray& document = {}) {
    if (silent) Fail(SchedulerNotAnsweringMessage(NoAnswer()));
    PrintServiceAnswer answer = AskPrintService(request, resource, document, Clock::now() + limit);
    using Failure = PrintServiceAnswer::Failure;
    if (answer.failure == Failure::None) return answer;
    if (answer.failure == Failure::NoAnswer) {
      silent = true;
      answer.detail = NoAnswer();
    }
    if (answer.handedOver && !document.isEmpty())
      throw PrintError::MayHavePrinted(MayHavePrintedMessage(answer.detail).toStdString());
    Fail(SchedulerNotAnsweringMessage(answer.detail));
  }

  const std::chrono::milliseconds limit;
  bool silent = false;
};

namespace {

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
  QByteArray uri;
  QByteArray resource;
  QPageLayout layout;
  int dpi = kFallbackDpi;

  QSize PageSize() const { return layout.paintRectPixels(dpi).size(); }

  // One question: the scheduler's default, or the user's own, with everything printing needs.
  static Destination Default(PrintServiceConnection& service);
};

}  // namespace

struct DefaultPrinter::Job {
  Destination destination;
  QString title;
  QBuffer pdf;
  std::unique_ptr<QPdfWriter> writer;
  std::unique_ptr<PaintedDocument> document;
};

namespace {

Destination Destination::Default(PrintServiceConnection& service) {
  const QString chosen = UserDefault();
  IppPointer request =
      Request(chosen.isEmpty() ? IPP_OP_CUPS_GET_DEFAULT : IPP_OP_GET_PRINTER_ATTRIBUTES);
  if (!chosen.isEmpty()) {
    const QByteArray uri = "ipp://localhost/printers/" + chosen.toUtf8();
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 uri.constData());
  }
  static const char* const kWanted[] = {
      "printer-name",          "printer-uri-supported",         "printer-state",
      "printer-state-message", "printer-is-accepting-jobs",     "media-col-default",
      "media-default",         "orientation-requested-default", "printer-resolution-default"};
  ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                std::size(kWanted), nullptr, kWanted);
  const PrintServiceAnswer answer = service.Ask(request.get(), "/");
  if (!answer.ipp) Fail(SchedulerNotAnsweringMessage(HttpStatusText(answer.httpStatus)));
  ipp_t* attributes = answer.ipp.get();
  const ipp_status_t status = ippGetStatusCode(attributes);
  if (status == IPP_STATUS_ERROR_NOT_FOUND) Fail(NoDefaultPrinterMessage());
  if (status > IPP_STATUS_OK_CONFLICTING) Fail(SchedulerNotAnsweringMessage(Refusal(attributes)));

  Destination found;
  found.name = chosen.isEmpty() ? Text(attributes, "printer-name") : chosen;
  found.uri = Text(attributes, "printer-uri-supported").toUtf8();
  if (found.uri.isEmpty()) found.uri = "ipp://localhost/printers/" + found.name.toUtf8();
  char scheme[32], user[256], host[256], resource[1024];
  int port = 0;
  httpSeparateURI(HTTP_URI_CODING_ALL, found.uri.constData(), scheme, sizeof scheme, user,
                  sizeof user, host, sizeof host, &port, resource, sizeof resource);
  found.resource = resource;

  const QString reason = Text(attributes, "printer-state-message");
  ipp_attribute_t* accepting =
      ippFindAttribute(attributes, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
  if (accepting && !ippGetBoolean(accepting, 0)) Fail(PrinterRejectingMessage(found.name, reason));
  if (Integer(attributes, "printer-state", IPP_PSTATE_IDLE) == IPP_PSTATE_STOPPED)
    Fail(PrinterStoppedMessage(found.name, reason));
  found.layout = DefaultLayout(attributes);
  found.dpi = DefaultDpi(attributes);
  return found;
}

// Hands a finished PDF to the printer as one job, in one question.
void Submit(PrintServiceConnection& service, const Destination& to, const QString& title,
            const QByteArray& pdf) {
  IppPointer request = Request(IPP_OP_PRINT_JOB);
  const QByteArray name = title.toUtf8();
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
               to.uri.constData());
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
               name.constData());
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
               CUPS_FORMAT_PDF);
  // A landscape page holds the upright page turned a quarter clockwise. Plain landscape turns
  // it upright onto the paper; a queue set to reverse landscape would print it upside down.
  if (to.layout.orientation() == QPageLayout::Landscape) {
    ippAddInteger(request.get(), IPP_TAG_JOB, IPP_TAG_ENUM, "orientation-requested",
                  IPP_ORIENT_LANDSCAPE);
  }
  const PrintServiceAnswer answer = service.Ask(request.get(), to.resource, pdf);
  if (answer.httpStatus == HTTP_STATUS_REQUEST_TOO_LARGE)
    Fail(NoRoomForJobMessage(HttpStatusText(answer.httpStatus)));
  if (!answer.ipp) Fail(JobRefusedMessage(to.name, HttpStatusText(answer.httpStatus)));
  if (ippGetStatusCode(answer.ipp.get()) > IPP_STATUS_OK_CONFLICTING)
    Fail(JobRefusedMessage(to.name, Refusal(answer.ipp.get())));
}

}  // namespace

// The pages are written as PDF in memory, which every CUPS queue takes, and submitted when the
// document ends, so the spooler's verdict on the job is known.
DefaultPrinter::DefaultPrinter(std::chrono::milliseconds answerLimit)
    : service_(std::make_unique<PrintServiceConnection>(answerLimit)) {}
DefaultPrinter::~DefaultPrinter() = default;

QSize DefaultPrinter::PageSize() {
  if (job_) return job_->destination.PageSize();
  return Destination::Default(*service_).PageSize();
}

QPageSize DefaultPrinter::Paper() {
  return Destination::Default(*service_).layout.pageSize();
}

void DefaultPrinter::BeginDoc(const QString& name) {
  auto opened = std::make_unique<Job>();
  opened->destination = Destination::Default(*service_);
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
  Submit(*service_, ending->destination, ending->title, WithStandardThaiText(ending->pdf.data()));
}

PrintCanvas& DefaultPrinter::Canvas() {
  return job_->document->Canvas();
}

}  // namespace platform
