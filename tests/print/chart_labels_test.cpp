#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

#include "platform/print_canvas.h"
#include "print/result_document.h"
#include "print/result_page.h"
#include "recording_device.h"
#include "sample_data.h"

using Percentages = std::array<double, model::kSectorCount>;
// Makes the array usable as a test data column. The alias is needed because the comma in the
// template arguments would split the macro's argument in two.
Q_DECLARE_METATYPE(Percentages)

namespace {

// Dots per inch, used for the page's pixel size and for the pen width alike, so the two must stay
// together.
constexpr int kDpi = 600;

// How far the nearest ink of `box` lies outside the circle of the chart's radius around
// (x, y) in page units, in device pixels; negative when the box reaches inside.
double GapToCircle(const QRectF& box, const print::PageScale& scale, double x, double y) {
  const double cx = x * scale.ScaleX;
  const double cy = y * scale.ScaleY;
  const double nearX = std::clamp(cx, box.left(), box.right());
  const double nearY = std::clamp(cy, box.top(), box.bottom());
  // The chart is round on every page, at the page's smaller scale.
  const double radius = std::min(scale.ScaleX, scale.ScaleY) * print::kChartRadius;
  return std::hypot(nearX - cx, nearY - cy) - radius;
}

}  // namespace

// The percentages beside the chart stay readable whatever the result: clear of the chart's
// outline, of the frames and rules, of every other text and of the page's edge.
class ChartLabelsTest : public QObject {
  Q_OBJECT

 private slots:
  void labelsKeepClear_data();
  void labelsKeepClear();
};

void ChartLabelsTest::labelsKeepClear_data() {
  QTest::addColumn<QPageSize::PageSizeId>("paper");
  QTest::addColumn<QPageLayout::Orientation>("orientation");
  QTest::addColumn<Percentages>("percentages");

  // Chance, Diet, Bacteria, Susceptibility, Surroundings.
  const struct {
    const char* tag;
    Percentages percentages;
  } results[] = {
      {"sample", {50, 5, 20, 15, 10}},
      {"Chance 10: its label towards the table", {10, 40, 20, 20, 10}},
      {"labels of 11, 14 and 33 near the rim", {11, 14, 33, 20, 22}},
      {"Chance 33", {33, 11, 14, 22, 20}},
      {"all risks 0: four labels at 3 o'clock", {99.8555, 0.04, 0.04, 0.0345, 0.031}},
      {"Chance 100", {100, 0, 0, 0, 0}},
      {"Chance raised to 0.5", {0.5, 30, 30, 20, 19.5}},
      {"three small sectors together", {2, 2, 2, 2, 92}},
      {"Chance 80", {80, 5, 5, 5, 5}},
      {"no Surroundings", {25, 25, 25, 25, 0}},
      {"Chance 95", {95, 1, 2, 1, 1}},
  };
  const struct {
    const char* tag;
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
  } papers[] = {{"A4", QPageSize::A4, QPageLayout::Portrait},
                {"Letter", QPageSize::Letter, QPageLayout::Portrait},
                {"A4 landscape", QPageSize::A4, QPageLayout::Landscape},
                {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape}};
  for (const auto& paper : papers) {
    for (const auto& result : results) {
      QTest::addRow("%s, %s", paper.tag, result.tag)
          << paper.paper << paper.orientation << result.percentages;
    }
  }
}

void ChartLabelsTest::labelsKeepClear() {
  QFETCH(QPageSize::PageSizeId, paper);
  QFETCH(QPageLayout::Orientation, orientation);
  QFETCH(Percentages, percentages);
  const QSize printable =
      QPageLayout(QPageSize(paper), orientation, {}).paintRectPixels(kDpi).size();
  RecordingDevicePrinter printer(printable, kDpi);
  print::PrintData data = SampleData(printable);
  data.Percentages = percentages;
  print::PrintResultDocument(printer, data, print::ColourMode::Colour);
  const print::ChartGeometry chart = print::ChartGeometry::ForPercentages(percentages);

  // The chart's labels are its only bold texts of the form "<number> %".
  const QRegularExpression percent(R"(^\d+ %$)");
  QList<TextItem> labels;
  QList<TextItem> others;
  for (const TextItem& item : printer.Engine().texts)
    (item.font.bold() && percent.match(item.text).hasMatch() ? labels : others).append(item);
  QCOMPARE(labels.size(), 5);

  const double pen = std::max(1.0, 5.0 * kDpi / 600);
  for (qsizetype i = 0; i < labels.size(); ++i) {
    const QRectF ink = labels[i].Ink();
    const QString what = QString("\"%1\" at %2, %3")
                             .arg(labels[i].text)
                             .arg(labels[i].baseline.x())
                             .arg(labels[i].baseline.y());
    QVERIFY2(QRectF(QPointF(0, 0), platform::UprightPage(printable)).contains(ink),
             qPrintable(what + " leaves the page"));
    QVERIFY2(GapToCircle(ink, data.Scale, print::kChartCentreX, print::kChartCentreY) > pen,
             qPrintable(what + " touches the chart's outline"));
    QVERIFY2(GapToCircle(ink, data.Scale, chart.ChanceCentreX, chart.ChanceCentreY) > pen,
             qPrintable(what + " touches the Chance sector's outline"));
    for (const Stroke& stroke : printer.Engine().strokes) {
      if (stroke.kind == Stroke::Path) continue;
      const double half = stroke.penWidth / 2;
      QVERIFY2(!ink.intersects(stroke.bounds.adjusted(-half, -half, half, half)),
               qPrintable(what + " touches a frame or rule"));
    }
    for (const TextItem& other : others) {
      if (other.text.trimmed().isEmpty()) continue;
      QVERIFY2(!ink.intersects(other.Ink()), qPrintable(what + " runs into \"" + other.text + '"'));
    }
    // Labels stand apart as separate figures, also where their sectors meet in one place.
    for (qsizetype j = i + 1; j < labels.size(); ++j) {
      const QRectF next = labels[j].Ink();
      const double gap = std::max({next.left() - ink.right(), ink.left() - next.right(),
                                   next.top() - ink.bottom(), ink.top() - next.bottom()});
      QVERIFY2(gap >= 1.5 * kDpi / 25.4,
               qPrintable(what + QString(" is %1 mm from another label").arg(gap * 25.4 / kDpi)));
    }
  }
}

QTEST_MAIN(ChartLabelsTest)
#include "chart_labels_test.moc"
