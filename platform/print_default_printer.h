#pragma once

#include <memory>

#include "platform/printer.h"

namespace platform {

// The system's default printer, with its current paper size, orientation and resolution; the
// printer itself is left as it is. Each document goes to the printer that is the default when
// it begins. Every question to the print service gives up after a few seconds, so a spooler
// that does not answer is reported instead of freezing the program.
class DefaultPrinter : public Printer {
 public:
  DefaultPrinter();
  ~DefaultPrinter() override;

  QSize PageSize() override;
  void BeginDoc(const QString& name) override;
  void NewPage() override;
  // Hands the document to the spooler; throws when it is not accepted.
  void EndDoc() override;
  PrintCanvas& Canvas() override;

 private:
  // The open document, in the form the print service on this system takes it.
  struct Job;
  std::unique_ptr<Job> job_;
};

}  // namespace platform
