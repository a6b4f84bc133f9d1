/*
 * Checks the printed result page call by call. Most tests print sample data through ResultDocument
 * on a recording printer and compare the recorded positions, fonts, pens and brushes with fixed
 * pixel values; the legend percentages are drawn by DrawLegend alone. The default page of 4800 by
 * 6888 pixels gives 0.4 pixels per page unit on both axes, which is how the expected pixels relate
 * to the layout's units. Elements are picked out by kind and drawing order, so a change in the
 * order of drawing affects many tests at once.
 */
#include <QtTest>

#include "print/result_document.h"
#include "print/result_page.h"
#include "recording_printer.h"
#include "sample_data.h"

using platform::Hatch;
using print::ColourMode;

// The data tables pass their columns through Qt's meta-type system, which has to know these types
// for addColumn and QFETCH.
Q_DECLARE_METATYPE(RecordedBrush)
Q_DECLARE_METATYPE(print::ColourMode)

namespace {

// The result page of `data` as the result document draws it.
// The document as printed on a printer whose page is `page` pixels.
RecordedDocument ResultDocument(const print::PrintData& data, ColourMode mode,
                                QSize page = {4800, 6888}) {
  RecordingPrinter printer(page);
  print::PrintResultDocument(printer, data, mode);
  // Returns a copy, so the record outlives the printer. If no document was begun, value(0) gives
  // an empty one and the comparisons fail instead of reading past the list.
  return printer.Documents().value(0);
}

RecordedBrush Solid(int r, int g, int b) {
  return RecordedBrush::SolidOf(QColor(r, g, b));
}

// A failed QCOMPARE returns from this function alone: the test is marked as failed, but its caller
// carries on with the next statement.
void CompareText(const DrawCall& call, QPoint topLeft, const QString& family, int points,
                 bool bold) {
  QCOMPARE(call.TopLeft(), topLeft);
  QCOMPARE(call.fontFamily, family);
  QCOMPARE(call.fontPoints, points);
  QCOMPARE(call.bold, bold);
}

}  // namespace

// Qt Test runs each private slot as a test; a slot with a partner named with _data runs once for
// each row that the partner adds.
class ResultPageTest : public QObject {
  Q_OBJECT

 private slots:
  void documentRunsTheStepsInOrderOnOnePage();
  void texts_data();
  void texts();
  void legendFrame();
  void legendBoxes_data();
  void legendBoxes();
  void legendPercentagesLineUpOnTheLastDigit_data();
  void legendPercentagesLineUpOnTheLastDigit();
  void chartSlices_data();
  void chartSlices();
  void chartLabels_data();
  void chartLabels();
  void factorTableFrame();
  void bothModesShareTheGeometry();
  void narrowPageKeepsTheChartRound();
  void sliverSectors_data();
  void sliverSectors();
  void comparisonAddsToThePageWithoutMovingAnything_data();
  void comparisonAddsToThePageWithoutMovingAnything();
};

// Looks up the position of one landmark call for each step and requires the positions to rise
// strictly, which shows the order without listing every call.
void ResultPageTest::documentRunsTheStepsInOrderOnOnePage() {
  const RecordedDocument page = ResultDocument(SampleData(), ColourMode::BlackAndWhite);
  QCOMPARE(page.name, QString("Orvalin"));
  QVERIFY(page.ended);
  QCOMPARE(page.pages, 1);

  // A null text, which {} gives, matches any call of that kind. A missing call gives -1, which
  // cannot be greater than the step before it, so absence fails the order check too.
  const auto first = [&page](DrawCall::Kind kind, const QString& text) {
    for (qsizetype i = 0; i < page.calls.size(); ++i) {
      if (page.calls[i].kind == kind && (text.isNull() || page.calls[i].text == text)) return i;
    }
    return qsizetype{-1};
  };
  // Searching from the end tells repeated texts apart: the first "50 %" belongs to the legend and
  // the last to the chart's labels, which come after the last slice.
  const auto last = [&page](DrawCall::Kind kind, const QString& text) {
    for (qsizetype i = page.calls.size() - 1; i >= 0; --i) {
      if (page.calls[i].kind == kind && (text.isNull() || page.calls[i].text == text)) return i;
    }
    return qsizetype{-1};
  };
  // Title, legend, settings, chart, chart labels, factor table, identification, page number.
  const qsizetype steps[] = {
      first(DrawCall::Text, "Orvalin"), first(DrawCall::Rectangle, {}),
      first(DrawCall::Text, "50 %"),    first(DrawCall::Text, "ประเทศ/จังหวัด:"),
      first(DrawCall::Pie, {}),         last(DrawCall::Pie, {}),
      last(DrawCall::Text, "50 %"),     first(DrawCall::Text, "ฟันผุที่มี"),
      first(DrawCall::Text, "ชื่อ:"),     last(DrawCall::Text, "ทพ. สมหญิง"),
      first(DrawCall::Text, "หน้า 1/1")};
  // Nothing is drawn before the title, and the last check in this test requires that nothing
  // follows the page number.
  QCOMPARE(steps[0], 0);
  for (std::size_t i = 1; i < std::size(steps); ++i)
    QVERIFY2(steps[i] > steps[i - 1], qPrintable(QString::number(i)));
  QCOMPARE(steps[std::size(steps) - 1], page.calls.size() - 1);
}

// Each text here is looked up with TextCall, which stops at the first match, so a row has to name
// a text whose first appearance is the one meant.
void ResultPageTest::texts_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QPoint>("topLeft");
  QTest::addColumn<QString>("family");
  QTest::addColumn<int>("points");
  QTest::addColumn<bool>("bold");

  const QString angsana = "AngsanaUPC";
  QTest::newRow("title") << "Orvalin" << QPoint(2000, 80) << angsana << 22 << true;

  const char* labels[] = {"ชื่อ:", "นามสกุล:", "รหัสประจำตัว:", "วันที่:", "ชื่อผู้ตรวจ:"};
  const char* values[] = {"สมชาย", "ใจดี", "HN 4711", "12 ม.ค. 2567", "ทพ. สมหญิง"};
  for (int row = 0; row < 5; ++row) {
    // The rows are 160 pixels apart, 400 page units at the scale of 0.4: label and value share the
    // heights 648, 808, 968, 1128 and 1288.
    const int y = 648 + 160 * row;
    QTest::addRow("identification label %d", row)
        << labels[row] << QPoint(512, y) << angsana << 12 << true;
    QTest::addRow("identification value %d", row)
        << values[row] << QPoint(1086, y) << angsana << 12 << false;
  }

  QTest::newRow("country caption")
      << "ประเทศ/จังหวัด:" << QPoint(3762, 648) << angsana << 12 << false;
  // The value starts 1345 page units right of its caption: 1345 x 0.4 = 538 pixels, and 3762 + 538
  // = 4300. The leading space is part of the drawn text and has to match as well.
  QTest::newRow("country: offset 1345")
      << " ค่ามาตรฐาน" << QPoint(4300, 648) << angsana << 12 << false;
  QTest::newRow("group caption") << "กลุ่ม:" << QPoint(3762, 768) << angsana << 12 << false;
  // Here 1339 units are 535.6 pixels, which puts the value at 4297.6, rounded to 4298.
  QTest::newRow("group: offset 1339")
      << " กลุ่มเสี่ยงสูง" << QPoint(4298, 768) << angsana << 12 << false;

  // A sector whose caption takes two lines has two entries, 106 pixels apart: 1744 and 1850 for
  // the first, 2374 and 2480 for the fourth.
  const struct {
    const char* text;
    int y;
  } captions[] = {{"โอกาสเลี่ยง", 1744},  {"การเกิดฟันผุใหม่", 1850}, {"อาหาร", 2048},
                  {"แบคทีเรีย", 2238},    {"ความไวต่อ", 2374},     {"การเกิดโรคฟันผุ", 2480},
                  {"สภาวะแวดล้อม", 2618}};
  for (const auto& caption : captions) {
    QTest::addRow("legend caption at %d", caption.y)
        << caption.text << QPoint(754, caption.y) << angsana << 12 << false;
  }

  // Fourteen lines make up ten factors. The second line of a caption follows 106 or 107 pixels
  // below the first, and the next factor starts 140 pixels below the last line, as in 1879, 1985
  // and 2125.
  const struct {
    const char* text;
    int y;
  } table[] = {{"ฟันผุที่มี", 1459},
               {"โรคที่เกี่ยวข้อง", 1599},
               {"ลักษณะอาหาร", 1739},
               {"ความถี่ในการ", 1879},
               {"บริโภคอาหาร", 1985},
               {"ปริมาณคราบจุลินทรีย์", 2125},
               {"Mutans streptococci", 2265},
               {"ประวัติการได้รับ", 2405},
               {"ฟลูโอไรด์", 2512},
               {"การหลั่งของน้ำลาย", 2652},
               {"ประสิทธิภาพ การปรับ", 2792},
               {"สภาวะกรดด่าง ในน้ำลาย", 2898},
               {"ข้อพิจารณาทาง", 3038},
               {"คลินิกของผู้ตรวจ", 3145}};
  for (const auto& row : table) {
    QTest::addRow("factor caption at %d", row.y)
        << row.text << QPoint(3781, row.y) << angsana << 12 << false;
  }
}

void ResultPageTest::texts() {
  QFETCH(QString, text);
  QFETCH(QPoint, topLeft);
  QFETCH(QString, family);
  QFETCH(int, points);
  QFETCH(bool, bold);
  const RecordedDocument page = ResultDocument(SampleData(), ColourMode::BlackAndWhite);
  CompareText(page.TextCall(text), topLeft, family, points, bold);
}

// Relies on the legend being the first part to draw a rectangle and a line. With neither drawn,
// value(0) gives a default call whose zero coordinates fail the comparison.
void ResultPageTest::legendFrame() {
  const RecordedDocument page = ResultDocument(SampleData(), ColourMode::Colour);
  const DrawCall frame = page.OfKind(DrawCall::Rectangle).value(0);
  QCOMPARE(QRect(QPoint(frame.left, frame.top), QPoint(frame.right, frame.bottom)),
           QRect(QPoint(512, 1728), QPoint(1516, 2820)));
  QCOMPARE(frame.penWidth, 6);
  QCOMPARE(frame.brush, RecordedBrush::SolidOf(Qt::white));

  const DrawCall divider = page.OfKind(DrawCall::Line).value(0);
  QCOMPARE(QLine(divider.left, divider.top, divider.right, divider.bottom),
           QLine(1256, 1728, 1256, 2820));
  QCOMPARE(divider.penWidth, 5);

  // Captions and percentages are drawn on the white brush the boxes leave behind.
  QCOMPARE(page.TextCall("สภาวะแวดล้อม").brush, RecordedBrush::SolidOf(Qt::white));
}

// The box column counts in drawing order after the frame. A box is 130 pixels square; from Diet on
// the tops are 190 pixels apart, which leaves 60 between boxes, while Chance's two-line caption
// puts 260 between the first two tops.
void ResultPageTest::legendBoxes_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<int>("top");
  QTest::addColumn<RecordedBrush>("blackAndWhite");
  QTest::addColumn<RecordedBrush>("colour");

  QTest::newRow("Chance") << 0 << 1800 << RecordedBrush::SolidOf(Qt::white) << Solid(100, 169, 50);
  QTest::newRow("Diet") << 1 << 2060 << RecordedBrush::HatchOf(Hatch::DiagonalCross)
                        << Solid(102, 102, 255);
  QTest::newRow("Bacteria") << 2 << 2250 << RecordedBrush::SolidOf(Qt::black)
                            << Solid(255, 102, 102);
  QTest::newRow("Susceptibility") << 3 << 2440 << RecordedBrush::HatchOf(Hatch::Horizontal)
                                  << Solid(117, 219, 249);
  QTest::newRow("Surroundings") << 4 << 2630 << RecordedBrush::HatchOf(Hatch::Cross)
                                << Solid(255, 255, 0);
}

void ResultPageTest::legendBoxes() {
  QFETCH(int, box);
  QFETCH(int, top);
  QFETCH(RecordedBrush, blackAndWhite);
  QFETCH(RecordedBrush, colour);
  for (const auto& [mode, fill] : {std::pair{ColourMode::BlackAndWhite, blackAndWhite},
                                   std::pair{ColourMode::Colour, colour}}) {
    // The frame is the first rectangle, the boxes follow it.
    const DrawCall call =
        ResultDocument(SampleData(), mode).OfKind(DrawCall::Rectangle).value(box + 1);
    QCOMPARE(QRect(QPoint(call.left, call.top), QPoint(call.right, call.bottom)),
             QRect(QPoint(568, top), QPoint(698, top + 130)));
    // The box outline is a pixel thinner than the frame's 6, so the pen has to be set again
    // between them.
    QCOMPARE(call.penWidth, 5);
    QCOMPARE(call.brush, fill);
  }
}

// A one-digit figure starts 42 pixels further right than a two-digit one, 1350 against 1308, which
// puts its digit under the other's last digit. "100" starts at 1308 like "45" and takes its extra
// room on the right.
void ResultPageTest::legendPercentagesLineUpOnTheLastDigit_data() {
  QTest::addColumn<int>("sector");
  QTest::addColumn<QString>("percent");
  QTest::addColumn<QPoint>("topLeft");

  QTest::newRow("Chance, two digits") << int(model::Chance) << "45" << QPoint(1308, 1780);
  QTest::newRow("Chance, three digits") << int(model::Chance) << "100" << QPoint(1308, 1780);
  QTest::newRow("Diet, one digit") << int(model::Diet) << "7" << QPoint(1350, 2048);
  QTest::newRow("Bacteria, zero") << int(model::Bacteria) << "0" << QPoint(1350, 2238);
  QTest::newRow("Susceptibility") << int(model::Susceptibility) << "12" << QPoint(1308, 2428);
  QTest::newRow("Surroundings") << int(model::Surroundings) << "3" << QPoint(1350, 2618);
}

void ResultPageTest::legendPercentagesLineUpOnTheLastDigit() {
  QFETCH(int, sector);
  QFETCH(QString, percent);
  QFETCH(QPoint, topLeft);
  print::PrintData data = SampleData();
  // The fillers are two-digit numbers that no row uses, so the text looked up can come from the
  // tested sector alone. They need not add up to 100, since no chart is drawn from them.
  data.Percentages = {61, 62, 63, 64, 65};
  data.Percentages[sector] = percent.toDouble();
  RecordingPrinter printer;
  // DrawLegend is called without the document code around it, and the recorder aborts on a drawing
  // call outside a document.
  printer.BeginDoc("legend");
  print::DrawLegend(printer, data, ColourMode::BlackAndWhite);
  const DrawCall call = printer.Documents()[0].TextCall(percent + " %");
  CompareText(call, topLeft, "AngsanaUPC", 12, false);
}

// The slices run anticlockwise from three o'clock: first is the point where a slice starts on the
// circle and second where it ends. After Chance they come in the reverse of the legend's order,
// and each of these starts at the point where the one before it ended.
void ResultPageTest::chartSlices_data() {
  QTest::addColumn<int>("slice");
  QTest::addColumn<QRect>("box");
  QTest::addColumn<QPoint>("first");
  QTest::addColumn<QPoint>("second");
  QTest::addColumn<RecordedBrush>("blackAndWhite");
  QTest::addColumn<RecordedBrush>("colour");

  // The centre is (2776, 1868) and the radius 604 pixels, 1510 page units at 0.4. Chance keeps
  // this box's size but is moved up by 302 x 0.4 = 121 pixels, so its top goes from 1264 to 1143
  // and its radial points from 1868 to 1747.
  const QRect circle(QPoint(2172, 1264), QPoint(3380, 2472));
  // Chance is pulled straight up by a fifth of the radius: 302 page units.
  QTest::newRow("Chance") << 0 << QRect(QPoint(2172, 1143), QPoint(3380, 2351))
                          << QPoint(3380, 1747) << QPoint(2172, 1747)
                          << RecordedBrush::SolidOf(Qt::white) << Solid(100, 169, 50);
  // Chance's 50 per cent ends at 180 degrees and this sector's 10 per cent at 216. There the
  // circle is at 2776 - 604 x 0.809 = 2287 and 1868 + 604 x 0.588 = 2223.
  QTest::newRow("Surroundings") << 1 << circle << QPoint(2172, 1868) << QPoint(2287, 2223)
                                << RecordedBrush::HatchOf(Hatch::Cross) << Solid(255, 255, 0);
  QTest::newRow("Susceptibility") << 2 << circle << QPoint(2287, 2223) << QPoint(2776, 2472)
                                  << RecordedBrush::HatchOf(Hatch::Horizontal)
                                  << Solid(117, 219, 249);
  QTest::newRow("Bacteria") << 3 << circle << QPoint(2776, 2472) << QPoint(3350, 2055)
                            << RecordedBrush::SolidOf(Qt::black) << Solid(255, 102, 102);
  QTest::newRow("Diet") << 4 << circle << QPoint(3350, 2055) << QPoint(3380, 1868)
                        << RecordedBrush::HatchOf(Hatch::DiagonalCross) << Solid(102, 102, 255);
}

void ResultPageTest::chartSlices() {
  QFETCH(int, slice);
  QFETCH(QRect, box);
  QFETCH(QPoint, first);
  QFETCH(QPoint, second);
  QFETCH(RecordedBrush, blackAndWhite);
  QFETCH(RecordedBrush, colour);
  for (const auto& [mode, fill] : {std::pair{ColourMode::BlackAndWhite, blackAndWhite},
                                   std::pair{ColourMode::Colour, colour}}) {
    const QList<DrawCall> pies = ResultDocument(SampleData(), mode).OfKind(DrawCall::Pie);
    // Checked before the index is used, so a missing slice fails the test instead of reading past
    // the list.
    QCOMPARE(pies.size(), 5);
    const DrawCall& pie = pies[slice];
    QCOMPARE(QRect(QPoint(pie.left, pie.top), QPoint(pie.right, pie.bottom)), box);
    QCOMPARE(pie.first, first);
    QCOMPARE(pie.second, second);
    QCOMPARE(pie.penWidth, 5);
    QCOMPARE(pie.brush, fill);
  }
}

void ResultPageTest::chartLabels_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QPoint>("topLeft");

  // Chance at 50 per cent: straight above the label centre (6619, 4563) at 1.2 x 1888 units.
  QTest::newRow("Chance") << "50 %" << QPoint(2648, 919);
  // The other labels stand at 1888 units without the factor 1.2. The middle of this slice is at
  // 198 degrees, so x is (6619 - 1888 x 0.951) x 0.4 = 1929 and y is (4563 + 1888 x 0.309) x 0.4 =
  // 2059.
  QTest::newRow("Surroundings") << "10 %" << QPoint(1929, 2059);
  QTest::newRow("Susceptibility") << "15 %" << QPoint(2305, 2498);
  QTest::newRow("Bacteria") << "20 %" << QPoint(3091, 2436);
  QTest::newRow("Diet") << "5 %" << QPoint(3394, 1943);
}

void ResultPageTest::chartLabels() {
  QFETCH(QString, text);
  QFETCH(QPoint, topLeft);
  const RecordedDocument page = ResultDocument(SampleData(), ColourMode::Colour);
  // The legend prints the same text first; the chart label is the second.
  QList<DrawCall> drawn;
  for (const DrawCall& call : page.Texts()) {
    if (call.text == text) drawn.append(call);
  }
  // Fewer than two would make drawn[1] invalid, and more would leave open which one is the
  // chart's.
  QCOMPARE(drawn.size(), 2);
  CompareText(drawn[1], topLeft, "MS Sans Serif", 14, true);
  // The chart's labels need a brush change of their own, since the legend's texts are drawn on
  // white and the last slice leaves its fill behind.
  QCOMPARE(drawn[1].brush, RecordedBrush::ClearBrush());
}

void ResultPageTest::factorTableFrame() {
  const RecordedDocument page = ResultDocument(SampleData(), ColourMode::BlackAndWhite);
  const QList<DrawCall> rectangles = page.OfKind(DrawCall::Rectangle);
  // The legend's frame, its five boxes and the table's frame, which is drawn last.
  QCOMPARE(rectangles.size(), 7);
  const DrawCall& frame = rectangles.last();
  QCOMPARE(QRect(QPoint(frame.left, frame.top), QPoint(frame.right, frame.bottom)),
           QRect(QPoint(3737, 1415), QPoint(4623, 3287)));
  QCOMPARE(frame.penWidth, 6);
  QCOMPARE(frame.brush, RecordedBrush::ClearBrush());

  // The legend draws the first line and the factor table the last, so last() picks the table's
  // divider.
  const DrawCall divider = page.OfKind(DrawCall::Line).last();
  QCOMPARE(QLine(divider.left, divider.top, divider.right, divider.bottom),
           QLine(4499, 1415, 4499, 3287));
  QCOMPARE(divider.penWidth, 5);

  // Scores at x 4537 on the caption line that carries them; a blank prints as itself.
  const QList<int> scoreRows = {1459, 1599, 1739, 1985, 2125, 2265, 2512, 2652, 2898, 3145};
  QList<DrawCall> scores;
  for (const DrawCall& call : page.Texts()) {
    // The scores are recognised by their left edge alone, 38 pixels right of the divider, so no
    // other text on the page may start at this x.
    if (call.left == 4537) scores.append(call);
  }
  QCOMPARE(scores.size(), 10);
  for (int i = 0; i < 10; ++i) {
    QCOMPARE(scores[i].top, scoreRows[i]);
    // The scores are drawn from top to bottom in the order of ScoreTexts, so one index serves both
    // the row and the text.
    QCOMPARE(scores[i].text, SampleData().ScoreTexts[i]);
    QCOMPARE(scores[i].fontPoints, 12);
    QVERIFY(!scores[i].bold);
  }
}

void ResultPageTest::bothModesShareTheGeometry() {
  const RecordedDocument grey = ResultDocument(SampleData(), ColourMode::BlackAndWhite);
  const RecordedDocument colour = ResultDocument(SampleData(), ColourMode::Colour);
  // The loop below reads both lists with one index, so their lengths have to agree first.
  QCOMPARE(grey.calls.size(), colour.calls.size());
  int fillsDiffering = 0;
  for (qsizetype i = 0; i < grey.calls.size(); ++i) {
    const DrawCall& a = grey.calls[i];
    const DrawCall& b = colour.calls[i];
    QCOMPARE(a.kind, b.kind);
    QCOMPARE(QRect(QPoint(a.left, a.top), QPoint(a.right, a.bottom)),
             QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)));
    QCOMPARE(a.first, b.first);
    QCOMPARE(a.second, b.second);
    QCOMPARE(a.text, b.text);
    QCOMPARE(a.penWidth, b.penWidth);
    // A brush left over from a box or slice would also show here, on the next text or line, and
    // fail the kind check: the drawing code has to set a common brush again before it goes on to
    // those.
    if (!(a.brush == b.brush)) {
      QVERIFY(a.kind == DrawCall::Rectangle || a.kind == DrawCall::Pie);
      ++fillsDiffering;
    }
  }
  // The five legend boxes and the five slices.
  QCOMPARE(fillsDiffering, 10);
}

void ResultPageTest::narrowPageKeepsTheChartRound() {
  // 6000 pixels wide on the same height: ScaleX 0.5, ScaleY 0.4. The circle takes the smaller
  // scale on both axes around its centre at (3469.5, 1868).
  const QList<DrawCall> pies =
      ResultDocument(SampleData(), ColourMode::Colour, {6000, 6888}).OfKind(DrawCall::Pie);
  QCOMPARE(pies.size(), 5);
  // The centre is at 6939 x 0.5 = 3469.5, and 604 pixels either side round to 2866 and 4074. With
  // the wider scale the horizontal radius would be 755, and the chart an ellipse.
  QCOMPARE(QRect(QPoint(pies[1].left, pies[1].top), QPoint(pies[1].right, pies[1].bottom)),
           QRect(QPoint(2866, 1264), QPoint(4074, 2472)));
  // The slices' radial points lie on the same circle.
  for (const QPoint point : {pies[3].first, pies[3].second}) {
    const double radius = std::hypot(point.x() - 3469.5, point.y() - 1868.0);
    // Rounding moves each coordinate by up to half a pixel, so a point can be about 0.7 pixels off
    // the true circle.
    QVERIFY2(qAbs(radius - 604) <= 1, qPrintable(QString::number(radius)));
  }
}

// A slice whose two radial points fall on the same pixel is left out. For such a row, first holds
// the pixel where it would have started, which the check of its neighbour still uses.
void ResultPageTest::sliverSectors_data() {
  QTest::addColumn<double>("chance");
  QTest::addColumn<bool>("drawn");
  QTest::addColumn<QPoint>("first");

  // Surroundings 0.02 per cent: 0.76 pixels of arc. After Chance 10 its two radial points are
  // a pixel apart in the right order; after Chance 10.05 they fall on the same pixel.
  QTest::newRow("points a pixel apart") << 10.0 << true << QPoint(3264, 1513);
  // From 10.05 to 10.07 per cent the angle goes from 36.18 to 36.25 degrees, and both ends round
  // to (3263, 1511). From 10 to 10.02 the end rounds to a pixel above the start.
  QTest::newRow("points on one pixel") << 10.05 << false << QPoint(3263, 1511);
}

void ResultPageTest::sliverSectors() {
  QFETCH(double, chance);
  QFETCH(bool, drawn);
  QFETCH(QPoint, first);
  print::PrintData data = SampleData();
  // Diet takes up what is left so that the sum stays 100: with Chance at 10 it is 49.98.
  data.Percentages = {chance, 100 - chance - 40.02, 20, 20, 0.02};
  const QList<DrawCall> pies = ResultDocument(data, ColourMode::Colour).OfKind(DrawCall::Pie);

  const auto yellow = RecordedBrush::SolidOf(QColor(255, 255, 0));
  // The slice is found by its fill because positions in the list shift when one is left out. This
  // needs colour mode, where each sector has a solid colour of its own.
  const auto surroundings = std::find_if(pies.cbegin(), pies.cend(),
                                         [&](const DrawCall& pie) { return pie.brush == yellow; });
  QCOMPARE(surroundings != pies.cend(), drawn);
  QCOMPARE(pies.size(), drawn ? 5 : 4);
  if (drawn) {
    QCOMPARE(surroundings->first, first);
    // Different end points are what justify drawing the slice at all.
    QVERIFY(surroundings->second != first);
  }
  // The neighbours are unaffected: Susceptibility starts where the sliver would have ended.
  const auto blue = RecordedBrush::SolidOf(QColor(117, 219, 249));
  const auto susceptibility = std::find_if(pies.cbegin(), pies.cend(),
                                           [&](const DrawCall& pie) { return pie.brush == blue; });
  QVERIFY(susceptibility != pies.cend());
  // Two pixels leave room for the sliver's own width and for rounding; in the first row the start
  // moves from (3264, 1513) to (3264, 1512), a distance of 1.
  QVERIFY((susceptibility->first - first).manhattanLength() <= 2);
}

// The test class is defined in this source file, so the output of moc is included here to supply
// its meta-object.
QTEST_MAIN(ResultPageTest)
#include "result_page_test.moc"

namespace {

// Compares everything recorded except busyCursor, which says nothing about what the page shows.
bool SameCall(const DrawCall& a, const DrawCall& b) {
  return a.kind == b.kind && a.Box() == b.Box() && a.first == b.first && a.second == b.second &&
         a.text == b.text && a.fontFamily == b.fontFamily && a.fontPoints == b.fontPoints &&
         a.bold == b.bold && a.penWidth == b.penWidth && a.brush == b.brush && a.page == b.page;
}

}  // namespace

void ResultPageTest::comparisonAddsToThePageWithoutMovingAnything_data() {
  QTest::addColumn<ColourMode>("mode");
  QTest::newRow("black and white") << ColourMode::BlackAndWhite;
  QTest::newRow("colour") << ColourMode::Colour;
}

// The comparison is a block of its own: every other call is drawn exactly as without it, and
// the block keeps to the band between the legend and the comments, left of the factor table.
void ResultPageTest::comparisonAddsToThePageWithoutMovingAnything() {
  QFETCH(ColourMode, mode);
  print::PrintData data = SampleData();
  // The comment lines put calls on the page below the comparison, so the test can also see whether
  // anything there has moved.
  data.Note.CommentLines = {"บรรทัดแรก", "บรรทัดที่สอง"};
  const RecordedDocument plain = ResultDocument(data, mode);
  // Earlier: Chance 42, Diet 8, Bacteria 20.4, Susceptibility 14.6 and Surroundings 15.
  data.Earlier = print::EarlierVisit{"3 ก.ค. 2566", {42, 8, 20.4, 14.6, 15}};
  // The sample's figures are 50, 5, 20, 15 and 10, so the changes expected below are +8, -3, 0, 0
  // and -5. The earlier 20.4 prints as 20 and 14.6 as 15, and neither counts as a change.
  const RecordedDocument compared = ResultDocument(data, mode);

  // The calls that both pages share at the start are skipped; the first difference is where the
  // comparison begins.
  qsizetype start = 0;
  while (start < plain.calls.size() && SameCall(plain.calls[start], compared.calls[start])) ++start;
  // The length difference is the size of the block. Every later call of the plain page has to
  // reappear exactly this many places further on, which also shows that the added calls stand
  // together in one run.
  const qsizetype added = compared.calls.size() - plain.calls.size();
  QVERIFY(added > 0);
  for (qsizetype i = start; i < plain.calls.size(); ++i)
    QVERIFY2(SameCall(plain.calls[i], compared.calls[i + added]), qPrintable(QString::number(i)));

  const QList<DrawCall> block = compared.calls.mid(start, added);
  QStringList texts;
  int boxes = 0;
  const print::PageScale& s = data.Scale;
  for (const DrawCall& call : block) {
    if (call.kind == DrawCall::Text) texts << call.text;
    if (call.kind == DrawCall::Rectangle) ++boxes;
    // A text is recorded with its top-left corner alone, so its bottom equals its top. The limits
    // below therefore take off an allowance for a text's height and width, 290 and 1000 page
    // units, where a box's own bottom can be used.
    QVERIFY(call.top > s.Sy(7050));  // the legend's frame ends there
    // Above the comments' heading: a box, and a line of 14-point text with its digits' ink.
    QVERIFY(call.kind == DrawCall::Text ? call.top <= s.Sy(8245) - s.Sy(290)
                                        : call.bottom < s.Sy(8245));
    QVERIFY(call.left >= s.Sx(1280));
    // At 0.4 pixels per unit the table's frame is at 3737, and the allowance of 400 pixels lets
    // nothing in the block start at 3337 or beyond.
    QVERIFY(call.left < s.Sx(9453 - 110) - s.Sx(1000));  // the factor table's frame
  }
  QCOMPARE(boxes, 5);
  // Each sector's name stands above its box, on the lines of the legend's caption, so that no
  // earlier figure reads as today's.
  QCOMPARE(texts,
           (QStringList{"เปรียบเทียบกับการตรวจครั้งก่อน วันที่ 3 ก.ค. 2566: ครั้งก่อน (เปลี่ยนแปลง)", "โอกาสเลี่ยง",
                        "การเกิดฟันผุใหม่", "42% (+8)", "อาหาร", "8% (\u22123)", "แบคทีเรีย", "20% (0)",
                        "ความไวต่อ", "การเกิดโรคฟันผุ", "15% (0)", "สภาวะแวดล้อม", "15% (\u22125)"}));
  // A name stands at the left edge of the box drawn after it, a figure right of the box before
  // it, and the columns follow each other from left to right.
  QList<const DrawCall*> names;
  const DrawCall* box = nullptr;
  // The heading is skipped because it belongs to no column. The pointers kept in names and box
  // refer to the temporary list that mid returns, which lives until the loop ends, so they must
  // not be followed after it.
  for (const DrawCall& call : block.mid(1)) {
    if (call.kind == DrawCall::Rectangle) {
      // The names collected since the last box belong to this one. Chance has two, one for each
      // line of its caption, and both have to start at the box's left edge.
      for (const DrawCall* name : names) QCOMPARE(name->left, call.left);
      QVERIFY(!names.isEmpty());
      if (box) QVERIFY(call.left > box->right);
      // Starting again with an empty list makes the next box depend on names of its own.
      names.clear();
      box = &call;
    } else if (call.kind == DrawCall::Text && call.text.contains(u'%')) {
      // The percent sign tells a figure from a name. A figure drawn before any box fails here, as
      // box is still null.
      QVERIFY2(box && call.left > box->right, qPrintable(call.text));
    } else if (call.kind == DrawCall::Text) {
      names.append(&call);
    }
  }
  // A name left over would be a caption with no box drawn after it.
  QVERIFY(names.isEmpty());
}
