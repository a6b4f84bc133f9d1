#include <QDir>
#include <QtTest>

#include "pdf_printer.h"
#include "print/advice_document.h"
#include "print/result_document.h"
#include "rendered_pages.h"
#include "sample_data.h"

Q_DECLARE_METATYPE(print::ColourMode)

// Renders the sample assessment's two documents to PDF files in the build folder
// (print-samples/<row>/) and reads them back.
class PdfPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void documents_data();
  void documents();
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

QTEST_MAIN(PdfPagesTest)
#include "pdf_pages_test.moc"
