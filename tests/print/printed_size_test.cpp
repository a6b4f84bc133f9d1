#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include "pdf_printer.h"
#include "print/advice_document.h"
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

// The widths of the dark runs along row `y` of `page` from x0 to x1, in millimetres.
QList<double> DarkRunsMm(const QImage& page, int y, int x0, int x1) {
  QList<double> runs;
  int start = -1;
  for (int x = x0; x <= x1 + 1; ++x) {
    const bool dark = x <= x1 && qGray(page.pixel(x, y)) < 128;
    if (dark && start < 0) start = x;
    if (!dark && start >= 0) {
      runs.append((x - start) * kMillimetresPerInch / kDpi);
      start = -1;
    }
  }
  return runs;
}

// The sample's result page with `comments` printed on the sheet of `layout`, rendered and turned
// upright: the result page or the continuation page.
QImage ResultPage(const QString& folder, bool continued, const QPageLayout& layout,
                  const QStringList& comments) {
  PdfPrinter printer(folder, layout);
  print::PrintData data = SampleData(printer.PageSize());
  data.Note.CommentLines = comments;
  print::PrintResultDocument(printer, data, print::ColourMode::BlackAndWhite);
  const QImage page =
      RasterisePage(printer.FilePath(print::kResultDocumentName), continued ? 2 : 1, kDpi);
  // A landscape sheet holds the page turned a quarter clockwise.
  return layout.orientation() == QPageLayout::Landscape ? page.transformed(QTransform().rotate(-90))
                                                        : page;
}

// The sample's advice in large print with `lines` on the sheet of `layout`, page `page` rendered
// and turned upright.
QImage LargePrintPage(const QString& folder, int page, const QPageLayout& layout,
                      const QStringList& lines) {
  PdfPrinter printer(folder, layout);
  print::PrintData data = SampleData(printer.PageSize());
  data.AdviceLines = lines;
  print::PrintAdviceDocument(printer, data, print::AdviceSize::Large);
  const QImage image = RasterisePage(printer.FilePath(print::AdviceDocumentName()), page, kDpi);
  return layout.orientation() == QPageLayout::Landscape
             ? image.transformed(QTransform().rotate(-90))
             : image;
}

const struct {
  const char* tag;
  QPageSize::PageSizeId paper;
  QPageLayout::Orientation orientation;
} kPapers[] = {{"A4", QPageSize::A4, QPageLayout::Portrait},
               {"Letter", QPageSize::Letter, QPageLayout::Portrait},
               {"A4 landscape", QPageSize::A4, QPageLayout::Landscape},
               {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape}};

// The shortest page here, where the text shrinks to 0.98.
const QPageLayout kLetterInsideTenMillimetres(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                              QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);

// The millimetres from the top of the sheet of `layout` to `units` down its upright page.
double FromTopMm(const QPageLayout& layout, double units) {
  QPageLayout upright = layout;
  upright.setOrientation(QPageLayout::Portrait);
  const QRectF printable = upright.paintRect(QPageLayout::Millimeter);
  return printable.top() + printable.height() * units / 17220;
}

}  // namespace

// Printed Thai reads at the size its points promise: 14-point consonants at least 1.9 mm
// high, the other sizes in proportion, on a portrait or a landscape sheet; rules print at least
// 0.2 mm wide. Measured on the rendered pages of a PDF.
class PrintedSizeTest : public QObject {
  Q_OBJECT

 private slots:
  // A page at 600 dpi is larger than Qt reads by default.
  void initTestCase() { QImageReader::setAllocationLimit(1024); }
  void consonantsReachTheirHeight_data();
  void consonantsReachTheirHeight();
  void largePrintReachesItsHeight_data();
  void largePrintReachesItsHeight();
  void rulesPrintAtLeastTwoTenthsOfAMillimetre_data();
  void rulesPrintAtLeastTwoTenthsOfAMillimetre();
};

void PrintedSizeTest::consonantsReachTheirHeight_data() {
  QTest::addColumn<QPageLayout>("layout");
  QTest::addColumn<bool>("continued");
  QTest::addColumn<double>("leastMm");
  const double at14 = 1.9;
  for (const auto& paper : kPapers) {
    const QPageLayout layout(QPageSize(paper.paper), paper.orientation, {});
    QTest::addRow("%s, 14 pt comment", paper.tag) << layout << false << at14;
    QTest::addRow("%s, 14 pt continued comment", paper.tag) << layout << true << at14;
  }
  QTest::newRow("Letter inside 10 mm margins, 14 pt comment")
      << kLetterInsideTenMillimetres << false << at14;
}

void PrintedSizeTest::consonantsReachTheirHeight() {
  QFETCH(QPageLayout, layout);
  QFETCH(bool, continued);
  QFETCH(double, leastMm);
  QTemporaryDir folder;
  // One line of consonants on the result page or the next; the others empty.
  QStringList comments(30);
  comments[continued ? 27 : 2] = kConsonants;
  const QImage page = ResultPage(folder.path(), continued, layout, comments);
  QVERIFY(!page.isNull());
  // Only that line has ink from the first comment line's place down: on the result page from
  // 8660 of the upright page's 17220 units, on the continuation page from 1000.
  const double fromMm = FromTopMm(layout, continued ? 1000 : 8660);
  const double height = InkHeightMm(page, qRound(fromMm * kDpi / kMillimetresPerInch));
  QVERIFY2(height >= leastMm, qPrintable(QString("%1 mm").arg(height)));
  // Still the size of a consonant, not of a line that has run together with another.
  QVERIFY2(height < 1.4 * leastMm, qPrintable(QString("%1 mm").arg(height)));
}

void PrintedSizeTest::largePrintReachesItsHeight_data() {
  QTest::addColumn<QPageLayout>("layout");
  QTest::addColumn<int>("page");
  for (const auto& paper : kPapers) {
    const QPageLayout layout(QPageSize(paper.paper), paper.orientation, {});
    QTest::addRow("%s, first page", paper.tag) << layout << 1;
    QTest::addRow("%s, continued", paper.tag) << layout << 2;
  }
  QTest::newRow("Letter inside 10 mm margins, first page") << kLetterInsideTenMillimetres << 1;
  QTest::newRow("Letter inside 10 mm margins, continued") << kLetterInsideTenMillimetres << 2;
}

// Large print reads at 2.6 mm, the height large-print guidance asks for older readers.
void PrintedSizeTest::largePrintReachesItsHeight() {
  QFETCH(QPageLayout, layout);
  QFETCH(int, page);
  QTemporaryDir folder;
  // One row of consonants, well below the header of its page, among empty rows: row 12 on the
  // first page, or about the tenth row of the second, whose page holds some 34 rows.
  QStringList lines(60);
  lines[page == 1 ? 12 : 45] = kConsonants;
  const QImage image = LargePrintPage(folder.path(), page, layout, lines);
  QVERIFY(!image.isNull());
  // Below the header and above that row, from a fifth of the page down.
  const double height =
      InkHeightMm(image, qRound(FromTopMm(layout, 3444) * kDpi / kMillimetresPerInch));
  const double leastMm = 2.6;
  QVERIFY2(height >= leastMm, qPrintable(QString("%1 mm").arg(height)));
  QVERIFY2(height < 1.4 * leastMm, qPrintable(QString("%1 mm").arg(height)));
}

void PrintedSizeTest::rulesPrintAtLeastTwoTenthsOfAMillimetre_data() {
  // Where a single rule or outline crosses a short stretch of a row, in page units.
  QTest::addColumn<QPointF>("at");
  QTest::addColumn<double>("halfWindow");
  QTest::addColumn<double>("leastMm");
  QTest::newRow("legend column rule, below the boxes") << QPointF(3140, 6980) << 100.0 << 0.2;
  QTest::newRow("legend box outline") << QPointF(1420, 4660) << 100.0 << 0.2;
  QTest::newRow("factor table column rule, above the first row")
      << QPointF(11248, 3590) << 60.0 << 0.2;
  QTest::newRow("legend frame") << QPointF(1280, 6980) << 60.0 << 0.25;
  QTest::newRow("factor table frame") << QPointF(9343, 5000) << 60.0 << 0.25;
}

void PrintedSizeTest::rulesPrintAtLeastTwoTenthsOfAMillimetre() {
  QFETCH(QPointF, at);
  QFETCH(double, halfWindow);
  QFETCH(double, leastMm);
  QTemporaryDir folder;
  const QImage page = ResultPage(
      folder.path(), false, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}), {});
  QVERIFY(!page.isNull());
  const auto column = [&page](double units) { return qRound(page.width() * units / 12000); };
  const QList<double> runs = DarkRunsMm(page, qRound(page.height() * at.y() / 17220),
                                        column(at.x() - halfWindow), column(at.x() + halfWindow));
  QCOMPARE(runs.size(), 1);
  QVERIFY2(runs[0] >= leastMm, qPrintable(QString("%1 mm").arg(runs[0])));
}

QTEST_MAIN(PrintedSizeTest)
#include "printed_size_test.moc"
