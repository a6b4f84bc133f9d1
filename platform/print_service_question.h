#pragma once

#include <cups/ipp.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <memory>

namespace platform {

using IppPointer = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// How one question to the print service ended.
struct PrintServiceAnswer {
  enum class Failure { None, Unreachable, NoAnswer, Closed, NotUnderstood };
  Failure failure = Failure::None;
  // Every byte of the question, its document included, left the program.
  bool handedOver = false;
  // The HTTP status of a whole answer; `ipp` holds its IPP part when the status is 200.
  int httpStatus = 0;
  IppPointer ipp{nullptr, &ippDelete};
  // What went wrong, in the failure's own words; empty for a whole answer.
  QString detail;
};

// Asks the print service libcups is pointed at (cupsServer(), ippPort()) one IPP question on a
// connection of its own, with `document` after the request. libcups' own HTTP layer looks at
// the clock only after a pause in the bytes, so a service that keeps sending a byte now and
// then would hold the caller for as long as it likes; here the whole question, from connecting
// to the last byte of the answer, ends by `deadline`.
PrintServiceAnswer AskPrintService(ipp_t* request, const QByteArray& resource,
                                   const QByteArray& document,
                                   std::chrono::steady_clock::time_point deadline);

}  // namespace platform
