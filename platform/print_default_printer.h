#pragma once

#include <chrono>
#include <memory>

#include "platform/printer.h"

namespace platform {

// The print service as one printer talks to it.
class PrintServiceConnection;

// The system's default printer, with its current paper size, orientation and resolution; the
// printer itself is left as it is. Each document goes to the printer that is the default when
// it begins and is laid out for that printer's page. Every question to the print service is
// given up once it has gone unanswered for `answerLimit`, and from then on this printer asks
// the service nothing more, so a stalled service holds the window for one limit at most.
// Make one for each print command.
class DefaultPrinter : public Printer {
 public:
  // Long enough for a busy spooler, short enough that nobody thinks the program hung.
  static constexpr std::chrono::milliseconds kAnswerLimit{5000};

  explicit DefaultPrinter(std::chrono::milliseconds answerLimit = kAnswerLimit);
  ~DefaultPrinter() override;

  QSize PageSize() override;
  QPageSize Paper() override;
  // Asks once which printer is the default and how its page is laid out.
  void BeginDoc(const QString& name) override;
  void NewPage() override;
  // Hands the document to the spooler; throws when it is not accepted.
  void EndDoc() override;
  PrintCanvas& Canvas() override;

 private:
  // The open document, in the form the print service on this system takes it.
  struct Job;
  std::unique_ptr<PrintServiceConnection> service_;
  std::unique_ptr<Job> job_;
};

}  // namespace platform
