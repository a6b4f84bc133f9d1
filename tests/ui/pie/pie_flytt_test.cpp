/*
 * Checks a pie chart widget by painting it into an image and reading single pixels back, and
 * checks the text and angle helpers that it rests on. Most tests build a fresh chart with
 * MakeChart, paint it with Render and compare colours at points given as an angle and a distance
 * from the centre. Label tests instead compare two renderings that differ just in their labels, so
 * that the remaining pixels are the label ink. Mouse tests show the chart, send it events and
 * count its signals. Charts take their depth and palette one by one, and writing Colour3 replaces
 * the depth with the screen's, so a test that needs a given depth must set it after that write.
 */
#include "ui/pie/pie_flytt.h"

#include <QImage>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>
#include <numbers>

#include "platform/colour.h"
#include "platform/fonts.h"
#include "tests/pie_pictures.h"
#include "ui/pie/result_display.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Differs from the wedge colours used here, so a pixel of this colour counts as unpainted.
const QColor kBackground(128, 0, 128);
constexpr int kSide = 200;  // centre (100, 100), pie inset 20, pulled out by 10
// What a chart paints in its first, third and fourth places from 16 bits per pixel.
const QColor kRichFirst(100, 169, 50);
const QColor kRichThird(117, 219, 249);
const QColor kRichFourth(255, 102, 102);

// The image starts out filled with the background and the widget is drawn over it with no render
// flags. RGB32 has no transparency, so pixels can be compared exactly.
QImage Render(TPieFlytt& chart) {
  QImage image(chart.size(), QImage::Format_RGB32);
  image.fill(kBackground);
  // No window background: whatever is not a wedge or a label must stay the parent's.
  chart.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

// A chart of kSide x kSide that paints for `bitsPerPixel` with a result's depth palette and
// carries the main window's label font.
std::unique_ptr<TPieFlytt> MakeChart(const QStringList& lines, int bitsPerPixel = 32) {
  // Colour3 is left alone here on purpose of the depth: writing it would replace `bitsPerPixel`
  // with the screen's depth.
  auto chart = std::make_unique<TPieFlytt>();
  chart->resize(kSide, kSide);
  chart->setFont(platform::PixelFont(platform::Face::ChartLabels, 19));
  chart->SetBitsPerPixel(bitsPerPixel);
  chart->SetDepthPalette(pie::ResultDepthPalette());
  chart->SetData(lines);
  return chart;
}

// Pixels that differ between two renderings.
QList<QPoint> Differences(const QImage& a, const QImage& b) {
  // The loop runs over the size of `a`, so `b` must be at least as large; the charts compared here
  // are both kSide square.
  QList<QPoint> points;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) points.append({x, y});
    }
  }
  return points;
}

// The same lines without their labels.
QStringList Unlabelled(QStringList lines) {
  // Keeps what stands before the first blank, so "20 A1" becomes "20". A line that starts with a
  // blank would become empty and lose its number. The list is a copy, so the caller's lines stay
  // as they are.
  for (QString& line : lines) line = line.section(u' ', 0, 0);
  return lines;
}

// The low byte is red: 0x0000FF is pure red and 0x00FFFF is yellow. Reading these values as RGB
// would swap red and blue.
QColor Bgr(std::uint32_t colour) {
  return platform::FromBgr(colour);
}

}  // namespace

// Qt Test runs the private slots one after another, and a slot with a partner ending in _data once
// for each row of it. There are no fields, so no chart or setting passes from one slot to the
// next.
class PieFlyttTest : public QObject {
  Q_OBJECT

 private slots:
  void TrimSpacesRemovesOnlyBlanks_data();
  void TrimSpacesRemovesOnlyBlanks();
  void ParseNumberIsStrictCLocale_data();
  void ParseNumberIsStrictCLocale();
  void SetDataKeepsNumberedLinesInOrder_data();
  void SetDataKeepsNumberedLinesInOrder();
  void SetDataFillsAndRefillsTheListBox();
  void ColourPropertiesStartPastelAndStoreWrites();
  void OnlyColour3SamplesTheColourDepth();

  void WedgesRunCounterClockwiseInPositionColours();
  void SingleItemIsAWholeEllipsePulledOutByFirstValue_data();
  void SingleItemIsAWholeEllipsePulledOutByFirstValue();
  void ZeroItemIsNotDrawnAndLaterItemsKeepTheirColours();
  void NoWedgeIsDrawnAsALine_data();
  void NoWedgeIsDrawnAsALine();
  void ColourDepthChoosesThePalette_data();
  void ColourDepthChoosesThePalette();
  void DepthPaletteOverridesOnlyWhatItNames_data();
  void DepthPaletteOverridesOnlyWhatItNames();
  void PaintingChangesNoState();
  void ChartsAtDifferentDepthsKeepTheirOwnPalettes();
  void NothingIsDrawnWithoutAPositiveTotal_data();
  void NothingIsDrawnWithoutAPositiveTotal();
  void LabelsOnlyOnWedgesWiderThanThirteenHundredths_data();
  void LabelsOnlyOnWedgesWiderThanThirteenHundredths();
  void LabelsSitInsideTheirRing_data();
  void LabelsSitInsideTheirRing();
  void SingleItemsLabelSitsLeftOfTheCentre();

  void AngleOfCoversEveryDirection_data();
  void AngleOfCoversEveryDirection();
  void DoubleClickFindsTheWedgeUnderThePointer_data();
  void DoubleClickFindsTheWedgeUnderThePointer();
  void DoubleClickWithoutReceiverOnlyClicks();
  void PressIsRemembered();
};

// Just the blank itself is trimmed. A tab or line break stops the trimming, as in the last row,
// where the outer blanks go but the tab and line break next to the 5 stay.
void PieFlyttTest::TrimSpacesRemovesOnlyBlanks_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("trimmed");

  QTest::newRow("empty") << ""
                         << "";
  QTest::newRow("blanks only") << "    "
                               << "";
  QTest::newRow("both ends, inner kept") << "  12   two  words  "
                                         << "12   two  words";
  QTest::newRow("tabs stay") << "\t5 x\t"
                             << "\t5 x\t";
  QTest::newRow("blanks outside tabs") << " \t5\n "
                                       << "\t5\n";
}

void PieFlyttTest::TrimSpacesRemovesOnlyBlanks() {
  QFETCH(QString, text);
  QFETCH(QString, trimmed);
  QCOMPARE(pie::TrimSpaces(text), trimmed);
}

// Accepted are an optional sign, ASCII digits with at most one point, and an optional exponent
// that must have digits of its own. One digit on either side of the point is enough, so "5." and
// ".5" pass. Blanks are refused, so callers have to trim first. For refused texts the value column
// is a filler and is not compared.
void PieFlyttTest::ParseNumberIsStrictCLocale_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("isNumber");
  QTest::addColumn<double>("value");

  QTest::newRow("integer") << "20" << true << 20.0;
  QTest::newRow("zero") << "0" << true << 0.0;
  QTest::newRow("leading zeros") << "007" << true << 7.0;
  QTest::newRow("plus sign") << "+3" << true << 3.0;
  QTest::newRow("negative fraction") << "-2.5" << true << -2.5;
  QTest::newRow("two decimals") << "45.68" << true << 45.68;
  QTest::newRow("no integer part") << ".5" << true << 0.5;
  QTest::newRow("no fraction digits") << "5." << true << 5.0;
  QTest::newRow("exponent") << "1e3" << true << 1000.0;
  QTest::newRow("negative exponent") << "1E-2" << true << 0.01;
  QTest::newRow("signed everything") << "-1.5e+2" << true << -150.0;

  QTest::newRow("empty") << "" << false << 0.0;
  QTest::newRow("sign only") << "-" << false << 0.0;
  QTest::newRow("point only") << "." << false << 0.0;
  QTest::newRow("exponent only") << "e5" << false << 0.0;
  QTest::newRow("exponent without digits") << "1e" << false << 0.0;
  QTest::newRow("exponent sign without digits") << "1e+" << false << 0.0;
  QTest::newRow("inf") << "inf" << false << 0.0;
  QTest::newRow("-infinity") << "-infinity" << false << 0.0;
  QTest::newRow("nan") << "nan" << false << 0.0;
  QTest::newRow("hexadecimal") << "0x1A" << false << 0.0;
  QTest::newRow("hexadecimal float") << "0x1p3" << false << 0.0;
  QTest::newRow("locale comma") << "1,5" << false << 0.0;
  QTest::newRow("two points") << "1.5.2" << false << 0.0;
  QTest::newRow("trailing letters") << "12abc" << false << 0.0;
  QTest::newRow("leading blank") << " 1" << false << 0.0;
  QTest::newRow("trailing blank") << "1 " << false << 0.0;
  QTest::newRow("double sign") << "--1" << false << 0.0;
  QTest::newRow("Thai digits") << "๑๒" << false << 0.0;
  QTest::newRow("full-width digit") << "１" << false << 0.0;
  // Well formed, but it would overflow to infinity, which is refused just like the word "inf".
  QTest::newRow("beyond double range") << "1e999" << false << 0.0;
}

void PieFlyttTest::ParseNumberIsStrictCLocale() {
  QFETCH(QString, text);
  QFETCH(bool, isNumber);
  QFETCH(double, value);

  const std::optional<double> parsed = pie::ParseNumber(text);
  QCOMPARE(parsed.has_value(), isNumber);
  // A failed QCOMPARE leaves the function, so when this line is reached with isNumber set, the
  // optional holds a value and may be dereferenced.
  if (isNumber) QCOMPARE(*parsed, value);
}

void PieFlyttTest::SetDataKeepsNumberedLinesInOrder_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<double>("total");
  QTest::addColumn<QStringList>("stored");
  QTest::addColumn<QStringList>("labels");

  QTest::newRow("no lines") << QStringList{} << 0.0 << QStringList{} << QStringList{};
  QTest::newRow("no numbers") << QStringList{"abc def", "x", "", "   "} << 0.0 << QStringList{}
                              << QStringList{};
  // The line with 0.00 adds nothing to the sum, 45.68 + 20 = 65.68, but is kept, so the lines
  // after a zero do not move up a place.
  QTest::newRow("main window lines")
      << QStringList{"45.68 46%", "20.00 20%", "0.00 0%"} << 65.68
      << QStringList{"45.68 46%", "20.00 20%", "0.00 0%"} << QStringList{"46%", "20%", "0%"};
  QTest::newRow("sample words") << QStringList{"4 Smallest", "6 Smaller"} << 10.0
                                << QStringList{"4 Smallest", "6 Smaller"}
                                << QStringList{"Smallest", "Smaller"};
  // Outer blanks are cut from the stored text while the inner ones stay. The label is what follows
  // the number, trimmed again at its start, with the two blanks between its words kept.
  QTest::newRow("blanks around and inside")
      << QStringList{"  12   two  words  "} << 12.0 << QStringList{"12   two  words"}
      << QStringList{"two  words"};
  QTest::newRow("number without label")
      << QStringList{"20"} << 20.0 << QStringList{"20"} << QStringList{""};
  // The first word decides: "x" and "1,5" are no numbers, and "\t7" fails because the tab is not
  // trimmed. Left are the two equal lines, 5 + 5 = 10.
  QTest::newRow("bad lines dropped, duplicates kept")
      << QStringList{"x 1", "5 a", "1,5 b", "5 a", "\t7 tab"} << 10.0 << QStringList{"5 a", "5 a"}
      << QStringList{"a", "a"};
  QTest::newRow("negative values count")
      << QStringList{"-5 neg", "10 pos"} << 5.0 << QStringList{"-5 neg", "10 pos"}
      << QStringList{"neg", "pos"};
}

void PieFlyttTest::SetDataKeepsNumberedLinesInOrder() {
  QFETCH(QStringList, lines);
  QFETCH(double, total);
  QFETCH(QStringList, stored);
  QFETCH(QStringList, labels);

  TPieFlytt chart;
  QListWidget listBox;
  // The list box is handed over before the data, and its items are then read back as the record of
  // which lines SetData kept.
  chart.SetListBox(&listBox);
  chart.SetData(lines);

  QCOMPARE(chart.Total(), total);
  QStringList shownTexts;
  QStringList shownLabels;
  for (int i = 0; i < listBox.count(); ++i) {
    shownTexts.append(listBox.item(i)->text());
    shownLabels.append(pie::ChartLabel(listBox.item(i)->text()));
  }
  QCOMPARE(shownTexts, stored);
  QCOMPARE(shownLabels, labels);
}

void PieFlyttTest::SetDataFillsAndRefillsTheListBox() {
  QObject first;
  QObject third;
  TPieFlytt chart;
  QListWidget listBox;
  listBox.addItem("left over");
  chart.SetListBox(&listBox);

  // Objects are matched to lines by their place in the list passed in, before bad lines are
  // dropped. "no b" goes together with its null, so "3 c" still gets `third`; matching after the
  // drop would give it the null.
  chart.SetData({"1 a", "no b", "3 c"}, {&first, nullptr, &third});
  QCOMPARE(listBox.count(), 2);
  QCOMPARE(listBox.item(0)->data(Qt::UserRole).value<QObject*>(), &first);
  QCOMPARE(listBox.item(1)->text(), QString("3 c"));
  QCOMPARE(listBox.item(1)->data(Qt::UserRole).value<QObject*>(), &third);

  // New data replaces the old completely, even when no line of it is a number: the box ends up
  // empty and the total goes back to 0.
  chart.SetData({"x"});
  QCOMPARE(listBox.count(), 0);
  QCOMPARE(chart.Total(), 0.0);
}

void PieFlyttTest::ColourPropertiesStartPastelAndStoreWrites() {
  TPieFlytt chart;
  QCOMPARE(chart.size(), QSize(65, 65));
  // Written with blue in the high byte, so the first value, 0xE0E0FF, is a light red of (255, 224,
  // 224).
  const std::array<std::uint32_t, 6> defaults{0xE0E0FF, 0xE0FFFF, 0xE0FFE0,
                                              0xFFFFE0, 0xFFE0E0, 0xFFE0FF};
  for (int i = 0; i < 6; ++i) {
    const QByteArray name = "Colour" + QByteArray::number(i + 1);
    QCOMPARE(chart.property(name).toUInt(), defaults[i]);
    // Each property gets another multiple, from 0x010203 up to 0x060C12, so two properties sharing
    // one store would not go unnoticed: the default read before each write would already be
    // overwritten.
    QVERIFY(chart.setProperty(name, 0x010203u * (i + 1)));
    QCOMPARE(chart.property(name).toUInt(), 0x010203u * (i + 1));
  }
}

void PieFlyttTest::OnlyColour3SamplesTheColourDepth() {
  TPieFlytt chart;
  // A new chart has depth 0, meaning that nothing has been sampled or set yet.
  QCOMPARE(chart.BitsPerPixel(), 0);
  const int screenDepth = chart.screen()->depth();
  // A depth the screen does not have, so that a sample shows.
  chart.SetBitsPerPixel(screenDepth + 1);
  for (const char* other : {"Colour1", "Colour2", "Colour4", "Colour5", "Colour6"}) {
    chart.setProperty(other, 0x654321u);
  }
  QCOMPARE(chart.BitsPerPixel(), screenDepth + 1);
  // This write alone brings back the screen's own depth; the five writes above left the made-up
  // one in place.
  chart.SetColour3(0x123456);
  QCOMPARE(chart.BitsPerPixel(), screenDepth);
}

void PieFlyttTest::WedgesRunCounterClockwiseInPositionColours() {
  // 25 from 3 to 12 o'clock (pulled out towards 45 degrees), 25 on to 9 o'clock, 50 below.
  auto chart = MakeChart({"25", "25", "50"});
  const QImage image = Render(*chart);
  const QPoint centre(100, 100);

  // The samples sit 40 from the centre, half of the radius of 80, well away from rims and borders.
  // With a total of 100, an item of 25 sweeps 90 degrees, so 45 and 135 are the middles of the
  // first two wedges. The second shows its own Colour2 because the result palette leaves that
  // place alone.
  QCOMPARE(image.pixelColor(Polar(centre, 45, 40)), kRichFirst);
  QCOMPARE(image.pixelColor(Polar(centre, 135, 40)), Bgr(chart->Colour2()));
  QCOMPARE(image.pixelColor(Polar(centre, 200, 40)), kRichThird);
  QCOMPARE(image.pixelColor(Polar(centre, 340, 40)), kRichThird);
  // The first wedge moved by (7, -7): beyond the unmoved rim at 45 degrees it still shows,
  // and just above the 3 o'clock ray it has left a gap.
  QCOMPARE(image.pixelColor(Polar(centre, 45, 84)), kRichFirst);
  // The first wedge's tip has moved from (100, 100) to (107, 93), so its lower edge runs along y
  // 93. The point at y 96 lies below that edge but above the third wedge, which starts at y 100.
  QCOMPARE(image.pixelColor(150, 96), kBackground);
  QCOMPARE(image.pixelColor(2, 2), kBackground);
}

// A lone item fills the whole pie whatever its value, but the raw value still sets the direction
// of the pull: half the angle it would sweep as a percentage. For 25 that is 90 / 2 = 45 degrees,
// so the 10 pixels become 7 to the right and 7 up; for 150 it is 270 degrees, straight down.
void PieFlyttTest::SingleItemIsAWholeEllipsePulledOutByFirstValue_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QRect>("painted");

  // The pie covers (20, 20) .. (179, 179); the value read as a percentage gives the direction.
  QTest::newRow("100: to the left") << "100" << QRect(QPoint(10, 20), QPoint(169, 179));
  QTest::newRow("50: upwards") << "50" << QRect(QPoint(20, 10), QPoint(179, 169));
  QTest::newRow("25: up and right") << "25" << QRect(QPoint(27, 13), QPoint(186, 172));
  QTest::newRow("150: downwards") << "150" << QRect(QPoint(20, 30), QPoint(179, 189));
}

void PieFlyttTest::SingleItemIsAWholeEllipsePulledOutByFirstValue() {
  QFETCH(QString, line);
  QFETCH(QRect, painted);

  auto chart = MakeChart({line});
  const QImage image = Render(*chart);
  QCOMPARE(PaintedArea(image, kBackground), painted);
  // No radius is drawn: the whole row through the centre is filled.
  const QPoint centre = painted.center();
  // Two pixels are left out at either end, where the row meets the outline of the ellipse.
  for (int x = painted.left() + 2; x < painted.right() - 1; ++x) {
    QCOMPARE(image.pixelColor(x, centre.y()), kRichFirst);
  }
}

void PieFlyttTest::ZeroItemIsNotDrawnAndLaterItemsKeepTheirColours() {
  auto chart = MakeChart({"50", "0", "25", "25"});
  const QImage image = Render(*chart);
  const QPoint centre(100, 100);

  // 50 of 100 sweeps from 0 to 180 degrees, and the two items of 25 follow up to 270 and 360, so
  // the samples are the middles of the three visible wedges. The item after the zero takes the
  // third colour, not the second: colours go by place in the list, not by the number of wedges
  // drawn.
  QCOMPARE(image.pixelColor(Polar(centre, 90, 40)), kRichFirst);
  QCOMPARE(image.pixelColor(Polar(centre, 225, 40)), kRichThird);
  QCOMPARE(image.pixelColor(Polar(centre, 315, 40)), kRichFourth);
  // The whole image is searched, since a stray sliver of the second colour could turn up at any
  // angle.
  const QColor second = Bgr(chart->Colour2());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) QVERIFY(image.pixelColor(x, y) != second);
  }
}

// Each area is a small window where a thin wedge's outline would show. The first lies between the
// moved disc and the pie's rim at x 179, the second beyond that rim. The third row is the
// counter-check: its window lies over a wedge that must be drawn, which proves that the count can
// find ink at all.
void PieFlyttTest::NoWedgeIsDrawnAsALine_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<QRect>("area");
  QTest::addColumn<bool>("painted");
  // The pie covers (20, 20) .. (179, 179); the first wedge moves out by 10.
  // Near 100 the first wedge's disc moves left and ends at x 169: the four wedges of 0% right of
  // it would show only as their outlines.
  QTest::newRow("first 100%") << QStringList{"99.8555 100%", "0.04 0%", "0.04 0%", "0.03 0%",
                                             "0.0345 0%"}
                              << QRect(172, 98, 6, 5) << false;
  // A first wedge of 0.16% pulled out to the right would be a line up to x 189.
  QTest::newRow("first 0.16%") << QStringList{"0.16 0%", "30 30%", "30 30%", "20 20%", "19.84 20%"}
                               << QRect(182, 97, 7, 6) << false;
  // An ordinary first wedge stands out above the pie, up to y 10.
  QTest::newRow("first 50%") << QStringList{"50 50%", "5 5%", "20 20%", "15 15%", "10 10%"}
                             << QRect(97, 11, 7, 7) << true;
}

// A wedge too thin to show its colour is left out rather than drawn as its outline, which
// would run out of the pulled-out wedge's disc or past the pie.
void PieFlyttTest::NoWedgeIsDrawnAsALine() {
  QFETCH(QStringList, lines);
  QFETCH(QRect, area);
  QFETCH(bool, painted);
  auto chart = MakeChart(lines);
  const QImage image = Render(*chart);
  int inked = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x)
      inked += image.pixelColor(x, y) != kBackground;
  }
  // Just the presence of ink matters; the count is there for the failure message.
  QVERIFY2((inked > 0) == painted, qPrintable(QString("%1 painted pixels").arg(inked)));
}

void PieFlyttTest::ColourDepthChoosesThePalette_data() {
  QTest::addColumn<int>("bitsPerPixel");
  QTest::addColumn<QList<QColor>>("colours");

  const QColor yellow(255, 255, 0);  // Colour2 as set, at every depth
  QTest::newRow("32 bits")
      << 32
      << QList<QColor>{{100, 169, 50}, yellow, {117, 219, 249}, {255, 102, 102}, {102, 102, 255}};
  QTest::newRow("16 bits")
      << 16
      << QList<QColor>{{100, 169, 50}, yellow, {117, 219, 249}, {255, 102, 102}, {102, 102, 255}};
  // The change comes between 15 and 16 bits: from 16 upwards the softer colours are painted, below
  // that the pure ones.
  QTest::newRow("15 bits") << 15
                           << QList<QColor>{
                                  {0, 128, 0}, yellow, {0, 128, 255}, {255, 0, 0}, {0, 0, 255}};
  QTest::newRow("8 bits") << 8
                          << QList<QColor>{
                                 {0, 128, 0}, yellow, {0, 128, 255}, {255, 0, 0}, {0, 0, 255}};
}

void PieFlyttTest::ColourDepthChoosesThePalette() {
  QFETCH(int, bitsPerPixel);
  QFETCH(QList<QColor>, colours);

  auto chart = MakeChart({"20", "20", "20", "20", "20"}, bitsPerPixel);
  // Whatever the properties hold, the depth decides four of the painted colours.
  chart->SetColour1(0x111111);
  // Yellow, as the low byte is red. Colour3 is not written along with the others, because that
  // would sample the screen and undo the depth under test.
  chart->SetColour2(0x00FFFF);
  chart->SetColour4(0x444444);
  chart->SetColour5(0x555555);
  const QImage image = Render(*chart);
  // Five equal items sweep 72 degrees each, so wedge k has its middle at 36 + 72 k: 36, 108, 180,
  // 252 and 324.
  for (int k = 0; k < 5; ++k) {
    QCOMPARE(image.pixelColor(Polar({100, 100}, 36 + 72 * k, 40)), colours[k]);
  }
}

void PieFlyttTest::DepthPaletteOverridesOnlyWhatItNames_data() {
  QTest::addColumn<bool>("withPalette");
  QTest::addColumn<int>("bitsPerPixel");
  QTest::addColumn<QList<QColor>>("colours");

  // Greys have three equal bytes, so these expectations do not depend on the byte order. The five
  // values differ, so a wedge painted with its neighbour's colour would show.
  const QList<QColor> properties{Bgr(0x111111), Bgr(0x222222), Bgr(0x333333), Bgr(0x444444),
                                 Bgr(0x555555)};
  QList<QColor> secondRed = properties;
  secondRed[1] = QColor(255, 0, 0);
  QTest::newRow("no palette") << false << 8 << properties;
  QTest::newRow("palette at a depth it names") << true << 8 << secondRed;
  QTest::newRow("palette at a depth it leaves") << true << 32 << properties;
}

void PieFlyttTest::DepthPaletteOverridesOnlyWhatItNames() {
  QFETCH(bool, withPalette);
  QFETCH(int, bitsPerPixel);
  QFETCH(QList<QColor>, colours);

  auto chart = MakeChart({"20", "20", "20", "20", "20"});
  for (int i = 0; i < 5; ++i) {
    chart->setProperty("Colour" + QByteArray::number(i + 1), 0x111111u * (i + 1));
  }
  // Writing Colour3 sampled the screen; the depth under test comes after it.
  chart->SetBitsPerPixel(bitsPerPixel);
  // Red in the second place below 16 bits per pixel, nothing else.
  const auto palette = [](std::size_t position, int bits) -> std::optional<std::uint32_t> {
    // Positions count from 0, so 1 is the second wedge. An empty result means that the chart keeps
    // the property's colour for that place.
    if (position == 1 && bits < 16) return 0x0000FF;
    return std::nullopt;
  };
  // MakeChart has already installed the result palette, so the row without a palette must take it
  // off again with a null one. Naming the type lets both branches of the choice share it.
  chart->SetDepthPalette(withPalette ? TPieFlytt::DepthPalette(palette) : nullptr);
  const QImage image = Render(*chart);
  for (int k = 0; k < 5; ++k) {
    QCOMPARE(image.pixelColor(Polar({100, 100}, 36 + 72 * k, 40)), colours[k]);
  }
}

void PieFlyttTest::PaintingChangesNoState() {
  auto chart = MakeChart({"4 Smallest", "6 Smaller", "9 Small", "11 Large", "14 Larger", "17"});
  const std::array<std::uint32_t, 6> set{0x111111, 0x222222, 0x333333,
                                         0x444444, 0x555555, 0x666666};
  for (int i = 0; i < 6; ++i) {
    chart->setProperty("Colour" + QByteArray::number(i + 1), set[i]);
  }
  // Read after the loop, because the write to Colour3 in it has changed the depth that MakeChart
  // set.
  const int bitsPerPixel = chart->BitsPerPixel();
  const QImage first = Render(*chart);

  for (int i = 0; i < 6; ++i) {
    QCOMPARE(chart->property("Colour" + QByteArray::number(i + 1)).toUInt(), set[i]);
  }
  QCOMPARE(chart->BitsPerPixel(), bitsPerPixel);
  QCOMPARE(chart->Total(), 61.0);
  QCOMPARE(chart->Labels(), (QStringList{"Smallest", "Smaller", "Small", "Large", "Larger", ""}));
  // A second painting must match the first pixel by pixel. If painting stored a palette colour or
  // a moved position in the chart, the checks above or this one would fail.
  QCOMPARE(Render(*chart), first);
}

void PieFlyttTest::ChartsAtDifferentDepthsKeepTheirOwnPalettes() {
  const QStringList lines{"20", "20", "20", "20", "20"};
  auto pure = MakeChart(lines, 8);
  auto rich = MakeChart(lines, 32);
  // The middles of the first and fifth wedges, at 36 and 324 degrees. Both places change colour
  // with the depth, so they tell the two charts apart.
  const QPoint chanceWedge = Polar({100, 100}, 36, 40);
  const QPoint dietWedge = Polar({100, 100}, 36 + 72 * 4, 40);

  // Each in turn, so that neither paints with what the other was given last.
  for (int round = 0; round < 2; ++round) {
    const QImage pureImage = Render(*pure);
    const QImage richImage = Render(*rich);
    QCOMPARE(pureImage.pixelColor(chanceWedge), QColor(0, 128, 0));
    QCOMPARE(pureImage.pixelColor(dietWedge), QColor(0, 0, 255));
    QCOMPARE(richImage.pixelColor(chanceWedge), QColor(100, 169, 50));
    QCOMPARE(richImage.pixelColor(dietWedge), QColor(102, 102, 255));
  }
  QCOMPARE(pure->BitsPerPixel(), 8);
  QCOMPARE(rich->BitsPerPixel(), 32);
}

void PieFlyttTest::NothingIsDrawnWithoutAPositiveTotal_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("no data") << QStringList{};
  QTest::newRow("no numbers") << QStringList{"a b", "c"};
  // Both lines are valid numbers and are kept, but they add up to 0, and a share of 0 has no
  // meaning. A sum below 0 is treated in the same way.
  QTest::newRow("zero sum") << QStringList{"5 five", "-5 minus"};
  QTest::newRow("negative sum") << QStringList{"-20 minus"};
}

void PieFlyttTest::NothingIsDrawnWithoutAPositiveTotal() {
  QFETCH(QStringList, lines);
  auto chart = MakeChart(lines);
  QCOMPARE(PaintedArea(Render(*chart), kBackground), QRect());
}

// The limit is crossed between the second and third rows: 2 pi x 2.06 / 100 is about 0.1294 and 2
// pi x 2.07 / 100 about 0.1301.
void PieFlyttTest::LabelsOnlyOnWedgesWiderThanThirteenHundredths_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<bool>("labelled");

  // With a total of 100 the sweep is 2 pi value / 100; 0.13 rad is a value of 2.069.
  QTest::newRow("2.00, 0.126 rad") << 2.0 << false;
  QTest::newRow("2.06, 0.129 rad") << 2.06 << false;
  QTest::newRow("2.07, 0.130 rad") << 2.07 << true;
  QTest::newRow("5, 0.314 rad") << 5.0 << true;
}

void PieFlyttTest::LabelsOnlyOnWedgesWiderThanThirteenHundredths() {
  QFETCH(double, value);
  QFETCH(bool, labelled);

  // The other item fills up to 100, so that the value under test is also its percentage.
  const QString rest = QString::number(100 - value);
  const QStringList lines{rest + " big", QString::number(value) + " WWW"};
  const QImage withLabel = Render(*MakeChart(lines));
  // The big wedge keeps its label in both renderings and just the second label is removed, so any
  // difference must come from that label.
  const QImage withoutSecondLabel = Render(*MakeChart({lines[0], Unlabelled(lines)[1]}));
  QCOMPARE(!Differences(withLabel, withoutSecondLabel).isEmpty(), labelled);
}

void PieFlyttTest::LabelsSitInsideTheirRing_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<int>("ring");

  // m = 200: rounded(0.75 m) div 2 = 75 for five items, m div 2 = 100 for six.
  QTest::newRow("five items") << QStringList{"20 A1", "20 B2", "20 C3", "20 D4", "20 E5"} << 75;
  QTest::newRow("six items") << QStringList{"4 Smallest", "6 Smaller", "9 Small",
                                            "11 Large",   "14 Larger", "17 Largest"}
                             << 100;
}

void PieFlyttTest::LabelsSitInsideTheirRing() {
  QFETCH(QStringList, lines);
  QFETCH(int, ring);

  // Both renderings have the same numbers and so the same wedges, which leaves the label pixels as
  // the difference.
  const QList<QPoint> ink =
      Differences(Render(*MakeChart(lines)), Render(*MakeChart(Unlabelled(lines))));
  QVERIFY(!ink.isEmpty());
  double farthest = 0;
  for (const QPoint& p : ink) farthest = std::max(farthest, std::hypot(p.x() - 100, p.y() - 100));
  // Each box is moved in until its farthest corner touches the ring; the ink lies inside the box.
  QVERIFY2(farthest <= ring + 1.5, qPrintable(QString::number(farthest)));
  // The lower limit matters as much as the upper one: labels bunched around the centre would pass
  // the first check but fail here.
  QVERIFY2(farthest > ring - 12, qPrintable(QString::number(farthest)));
}

void PieFlyttTest::SingleItemsLabelSitsLeftOfTheCentre() {
  const QList<QPoint> ink =
      Differences(Render(*MakeChart({"100 Whole"})), Render(*MakeChart({"100"})));
  QVERIFY(!ink.isEmpty());
  // An empty rectangle joined with a pixel gives that pixel, so the box grows to the exact bounds
  // of the ink.
  QRect box;
  for (const QPoint& p : ink) box |= QRect(p, QSize(1, 1));
  // A whole circle has its middle at 180 degrees, so the label belongs to the left of x 100. The 6
  // pixels allowed below are for ink that is not centred in its text box.
  QVERIFY(box.right() < 100);
  QVERIFY(std::abs(box.center().y() - 100) <= 6);
}

// The arguments come as y, then x, with y pointing up. Results run from just above -pi up to pi,
// as with atan2, except at the origin, where pi / 2 is expected instead of 0.
void PieFlyttTest::AngleOfCoversEveryDirection_data() {
  QTest::addColumn<double>("y");
  QTest::addColumn<double>("x");
  QTest::addColumn<double>("angle");

  QTest::newRow("origin") << 0.0 << 0.0 << kPi / 2;
  QTest::newRow("up") << 3.0 << 0.0 << kPi / 2;
  QTest::newRow("down") << -3.0 << 0.0 << -kPi / 2;
  QTest::newRow("right") << 0.0 << 2.0 << 0.0;
  QTest::newRow("left") << 0.0 << -2.0 << kPi;
  QTest::newRow("upper right") << 1.0 << 1.0 << kPi / 4;
  QTest::newRow("lower right") << -1.0 << 1.0 << -kPi / 4;
  QTest::newRow("upper left") << 1.0 << -1.0 << 3 * kPi / 4;
  QTest::newRow("lower left") << -1.0 << -1.0 << -3 * kPi / 4;
  QTest::newRow("60 degrees") << std::sqrt(3.0) << 1.0 << kPi / 3;
}

void PieFlyttTest::AngleOfCoversEveryDirection() {
  QFETCH(double, y);
  QFETCH(double, x);
  QFETCH(double, angle);
  QCOMPARE(pie::AngleOf(y, x) + 10, angle + 10);  // offset keeps the fuzzy compare meaningful at 0
}

// Hits count from 0 in the order of the data. Points on a border, the centre among them, belong to
// no wedge, and neither does a point 85 from the centre, past the radius of 80.
void PieFlyttTest::DoubleClickFindsTheWedgeUnderThePointer_data() {
  QTest::addColumn<QPoint>("position");
  QTest::addColumn<int>("hit");  // -1: no wedge

  const QPoint centre(100, 100);
  QTest::newRow("first wedge") << Polar(centre, 45, 40) << 0;
  QTest::newRow("second wedge") << Polar(centre, 135, 40) << 1;
  QTest::newRow("third wedge, lower half") << Polar(centre, 270, 70) << 2;
  QTest::newRow("third wedge, near 3 o'clock") << Polar(centre, 355, 30) << 2;
  QTest::newRow("on the 12 o'clock border") << QPoint(100, 60) << -1;
  QTest::newRow("on the 3 o'clock border") << QPoint(150, 100) << -1;
  QTest::newRow("centre") << centre << -1;
  QTest::newRow("outside the pie") << Polar(centre, 200, 85) << -1;
  QTest::newRow("corner") << QPoint(3, 3) << -1;
}

void PieFlyttTest::DoubleClickFindsTheWedgeUnderThePointer() {
  QFETCH(QPoint, position);
  QFETCH(int, hit);

  // Declared before the chart, so the objects are destroyed after it and the pointers it was given
  // stay valid for its whole life.
  std::array<QObject, 3> objects;
  auto chart = MakeChart({});
  chart->SetData({"25 a", "25 b", "50 c"}, {&objects[0], &objects[1], &objects[2]});
  chart->show();
  QSignalSpy clicks(chart.get(), &TPieFlytt::Click);
  // Besides counting, this spy is the receiver connected to DblClick. Without one the chart does
  // not set ClickedObject, as the next test shows.
  QSignalSpy dblClicks(chart.get(), &TPieFlytt::DblClick);

  QTest::mouseDClick(chart.get(), Qt::LeftButton, {}, position);

  // A double click is made of several mouse events but gives one Click, whether or not a wedge is
  // hit. DblClick comes just for a hit, and a miss leaves the clicked object null.
  QCOMPARE(clicks.count(), 1);
  QCOMPARE(chart->PressX(), position.x());
  QCOMPARE(chart->PressY(), position.y());
  QCOMPARE(dblClicks.count(), hit < 0 ? 0 : 1);
  QCOMPARE(chart->ClickedObject(), hit < 0 ? nullptr : &objects[hit]);
}

void PieFlyttTest::DoubleClickWithoutReceiverOnlyClicks() {
  QObject object;
  auto chart = MakeChart({});
  chart->SetData({"100 all"}, {&object});
  chart->show();
  QSignalSpy clicks(chart.get(), &TPieFlytt::Click);

  // The point is well inside the ellipse, which spans x 10 to 169 here, so the null object below
  // comes from the absent receiver and not from a miss.
  QTest::mouseDClick(chart.get(), Qt::LeftButton, {}, QPoint(60, 100));

  QCOMPARE(clicks.count(), 1);
  QCOMPARE(chart->ClickedObject(), nullptr);
}

void PieFlyttTest::PressIsRemembered() {
  auto chart = MakeChart({"100"});
  chart->show();
  QSignalSpy clicks(chart.get(), &TPieFlytt::Click);
  // This point lies outside the ellipse, about 92 from its centre at (90, 100), so the press
  // position is stored even when no wedge is under it. Click has not been sent yet at this stage.
  QTest::mousePress(chart.get(), Qt::LeftButton, {}, QPoint(30, 170));
  QCOMPARE(chart->PressX(), 30);
  QCOMPARE(chart->PressY(), 170);
  QCOMPARE(clicks.count(), 0);
  // Pairs with the press, so that no button is left held down when the test ends.
  QTest::mouseRelease(chart.get(), Qt::LeftButton, {}, QPoint(30, 170));
}

// Widgets and fonts need a running application object, which this macro creates before it runs the
// slots. The moc file below is included because the class with Q_OBJECT is defined in a source
// file.
QTEST_MAIN(PieFlyttTest)
#include "pie_flytt_test.moc"
