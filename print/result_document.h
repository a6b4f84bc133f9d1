#pragma once

#include "platform/printer.h"
#include "platform/program_name.h"
#include "print/result_print_data.h"

namespace print {

inline const QString kResultDocumentName = platform::ProgramName();

// The result document: the result page followed by the comments, which may add pages.
void PrintResultDocument(platform::Printer& printer, const PrintData& data, ColourMode mode);

}  // namespace print
