#pragma once

#include <QSizeF>
#include <QString>

// What poppler's tools read from a PDF file.

// The first page's size in points as pdfinfo reports it; empty when it cannot read the file.
QSizeF PdfPageSizePoints(const QString& pdf);
// The text pdftotext finds on one page, or on every page when `page` is 0.
QString PdfText(const QString& pdf, int page = 0);
// The fonts pdffonts lists, each as "name: embedded" or "name: not embedded".
QStringList PdfFonts(const QString& pdf);
