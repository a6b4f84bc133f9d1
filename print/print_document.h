#pragma once

#include <QString>
#include <functional>

#include "platform/printer.h"

namespace print {

// Runs one document: begins it, draws its pages and ends it. When drawing fails the document
// is still ended, so the pages drawn so far are output, and the failure goes on to the caller.
void PrintDocument(platform::Printer& printer, const QString& name,
                   const std::function<void()>& drawPages);

}  // namespace print
