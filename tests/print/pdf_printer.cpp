/*
 * Writes each document between BeginDoc and EndDoc to its own PDF file through a QPdfWriter, on
 * which a PaintedDocument draws.
 */
#include "pdf_printer.h"

#include <QDir>

namespace {

constexpr int kResolution = 1200;

}  // namespace

PdfPrinter::PdfPrinter(QString folder, QPageLayout layout)
    : folder(std::move(folder)), layout(std::move(layout)) {}
PdfPrinter::~PdfPrinter() = default;

QString PdfPrinter::FilePath(const QString& documentName) const {
  return QDir(folder).filePath(documentName + ".pdf");
}

QSize PdfPrinter::PageSize() {
  return layout.paintRectPixels(kResolution).size();
}

void PdfPrinter::BeginDoc(const QString& name) {
  auto opened = std::make_unique<QPdfWriter>(FilePath(name));
  opened->setResolution(kResolution);
  opened->setPageLayout(layout);
  opened->setTitle(name);
  // Replaced before the writer, so that an earlier document still held here goes while its device
  // exists.
  document = std::make_unique<platform::PaintedDocument>(*opened);
  writer = std::move(opened);
}

void PdfPrinter::NewPage() {
  document->NewPage();
}

void PdfPrinter::EndDoc() {
  // The document is destroyed before its device.
  const std::unique_ptr<QPdfWriter> ended = std::move(writer);
  // Locals are destroyed in reverse order, so declaring this one second makes it go first.
  const std::unique_ptr<platform::PaintedDocument> ending = std::move(document);
  ending->End();
}

platform::PrintCanvas& PdfPrinter::Canvas() {
  return document->Canvas();
}
