#include "platform/pie.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTest>
#include <cmath>

#include "tests/pie_pictures.h"

namespace {

const QColor kBackground = Qt::white;
const QColor kFill = QColor(200, 30, 30);
const QColor kOutline = Qt::black;

QImage Draw(QSize size, QRect box, QPoint first, QPoint second) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kBackground);
  QPainter painter(&image);
  painter.setPen(QPen(kOutline, 1));
  painter.setBrush(kFill);
  platform::DrawPie(painter, box.left(), box.top(), box.left() + box.width(),
                    box.top() + box.height(), first, second);
  return image;
}

// A point at `degrees` counter-clockwise from 3 o'clock and `distance` from `centre`.
}  // namespace

class PieTest : public QObject {
  Q_OBJECT

 private slots:
  void FillsCounterClockwiseFromFirstRayToSecond_data();
  void FillsCounterClockwiseFromFirstRayToSecond();
  void SameRayDrawsWholeEllipseInsideExclusiveEdges_data();
  void SameRayDrawsWholeEllipseInsideExclusiveEdges();
  void OutlinesArcAndBothRadii();
  void StretchedEllipseFollowsTheRayThroughThePoint();
};

// Circle in (0, 0, 101, 101), centre (50, 50). Samples at radius 30 in the middle of each
// quadrant: upper right 45, upper left 135, lower left 225, lower right 315 degrees.
void PieTest::FillsCounterClockwiseFromFirstRayToSecond_data() {
  QTest::addColumn<double>("fromDegrees");
  QTest::addColumn<double>("toDegrees");
  QTest::addColumn<QList<bool>>("quadrantsFilled");

  QTest::newRow("3 to 12 o'clock") << 0.0 << 90.0 << QList<bool>{true, false, false, false};
  QTest::newRow("12 to 3 o'clock") << 90.0 << 0.0 << QList<bool>{false, true, true, true};
  QTest::newRow("9 to 6 o'clock") << 180.0 << 270.0 << QList<bool>{false, false, true, false};
  QTest::newRow("half from 12") << 90.0 << 270.0 << QList<bool>{false, true, true, false};
  QTest::newRow("across 3 o'clock") << 300.0 << 60.0 << QList<bool>{true, false, false, true};
  QTest::newRow("thin wedge at 45") << 40.0 << 50.0 << QList<bool>{true, false, false, false};
}

void PieTest::FillsCounterClockwiseFromFirstRayToSecond() {
  QFETCH(double, fromDegrees);
  QFETCH(double, toDegrees);
  QFETCH(QList<bool>, quadrantsFilled);

  const QPoint centre(50, 50);
  const QImage image = Draw({101, 101}, QRect(0, 0, 101, 101), Polar(centre, fromDegrees, 1000),
                            Polar(centre, toDegrees, 1000));
  for (int q = 0; q < 4; ++q) {
    const QPoint sample = Polar(centre, 45.0 + 90.0 * q, 30);
    const QColor expected = quadrantsFilled[q] ? kFill : kBackground;
    QCOMPARE(image.pixelColor(sample), expected);
  }
}

void PieTest::SameRayDrawsWholeEllipseInsideExclusiveEdges_data() {
  QTest::addColumn<QRect>("box");
  QTest::addColumn<QPoint>("first");
  QTest::addColumn<QPoint>("second");

  QTest::newRow("circle, equal points")
      << QRect(10, 10, 40, 40) << QPoint(1030, 30) << QPoint(1030, 30);
  QTest::newRow("circle, same ray at two distances")
      << QRect(10, 10, 41, 41) << QPoint(30, -1000) << QPoint(30, -20);
  QTest::newRow("ellipse, odd sizes")
      << QRect(5, 12, 51, 27) << QPoint(-900, 25) << QPoint(-100, 25);
}

void PieTest::SameRayDrawsWholeEllipseInsideExclusiveEdges() {
  QFETCH(QRect, box);
  QFETCH(QPoint, first);
  QFETCH(QPoint, second);

  const QImage image = Draw({70, 70}, box, first, second);
  QCOMPARE(PaintedArea(image, kBackground), box);
  QCOMPARE(image.pixelColor(box.center()), kFill);
  // A whole ellipse has no radii: the centre row is filled right up to the outline.
  for (int x = box.left() + 2; x < box.right() - 1; ++x) {
    QCOMPARE(image.pixelColor(x, box.center().y()), kFill);
  }
}

void PieTest::OutlinesArcAndBothRadii() {
  // Quarter from 3 to 12 o'clock of the circle in (0, 0, 101, 101).
  const QImage image = Draw({110, 110}, QRect(0, 0, 101, 101), {1050, 50}, {50, -950});
  QCOMPARE(PaintedArea(image, kBackground), QRect(50, 0, 51, 51));
  for (int x = 55; x < 95; ++x) QCOMPARE(image.pixelColor(x, 50), kOutline);  // 3 o'clock radius
  for (int y = 5; y < 45; ++y) QCOMPARE(image.pixelColor(50, y), kOutline);   // 12 o'clock radius
  // Along a row the fill runs into the arc where the circle of radius 50 crosses it.
  const int row = 20;
  int x = 51;
  while (image.pixelColor(x, row) == kFill) ++x;
  QCOMPARE(image.pixelColor(x, row), kOutline);
  QCOMPARE(image.pixelColor(x + 1, row), kBackground);
  QVERIFY2(std::abs(std::hypot(x - 50, row - 50) - 50) < 1, qPrintable(QString::number(x)));
}

void PieTest::StretchedEllipseFollowsTheRayThroughThePoint() {
  // Ellipse 201 x 101 around (100, 50); the wedge runs from 3 o'clock to the ray at 45 degrees
  // on screen, which meets the ellipse far from its parametric 45 degree point.
  const QPoint centre(100, 50);
  const QImage image = Draw({201, 101}, QRect(0, 0, 201, 101), {1100, 50}, {1100, -950});
  for (const double distance : {20.0, 35.0}) {
    QCOMPARE(image.pixelColor(Polar(centre, 40, distance)), kFill);
    QCOMPARE(image.pixelColor(Polar(centre, 50, distance)), kBackground);
    QCOMPARE(image.pixelColor(Polar(centre, 20, distance)), kFill);
  }
}

QTEST_MAIN(PieTest)
#include "pie_test.moc"
