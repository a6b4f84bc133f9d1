#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "model/sectors.h"
#include "print/result_print_data.h"

// Reading printed PDF files back with poppler's tools, and checking what they show.

// The number of pages pdfinfo reports, or -1 when it cannot read the file.
int PdfPageCount(const QString& pdf);
// One page rasterised by pdftoppm; a null image when that fails.
QImage RasterisePage(const QString& pdf, int page, int dpi);

// The part of a saved PDF's sheet of `points` that the layout covers, as a fraction of the
// sheet: all of it but the border a typical office printer leaves unprinted.
QRectF SavedPdfPrintable(QSizeF points);
// The smallest distance in millimetres from any ink on the page (a pixel darker than light grey)
// to the sheet's edge; a negative value for a blank page.
double InkFromEdgeMm(const QImage& page, int dpi);

// The sample assessment's advice lines.
QStringList SampleAdviceLines();

// Checks a rasterised result page printed with these percentages (Chance, Diet, Bacteria,
// Susceptibility, Surroundings): `printable` is the printable area as a fraction of the page
// (0..1 on both axes). In colour the Chance and Bacteria sectors show their colours, in black
// and white Chance is white and Bacteria black, and the hatched legend boxes show black lines
// with white between them.
void CheckResultPage(const QImage& page, QRectF printable, print::ColourMode mode,
                     const std::array<double, model::kSectorCount>& percentages);
