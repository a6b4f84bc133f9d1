/*
 * Runs the poppler command-line tools on a PDF and parses their text output; an empty output makes
 * the size and font queries return empty results.
 */
#include "pdf_file_info.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace {

QString Run(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(tool, arguments);
  // A tool that cannot start, outlasts 30 seconds or exits non-zero gives an empty string.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QSizeF PdfPageSizePoints(const QString& pdf) {
  const QRegularExpressionMatch size =
      QRegularExpression(R"(^Page size:\s+([\d.]+) x ([\d.]+) pts)",
                         QRegularExpression::MultilineOption)
          .match(Run("pdfinfo", {pdf}));
  return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble())
                         : QSizeF();
}

QString PdfText(const QString& pdf, int page) {
  QStringList arguments = {"-enc", "UTF-8"};
  // Page 2 becomes "-f 2 -l 2", while page 0 adds no range.
  if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  return Run("pdftotext", arguments << pdf << "-");
}

QStringList PdfFonts(const QString& pdf) {
  // Columns: name, type, encoding, emb, sub, uni, object, generation; the first two lines are
  // the header.
  QStringList fonts;
  const QStringList lines = Run("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
  for (const QString& line : lines.mid(2)) {
    const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
    if (columns.size() < 8) continue;
    // Counted from the end because a type such as "CID TrueType" splits into two columns and
    // shifts those after it; with exactly 8 columns this is index 3.
    const QString embedded = columns[columns.size() - 5];
    fonts.append(columns[0] + (embedded == "yes" ? ": embedded" : ": not embedded"));
  }
  return fonts;
}
