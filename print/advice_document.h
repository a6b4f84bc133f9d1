#pragma once

#include <QStringList>
#include <functional>

#include "platform/printer.h"
#include "print/result_print_data.h"

namespace print {

inline const QString kAdviceDocumentName = QStringLiteral("Orvalin - advice");

// The advice document: always one page with the patient's identification in the top right
// corner, the heading and the advice lines as the advice box displays them, read from
// `adviceLines` once the document has begun. Lines below the printable area are lost.
void PrintAdviceDocument(platform::Printer& printer, const model::PatientNote& note,
                         const std::function<QStringList()>& adviceLines);

}  // namespace print
