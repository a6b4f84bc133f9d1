#include "platform/print_combined_pdf_printer.h"

#include <QPageLayout>

namespace platform {
namespace {

constexpr int kResolution = 1200;

}  // namespace

CombinedPdfPrinter::CombinedPdfPrinter(QIODevice& device, QPageSize::PageSizeId paper)
    : writer(&device) {
  writer.setResolution(kResolution);
  writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait, {}));
  writer.setCreator(QStringLiteral("Orvalin"));
}

CombinedPdfPrinter::~CombinedPdfPrinter() = default;

QSize CombinedPdfPrinter::PageSize() {
  return writer.pageLayout().paintRectPixels(kResolution).size();
}

void CombinedPdfPrinter::BeginDoc(const QString& name) {
  if (document) {
    document->NewPage();
    return;
  }
  writer.setTitle(name);
  document = std::make_unique<PaintedDocument>(writer);
}

void CombinedPdfPrinter::NewPage() {
  document->NewPage();
}

PrintCanvas& CombinedPdfPrinter::Canvas() {
  return document->Canvas();
}

void CombinedPdfPrinter::Finish() {
  const std::unique_ptr<PaintedDocument> ending = std::move(document);
  if (ending) ending->End();
}

}  // namespace platform
