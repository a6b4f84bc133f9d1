#pragma once

#include <QPageSize>
#include <QString>

#include "print/advice_document.h"
#include "print/result_print_data.h"

class QWidget;

namespace print {

// The documents the options dialog chose, in the order they would print.
struct DocumentChoice {
  bool result = true;
  bool advice = true;
  ColourMode mode = ColourMode::BlackAndWhite;
  AdviceSize adviceSize = AdviceSize::Standard;
};

// A file name for the note: given name, family name and date, with the characters that file
// systems refuse replaced, "Orvalin" when none of them is left; always ending in ".pdf".
QString SuggestedPdfName(const model::PatientNote& note);

// Asks for a file with the desktop's save dialog and writes the chosen documents there as one
// PDF, page for page as they would print on `paper`. The file appears only once it is complete;
// a failure is shown in a Thai error box and leaves any earlier file as it was. The dialog opens
// in the folder of the last PDF saved during this run. The saved file's path; nothing when the
// user cancelled or saving failed.
QString SaveAsPdf(QWidget* parent, PrintData data, DocumentChoice choice, const QPageSize& paper);

}  // namespace print
