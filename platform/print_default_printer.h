#pragma once

#include <QPrinter>
#include <memory>

#include "platform/print_painted_document.h"
#include "platform/printer.h"

namespace platform {

// The system's default printer, with its current paper size and orientation, at its full
// resolution. Each document goes to the printer that is the default when it begins.
class DefaultPrinter : public Printer {
 public:
  DefaultPrinter();
  ~DefaultPrinter() override;

  QSize PageSize() override;
  void BeginDoc(const QString& name) override;
  void NewPage() override;
  void EndDoc() override;
  PrintCanvas& Canvas() override;

 private:
  std::unique_ptr<QPrinter> printer;
  std::unique_ptr<PaintedDocument> document;
};

}  // namespace platform
