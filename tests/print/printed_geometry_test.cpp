/*
 * Prints sample assessments into recording printers and checks the geometry of what was drawn. One
 * test reads the recorded strokes and compares pen widths in pixels at three resolutions. The
 * other reads the recorded draw calls and checks their place on four sheets. Both take the sheet
 * size from one helper and build the sample data for the size the printer was given. Qt runs each
 * test once per row of its _data function, so QFETCH names must match the columns added there.
 */
#include <QPageLayout>
#include <QPageSize>
#include <QtTest>

#include "platform/print_canvas.h"
#include "print/advice_document.h"
#include "print/result_document.h"
#include "recording_device.h"
#include "recording_printer.h"
#include "rendered_pages.h"
#include "sample_data.h"

namespace {

QSize Printable(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation, int dpi) {
  // The empty margins make the paint rectangle the whole sheet: Letter portrait at 600 dpi gives
  // 5100 x 6600 pixels.
  return QPageLayout(QPageSize(paper), orientation, {}).paintRectPixels(dpi).size();
}

}  // namespace

// The pages' geometry on the printer's own paper and resolution.
class PrintedGeometryTest : public QObject {
  Q_OBJECT

 private slots:
  void pensKeepTheirPhysicalWidth_data();
  void pensKeepTheirPhysicalWidth();
  void layoutFillsThePrintableArea_data();
  void layoutFillsThePrintableArea();
};

// The three expected widths are in device pixels, so they grow with the resolution while the
// printed width holds.
void PrintedGeometryTest::pensKeepTheirPhysicalWidth_data() {
  QTest::addColumn<int>("dpi");
  QTest::addColumn<int>("frame");
  QTest::addColumn<int>("chart");
  QTest::addColumn<int>("rule");

  // At least 0.25, 0.21 and 0.21 mm, as on the 600 dpi printers the widths were made for.
  QTest::newRow("300 dpi") << 300 << 3 << 3 << 3;
  // 6 pixels are 6 / 600 * 25.4 = 0.254 mm and 5 are 0.212 mm. Half of 5 is 2.5, which is why the
  // 300 dpi row expects 3.
  QTest::newRow("600 dpi") << 600 << 6 << 5 << 5;
  QTest::newRow("1200 dpi") << 1200 << 12 << 10 << 10;
}

void PrintedGeometryTest::pensKeepTheirPhysicalWidth() {
  QFETCH(int, dpi);
  QFETCH(int, frame);
  QFETCH(int, chart);
  QFETCH(int, rule);
  RecordingDevicePrinter printer(Printable(QPageSize::A4, QPageLayout::Portrait, dpi), dpi);
  const print::PrintData data = SampleData(printer.PageSize());
  print::PrintResultDocument(printer, data, print::ColourMode::BlackAndWhite);

  // The lists keep drawing order and are compared whole, so an extra, missing or reordered stroke
  // fails the test as a wrong width does.
  QList<double> rectangles;
  QList<double> lines;
  QList<double> slices;
  for (const Stroke& stroke : printer.Engine().strokes) {
    (stroke.kind == Stroke::Rectangle ? rectangles
     : stroke.kind == Stroke::Line    ? lines
                                      : slices)
        .append(stroke.penWidth);
  }
  // The legend frame, its five boxes, the table frame; the two column rules; five slices.
  QCOMPARE(rectangles, (QList<double>{double(frame), double(rule), double(rule), double(rule),
                                      double(rule), double(rule), double(frame)}));
  QCOMPARE(lines, (QList<double>{double(rule), double(rule)}));
  // Parentheses make five copies of the chart width; braces would mean a list holding 5 and the
  // width.
  QCOMPARE(slices, QList<double>(5, chart));
}

void PrintedGeometryTest::layoutFillsThePrintableArea_data() {
  QTest::addColumn<QPageSize::PageSizeId>("paper");
  QTest::addColumn<QPageLayout::Orientation>("orientation");
  QTest::newRow("A4") << QPageSize::A4 << QPageLayout::Portrait;
  QTest::newRow("Letter") << QPageSize::Letter << QPageLayout::Portrait;
  QTest::newRow("A4 landscape") << QPageSize::A4 << QPageLayout::Landscape;
  QTest::newRow("Letter landscape") << QPageSize::Letter << QPageLayout::Landscape;
}

void PrintedGeometryTest::layoutFillsThePrintableArea() {
  QFETCH(QPageSize::PageSizeId, paper);
  QFETCH(QPageLayout::Orientation, orientation);
  const QSize printable = Printable(paper, orientation, 600);
  RecordingPrinter printer(printable);
  print::PrintData data = SampleData(printable);
  data.Note.CommentLines = QStringList(81, "ควรตรวจซ้ำใน 6 เดือน");
  print::PrintResultDocument(printer, data, print::ColourMode::Colour);
  data.AdviceLines = SampleAdviceLines();
  print::PrintAdviceDocument(printer, data);

  // A landscape sheet takes the page turned, as large as on the portrait sheet of its paper.
  const QSize page = Printable(paper, QPageLayout::Portrait, 600);
  QCOMPARE(platform::UprightPage(printable), page);
  // The chart stays round whatever the page's proportion.
  const QList<DrawCall> slices = printer.Documents()[0].OfKind(DrawCall::Pie);
  QCOMPARE(slices.size(), 5);
  // One pixel of difference is allowed, as whole-pixel edges can round apart.
  const QRect circle = slices.last().Box();
  QVERIFY2(qAbs(circle.width() - circle.height()) <= 1,
           qPrintable(QString("%1 x %2").arg(circle.width()).arg(circle.height())));

  // Everything lies on the page; a full continuation page reaches near its bottom.
  const QRect area(QPoint(0, 0), page);
  for (const RecordedDocument& document : printer.Documents()) {
    for (const DrawCall& call : document.calls) {
      // A text counts only by its top left corner, as a one-pixel box; other calls must fit whole.
      // Normalizing keeps a box with negative width or height comparable.
      const QRect where = call.kind == DrawCall::Text ? QRect(call.TopLeft(), QSize(1, 1))
                                                      : call.Box().normalized();
      QVERIFY2(area.contains(where), qPrintable(call.text));
    }
  }
  QCOMPARE(printer.Documents()[0].pages, 3);
  // Stays 0 if page 2 has no text, which then fails the last check. On Letter that check needs a
  // text starting below 0.8 * 6600 = 5280.
  int lowest = 0;
  for (const DrawCall& text : printer.Documents()[0].Texts()) {
    if (text.page == 2) lowest = std::max(lowest, text.top);
  }
  QVERIFY(lowest > page.height() * 0.8);
}

QTEST_MAIN(PrintedGeometryTest)
#include "printed_geometry_test.moc"
