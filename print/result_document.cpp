#include "print/result_document.h"

#include "print/comment_pages.h"
#include "print/print_document.h"
#include "print/result_page.h"

namespace print {

void PrintResultDocument(platform::Printer& printer, const PrintData& data, ColourMode mode) {
  PrintDocument(printer, kResultDocumentName, [&] {
    platform::PrintCanvas& canvas = printer.Canvas();
    DrawTitle(canvas, data.Scale);
    DrawLegend(canvas, data, mode);
    DrawSettings(canvas, data);
    const ChartGeometry chart = DrawChart(canvas, data, mode);
    DrawChartLabels(canvas, data, chart);
    DrawFactorTable(canvas, data);
    DrawIdentification(canvas, data);
    DrawComments(printer, data.Note, data.Scale);
  });
}

}  // namespace print
