#include <QDir>
#include <QtTest>

#include "platform/print_pdf_printer.h"
#include "print/advice_document.h"
#include "print/result_document.h"
#include "rendered_pages.h"
#include "sample_data.h"

Q_DECLARE_METATYPE(print::ColourMode)

// Renders the sample assessment's two documents to PDF files in the build folder
// (print-samples/<mode>/) and reads them back.
class PdfPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void documents_data();
  void documents();
};

void PdfPagesTest::documents_data() {
  QTest::addColumn<print::ColourMode>("mode");
  QTest::newRow("black-and-white") << print::ColourMode::BlackAndWhite;
  QTest::newRow("colour") << print::ColourMode::Colour;
}

void PdfPagesTest::documents() {
  QFETCH(print::ColourMode, mode);
  const QString folder = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QString("print-samples/") + QTest::currentDataTag());
  QVERIFY(QDir().mkpath(folder));
  platform::PdfPrinter printer(folder);

  print::ResultPrintData data = SampleData(printer.PageSize());
  data.Note.CommentLines = QStringList(30);
  data.Note.CommentLines[0] = "ควรตรวจซ้ำใน 6 เดือน และ ติดตามการใช้ฟลูออไรด์";
  print::PrintResultDocument(printer, data, mode);
  print::PrintAdviceDocument(printer, data.Note, [] { return SampleAdviceLines(); });

  const QString result = printer.FilePath("Orvalin");
  const QString advice = printer.FilePath("Orvalin - advice");
  QCOMPARE(PdfPageCount(result), 2);
  QCOMPARE(PdfPageCount(advice), 1);
  CheckResultPage(RasterisePage(result, 1, 300), QRectF(0, 0, 1, 1), mode,
                  SampleData().Percentages);
}

QTEST_MAIN(PdfPagesTest)
#include "pdf_pages_test.moc"
