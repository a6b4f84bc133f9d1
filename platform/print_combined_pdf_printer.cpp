#include "platform/print_combined_pdf_printer.h"

#include <QPageLayout>

#include "platform/pdf_text_map.h"
#include "platform/program_name.h"

namespace platform {
namespace {

constexpr int kResolution = 1200;

}  // namespace

CombinedPdfPrinter::CombinedPdfPrinter(QIODevice& device, QPageSize::PageSizeId paper)
    : device_(device), writer_(&pdf_) {
  pdf_.open(QIODevice::WriteOnly);
  writer_.setResolution(kResolution);
  writer_.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait, {}));
  writer_.setCreator(ProgramName());
}

CombinedPdfPrinter::~CombinedPdfPrinter() = default;

QSize CombinedPdfPrinter::PageSize() {
  return writer_.pageLayout().paintRectPixels(kResolution).size();
}

void CombinedPdfPrinter::BeginDoc(const QString& name) {
  if (document_) {
    document_->NewPage();
    return;
  }
  writer_.setTitle(name);
  document_ = std::make_unique<PaintedDocument>(writer_);
}

void CombinedPdfPrinter::NewPage() {
  document_->NewPage();
}

PrintCanvas& CombinedPdfPrinter::Canvas() {
  return document_->Canvas();
}

void CombinedPdfPrinter::Finish() {
  const std::unique_ptr<PaintedDocument> ending = std::move(document_);
  if (!ending) return;
  ending->End();
  // A failure is the device's to report, as a full disk is; the rest of a short write is tried
  // again so that the device meets the failure itself.
  const QByteArray pdf = WithStandardThaiText(pdf_.data());
  for (qint64 written = 0, part = 0; written < pdf.size(); written += part) {
    part = device_.write(pdf.constData() + written, pdf.size() - written);
    if (part <= 0) return;
  }
}

}  // namespace platform
