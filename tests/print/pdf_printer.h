#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <memory>

#include "platform/print_painted_document.h"
#include "platform/printer.h"

// Prints to PDF files instead of paper, so the pages can be looked at: each document goes to
// `folder`/<document name>.pdf on the page of `layout` at 1200 dots per inch.
class PdfPrinter : public platform::Printer {
 public:
  explicit PdfPrinter(QString folder, QPageLayout layout = QPageLayout(QPageSize(QPageSize::A4),
                                                                       QPageLayout::Portrait, {}));
  ~PdfPrinter() override;

  QString FilePath(const QString& documentName) const;

  QSize PageSize() override;
  QPageSize Paper() override { return layout.pageSize(); }
  void BeginDoc(const QString& name) override;
  void NewPage() override;
  void EndDoc() override;
  platform::PrintCanvas& Canvas() override;

 private:
  QString folder;
  QPageLayout layout;
  std::unique_ptr<QPdfWriter> writer;
  std::unique_ptr<platform::PaintedDocument> document;
};
