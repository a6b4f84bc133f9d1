#pragma once

#include "platform/printer.h"
#include "print/result_print_data.h"

namespace print {

// The advice document's name in the print queue.
QString AdviceDocumentName();

// How large the advice prints: at the body size of every page, or in large print for readers
// who need it, in 20-point text whose consonants measure 2.6 mm and more.
enum class AdviceSize { Standard, Large };

// The advice document: one page with the patient's identification in the top right corner, the
// heading and the advice lines, then what would help most, each line wrapped inside the page's
// margins. Lines that do not fit continue on pages of their own, each headed again; what would
// help most is not split across pages when it fits on one. In large print the heading, the
// identification and the page number stand one below the other above the advice.
void PrintAdviceDocument(platform::Printer& printer, const PrintData& data,
                         AdviceSize size = AdviceSize::Standard);

}  // namespace print
