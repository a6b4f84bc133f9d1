/*
 * Draws the result page and then the comments as one print job, scaled to the page size read after
 * it begins.
 */
#include "print/result_document.h"

#include "print/comment_pages.h"
#include "print/print_document.h"
#include "print/result_page.h"

namespace print {

void PrintResultDocument(platform::Printer& printer, const PrintData& data, ColourMode mode) {
  PrintDocument(printer, kResultDocumentName, [&](const PageScale& scale) {
    // The caller's data is const, so the job's scale goes into a copy.
    PrintData onPage = data;
    onPage.Scale = scale;
    platform::PrintCanvas& canvas = printer.Canvas();
    DrawTitle(canvas, scale);
    DrawLegend(canvas, onPage, mode);
    DrawSettings(canvas, onPage);
    const ChartGeometry chart = DrawChart(canvas, onPage, mode);
    // Labels keep clear of the factor table's computed frame, so the table can be drawn after
    // them.
    DrawChartLabels(canvas, onPage, chart);
    DrawFactorTable(canvas, onPage);
    DrawIdentification(canvas, onPage);
    DrawComparison(canvas, onPage, mode);
    DrawComments(printer, data.Note, scale);
  });
}

}  // namespace print
