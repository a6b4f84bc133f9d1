#include "print/print_document.h"

#include <exception>

namespace print {

void PrintDocument(platform::Printer& printer, const QString& name,
                   const std::function<void(const PageScale&)>& drawPages) {
  printer.BeginDoc(name);
  try {
    drawPages(PageScale::ForPage(printer.PageSize()));
  } catch (...) {
    // The drawing failure is the one to report; a second one while ending adds nothing.
    try {
      printer.EndDoc();
    } catch (...) {
    }
    throw;
  }
  printer.EndDoc();
}

std::optional<QString> FailureOf(const std::function<void()>& steps) {
  try {
    steps();
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  }
  return std::nullopt;
}

}  // namespace print
