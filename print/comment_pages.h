#pragma once

#include "platform/printer.h"
#include "print/result_print_data.h"

namespace print {

// The last step of the result document: the result page's number, the comment heading and
// lines below the result page, each line wrapped inside the page's margins, then as many
// continuation pages as the wrapped lines need, each headed by the patient's name and
// identification code and its page number. Prints only the page number when no comment line
// holds a character above the blank.
void DrawComments(platform::Printer& printer, const model::PatientNote& note,
                  const PageScale& scale);

}  // namespace print
