#pragma once

#include <QStringList>

#include "platform/printer.h"
#include "print/result_print_data.h"

namespace print {

// The last step of the result document: the comment heading and lines below the result page,
// then as many continuation pages as the lines need. Prints nothing when no line holds a
// character above the blank.
void DrawComments(platform::Printer& printer, const QStringList& lines, const PageScale& scale);

}  // namespace print
