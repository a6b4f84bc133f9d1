#include "platform/print_default_printer.h"

#include <QPrinterInfo>

namespace platform {
namespace {

std::unique_ptr<QPrinter> OpenDefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) throw PrintError("No default printer is installed.");
  return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

}  // namespace

DefaultPrinter::DefaultPrinter() = default;
DefaultPrinter::~DefaultPrinter() = default;

QSize DefaultPrinter::PageSize() {
  const std::unique_ptr<QPrinter> query = OpenDefaultPrinter();
  return {query->width(), query->height()};
}

void DefaultPrinter::BeginDoc(const QString& name) {
  std::unique_ptr<QPrinter> opened = OpenDefaultPrinter();
  opened->setDocName(name);
  document = std::make_unique<PaintedDocument>(*opened);
  printer = std::move(opened);
}

void DefaultPrinter::NewPage() {
  document->NewPage();
}

void DefaultPrinter::EndDoc() {
  // The printer is released also when finishing fails, so the next document starts afresh.
  // The document is destroyed before its device.
  const std::unique_ptr<QPrinter> ended = std::move(printer);
  const std::unique_ptr<PaintedDocument> ending = std::move(document);
  ending->End();
}

PrintCanvas& DefaultPrinter::Canvas() {
  return document->Canvas();
}

}  // namespace platform
