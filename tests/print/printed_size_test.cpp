#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/print_combined_pdf_printer.h"
#include "print/result_document.h"
#include "rendered_pages.h"
#include "sample_data.h"

namespace {

constexpr int kDpi = 600;
constexpr double kMillimetresPerInch = 25.4;
// Consonants without marks, ascenders or tails: their ink is the consonant height.
const QString kConsonants = "กขคงนมอ กขคงนมอ กขคงนมอ";

// The height of the ink in the rows of `page` from `fromRow` down, in millimetres.
double InkHeightMm(const QImage& page, int fromRow) {
  int top = -1;
  int bottom = -1;
  for (int y = fromRow; y < page.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    bool dark = false;
    for (int x = 0; x < page.width() && !dark; ++x) dark = qGray(row[x]) < 128;
    if (!dark) continue;
    if (top < 0) top = y;
    bottom = y;
  }
  return top < 0 ? 0 : (bottom - top + 1) * kMillimetresPerInch / kDpi;
}

}  // namespace

// Printed Thai reads at the size its points promise: 14-point consonants at least 1.9 mm
// high, the other sizes in proportion, measured on the rendered pages of a saved PDF.
class PrintedSizeTest : public QObject {
  Q_OBJECT

 private slots:
  // A page at 600 dpi is larger than Qt reads by default.
  void initTestCase() { QImageReader::setAllocationLimit(1024); }
  void consonantsReachTheirHeight_data();
  void consonantsReachTheirHeight();
};

void PrintedSizeTest::consonantsReachTheirHeight_data() {
  QTest::addColumn<QPageSize::PageSizeId>("paper");
  QTest::addColumn<bool>("continued");
  QTest::addColumn<double>("leastMm");
  const double at14 = 1.9;
  QTest::newRow("A4, 14 pt comment") << QPageSize::A4 << false << at14;
  QTest::newRow("A4, 12 pt continued comment") << QPageSize::A4 << true << at14 * 12 / 14;
  QTest::newRow("Letter, 14 pt comment") << QPageSize::Letter << false << at14;
  QTest::newRow("Letter, 12 pt continued comment") << QPageSize::Letter << true << at14 * 12 / 14;
}

void PrintedSizeTest::consonantsReachTheirHeight() {
  QFETCH(QPageSize::PageSizeId, paper);
  QFETCH(bool, continued);
  QFETCH(double, leastMm);
  QTemporaryDir folder;
  const QString path = folder.filePath("size.pdf");
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    platform::CombinedPdfPrinter pdf(file, paper);
    print::PrintData data = SampleData(pdf.PageSize());
    // One line of consonants on the result page or the next; the others empty.
    data.Note.CommentLines = QStringList(30);
    data.Note.CommentLines[continued ? 27 : 2] = kConsonants;
    print::PrintResultDocument(pdf, data, print::ColourMode::BlackAndWhite);
    pdf.Finish();
  }
  const QImage page = RasterisePage(path, continued ? 2 : 1, kDpi);
  QVERIFY(!page.isNull());
  // Only that line has ink from the first comment line's place down: on the result page from
  // 8660 of the page's 17220 units, on the continuation page from 1000.
  const double fromUnits = continued ? 1000 : 8660;
  const double height = InkHeightMm(page, qRound(page.height() * fromUnits / 17220));
  QVERIFY2(height >= leastMm, qPrintable(QString("%1 mm").arg(height)));
  // Still the size of a consonant, not of a line that has run together with another.
  QVERIFY2(height < 1.4 * leastMm, qPrintable(QString("%1 mm").arg(height)));
}

QTEST_MAIN(PrintedSizeTest)
#include "printed_size_test.moc"
