#include <QPrinter>
#include <QPrinterInfo>

#include "platform/print_default_printer.h"
#include "platform/print_messages.h"
#include "platform/print_painted_document.h"

namespace platform {
namespace {

QPrinterInfo DefaultPrinterInfo() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) throw PrintError(NoDefaultPrinterMessage().toStdString());
  return info;
}

std::unique_ptr<QPrinter> OpenDefaultPrinter() {
  return std::make_unique<QPrinter>(DefaultPrinterInfo(), QPrinter::HighResolution);
}

}  // namespace

// Without CUPS, Qt's own print engine drives the printer and keeps its own time-outs.
class PrintServiceConnection {};

struct DefaultPrinter::Job {
  std::unique_ptr<QPrinter> printer;
  std::unique_ptr<PaintedDocument> document;
};

DefaultPrinter::DefaultPrinter(std::chrono::milliseconds /*answerLimit*/) {}
DefaultPrinter::~DefaultPrinter() = default;

QSize DefaultPrinter::PageSize() {
  if (job_) return {job_->printer->width(), job_->printer->height()};
  const std::unique_ptr<QPrinter> query = OpenDefaultPrinter();
  return {query->width(), query->height()};
}

QPageSize DefaultPrinter::Paper() {
  return DefaultPrinterInfo().defaultPageSize();
}

void DefaultPrinter::BeginDoc(const QString& name) {
  auto opened = std::make_unique<Job>();
  opened->printer = OpenDefaultPrinter();
  opened->printer->setDocName(name);
  opened->document = std::make_unique<PaintedDocument>(*opened->printer);
  job_ = std::move(opened);
}

void DefaultPrinter::NewPage() {
  job_->document->NewPage();
}

void DefaultPrinter::EndDoc() {
  // The printer is released also when finishing fails, so the next document starts afresh.
  // The document is destroyed before its device.
  const std::unique_ptr<Job> ending = std::move(job_);
  const auto document = std::move(ending->document);
  document->End();
}

PrintCanvas& DefaultPrinter::Canvas() {
  return job_->document->Canvas();
}

}  // namespace platform
