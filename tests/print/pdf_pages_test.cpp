#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "pdf_printer.h"
#include "print/advice_document.h"
#include "print/result_document.h"
#include "rendered_pages.h"
#include "sample_data.h"

Q_DECLARE_METATYPE(print::ColourMode)
using Percentages = std::array<double, model::kSectorCount>;
Q_DECLARE_METATYPE(Percentages)

// Renders the sample assessment's two documents to PDF files in the build folder
// (print-samples/<row>/) and reads them back.
class PdfPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void documents_data();
  void documents();
  void wedgesKeepInsideTheirCircles_data();
  void wedgesKeepInsideTheirCircles();
};

void PdfPagesTest::documents_data() {
  QTest::addColumn<print::ColourMode>("mode");
  QTest::addColumn<QPageLayout::Orientation>("orientation");
  QTest::newRow("black-and-white") << print::ColourMode::BlackAndWhite << QPageLayout::Portrait;
  QTest::newRow("colour") << print::ColourMode::Colour << QPageLayout::Portrait;
  QTest::newRow("colour, landscape") << print::ColourMode::Colour << QPageLayout::Landscape;
}

void PdfPagesTest::documents() {
  QFETCH(print::ColourMode, mode);
  QFETCH(QPageLayout::Orientation, orientation);
  const QString folder = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QString("print-samples/") + QTest::currentDataTag());
  QVERIFY(QDir().mkpath(folder));
  PdfPrinter printer(folder, QPageLayout(QPageSize(QPageSize::A4), orientation, {}));

  print::PrintData data = SampleData(printer.PageSize());
  // Long Thai comments with the tallest stacks, over the result page and a continuation page.
  const QStringList sentences = {
      "ควรตรวจซ้ำใน 6 เดือน และ ติดตามการใช้ฟลูออไรด์อย่างสม่ำเสมอ",
      "ฟันกรามซี่ล่างด้านซ้ายมีรอยผุเริ่มต้น ปั้นวัสดุอุดชั่วคราวไว้แล้ว",
      "ผู้ป่วยฟื้นตัวดีหลังขูดหินปูน แนะนำให้ใช้ไหมขัดฟันทุกวันก่อนนอน",
      "ลดการกินขนมหวานและน้ำอัดลมระหว่างมื้อ ฝุ่นผงน้ำตาลติดซอกฟันง่าย",
  };
  for (int i = 0; i < 60; ++i)
    data.Note.CommentLines.append(QString("%1. %2").arg(i + 1).arg(sentences[i % 4]));
  print::PrintResultDocument(printer, data, mode);
  data.AdviceLines = SampleAdviceLines();
  print::PrintAdviceDocument(printer, data);

  const QString result = printer.FilePath("Orvalin");
  const QString advice = printer.FilePath("Orvalin - การแปลผลและมาตรการที่แนะนำ");
  QCOMPARE(PdfPageCount(result), 2);
  QCOMPARE(PdfPageCount(advice), 1);
  QImage page = RasterisePage(result, 1, 300);
  // A landscape sheet holds the page turned a quarter clockwise, filling the sheet.
  if (orientation == QPageLayout::Landscape) page = page.transformed(QTransform().rotate(-90));
  CheckResultPage(page, QRectF(0, 0, 1, 1), mode, SampleData().Percentages);
}

void PdfPagesTest::wedgesKeepInsideTheirCircles_data() {
  QTest::addColumn<Percentages>("percentages");
  QTest::addColumn<QRectF>("area");
  QTest::addColumn<bool>("inked");
  // The chart's circle has radius 1510 around (6939, 4670) and reaches x 8449 at 3 o'clock;
  // Chance is pulled out by 302 along its bisector. Page units, on A4 without margins.
  // Near 100 per cent Chance moves left and its disc ends at x 8147: the four sectors of 0 %
  // between it and the circle's rim would show only as their outlines.
  const QRectF insideTheCircleRightOfTheDisc(8207, 4630, 180, 80);
  QTest::newRow("Chance 100 %") << Percentages{100, 0, 0, 0, 0} << insideTheCircleRightOfTheDisc
                                << false;
  QTest::newRow("Chance 99.86 %") << Percentages{99.8555, 0.04, 0.04, 0.03, 0.0345}
                                  << insideTheCircleRightOfTheDisc << false;
  // A Chance of 0.16 % pulled out to the right would be a line up to x 8751.
  QTest::newRow("Chance 0.16 %") << Percentages{0.16, 30, 30, 20, 19.84}
                                 << QRectF(8509, 4630, 230, 80) << false;
  // An ordinary Chance stands out above the circle's top at y 3160, up to 2858.
  QTest::newRow("Chance 50 %") << SampleData().Percentages << QRectF(6899, 2918, 80, 180) << true;
}

// No sector is drawn as a line: one too thin to show its colour is left out, and what is drawn
// lies inside the circle it was cut from. Read on the rendered colour page.
void PdfPagesTest::wedgesKeepInsideTheirCircles() {
  QFETCH(Percentages, percentages);
  QFETCH(QRectF, area);
  QFETCH(bool, inked);
  QTemporaryDir folder;
  PdfPrinter printer(folder.path());
  print::PrintData data = SampleData(printer.PageSize());
  data.Percentages = percentages;
  print::PrintResultDocument(printer, data, print::ColourMode::Colour);
  const QImage page = RasterisePage(printer.FilePath(print::kResultDocumentName), 1, 300);
  QVERIFY(!page.isNull());
  const auto pixel = [&page](double units, int size, int across) {
    return qRound(size * units / across);
  };
  int ink = 0;
  for (int y = pixel(area.top(), page.height(), 17220);
       y <= pixel(area.bottom(), page.height(), 17220); ++y) {
    for (int x = pixel(area.left(), page.width(), 12000);
         x <= pixel(area.right(), page.width(), 12000); ++x) {
      if (page.pixelColor(x, y) != Qt::white) ++ink;
    }
  }
  QVERIFY2((ink > 0) == inked, qPrintable(QString("%1 inked pixels").arg(ink)));
}

QTEST_MAIN(PdfPagesTest)
#include "pdf_pages_test.moc"
