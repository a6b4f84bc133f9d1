#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>

#include "platform/printer.h"
#include "print/result_print_data.h"

namespace print {

// Runs one document: begins it, draws its pages laid out for the page of the printer it went
// to, and ends it. When drawing fails the document is still ended, so the pages drawn so far
// are output, and the failure goes on to the caller.
void PrintDocument(platform::Printer& printer, const QString& name,
                   const std::function<void(const PageScale&)>& drawPages);

// The page number every printed page carries: page `page` of the document's `pages`.
inline QString PageNumberText(int page, int pages) {
  return QCoreApplication::translate("PrintDocument", "หน้า %1/%2").arg(page).arg(pages);
}

// Runs printing steps and returns the printer's failure as the message to show, nothing when
// every step succeeded. A failure ends here, so no command lets it unwind into the event loop.
std::optional<QString> FailureOf(const std::function<void()>& steps);

}  // namespace print
