#pragma once

#include "platform/printer.h"
#include "print/result_print_data.h"

namespace print {

// The advice document's name in the print queue.
QString AdviceDocumentName();

// The advice document: one page with the patient's identification in the top right corner, the
// heading and the advice lines, then what would help most, each line wrapped inside the page's
// margins. Lines that do not fit continue on pages of their own, each headed again; what would
// help most is not split across pages when it fits on one.
void PrintAdviceDocument(platform::Printer& printer, const PrintData& data);

}  // namespace print
