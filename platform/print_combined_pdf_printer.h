#pragma once

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QStringList>
#include <memory>

#include "platform/print_painted_document.h"
#include "platform/printer.h"

class QIODevice;

namespace platform {

// Prints every document begun on it into one PDF on `device`, each document starting on a new
// page, at 1200 dots per inch on the sheet of `paper` in portrait inside a 5 mm border on every
// side. Text stays text, in the embedded fonts, and copies out and is found as the text that was
// drawn. The PDF is written to `device` when Finish() returns.
class CombinedPdfPrinter : public Printer {
 public:
  CombinedPdfPrinter(QIODevice& device, const QPageSize& paper);
  ~CombinedPdfPrinter() override;

  QSize PageSize() override;
  QPageSize Paper() override { return writer_.pageLayout().pageSize(); }
  void BeginDoc(const QString& name) override;
  void NewPage() override;
  // The next document continues the same PDF.
  void EndDoc() override {}
  PrintCanvas& Canvas() override;

  void Finish();

 private:
  QIODevice& device_;
  // The whole PDF, written out once its text map is mended.
  QBuffer pdf_;
  QPdfWriter writer_;
  std::unique_ptr<PaintedDocument> document_;
  // Every text drawn, in order: what the PDF's text layer gives back.
  QStringList drawn_;
  std::unique_ptr<PrintCanvas> canvas_;
};

}  // namespace platform
