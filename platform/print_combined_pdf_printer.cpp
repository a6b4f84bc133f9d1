#include "platform/print_combined_pdf_printer.h"

#include <QPageLayout>

#include "platform/program_name.h"

namespace platform {
namespace {

constexpr int kResolution = 1200;

}  // namespace

CombinedPdfPrinter::CombinedPdfPrinter(QIODevice& device, QPageSize::PageSizeId paper)
    : writer_(&device) {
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
  if (ending) ending->End();
}

}  // namespace platform
