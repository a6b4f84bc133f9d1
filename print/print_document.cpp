#include "print/print_document.h"

namespace print {

void PrintDocument(platform::Printer& printer, const QString& name,
                   const std::function<void()>& drawPages) {
  printer.BeginDoc(name);
  try {
    drawPages();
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

}  // namespace print
