#pragma once

#include "advice/advice_heading.h"
#include "platform/printer.h"
#include "platform/program_name.h"
#include "print/result_print_data.h"

namespace print {

inline const QString kAdviceDocumentName =
    platform::ProgramName() + QStringLiteral(" - ") + QString::fromUtf8(advice::kAdviceHeading);

// The advice document: one page with the patient's identification in the top right corner, the
// heading and the advice lines, then what would help most. Advice lines below the printable
// area are lost; what would help most goes to a second page when it would be.
void PrintAdviceDocument(platform::Printer& printer, const PrintData& data);

}  // namespace print
