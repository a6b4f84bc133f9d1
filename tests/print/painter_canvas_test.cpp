#include <QImage>
#include <QPainter>
#include <QtTest>

#include "platform/fonts.h"
#include "platform/print_painter_canvas.h"

using platform::Hatch;
using platform::PainterCanvas;

Q_DECLARE_METATYPE(platform::Hatch)

namespace {

const QColor kUnderneath(255, 0, 0);

// A device of the given size at the given resolution, painted red so that what the canvas
// leaves untouched is visible.
QImage Device(int dpiX, int dpiY, int widthMm, int heightMm) {
  constexpr double kMetresPerInch = 0.0254;
  QImage image(qRound(widthMm * dpiX / 25.4), qRound(heightMm * dpiY / 25.4), QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(dpiX / kMetresPerInch));
  image.setDotsPerMeterY(qRound(dpiY / kMetresPerInch));
  image.fill(kUnderneath);
  return image;
}

QImage Device(int dpiX, int dpiY, int millimetres) {
  return Device(dpiX, dpiY, millimetres, millimetres);
}

// A strip as high as a portrait A4 page, where text keeps its physical size.
constexpr int kA4HeightMm = 297;

struct Run {
  int start;
  int length;
};

// The black runs along one row or column, and whether every other pixel shows the red below.
QList<Run> BlackRuns(const QImage& image, bool alongColumn, int at, int from, int to,
                     bool* onlyRedBetween) {
  QList<Run> runs;
  *onlyRedBetween = true;
  for (int i = from; i < to; ++i) {
    const QColor pixel = alongColumn ? image.pixelColor(at, i) : image.pixelColor(i, at);
    if (pixel == Qt::black) {
      if (!runs.isEmpty() && runs.last().start + runs.last().length == i) {
        ++runs.last().length;
      } else {
        runs.append({i, 1});
      }
    } else if (pixel != kUnderneath) {
      *onlyRedBetween = false;
    }
  }
  return runs;
}

}  // namespace

class PainterCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void fontPointsFollowTheVerticalResolution_data();
  void fontPointsFollowTheVerticalResolution();
  void penKeepsItsPhysicalWidth_data();
  void penKeepsItsPhysicalWidth();
  void hatchLinesAreAMillimetreApart_data();
  void hatchLinesAreAMillimetreApart();
  void landscapeDeviceTakesThePageTurned_data();
  void landscapeDeviceTakesThePageTurned();
  void solidAndClearBrushes();
  void pieFillsTheSliceOnly();
  void textIsPlacedByItsTopLeftWithoutBackground();
};

void PainterCanvasTest::fontPointsFollowTheVerticalResolution_data() {
  QTest::addColumn<int>("dpiX");
  QTest::addColumn<int>("dpiY");
  QTest::addColumn<int>("points");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<QSize>("deviceMm");
  QTest::addColumn<int>("pixels");

  const QSize a4(5, kA4HeightMm);
  QTest::newRow("12 pt at 1200 dpi") << 1200 << 1200 << 12 << false << a4 << 200;
  QTest::newRow("14 pt at 600 dpi, rounded up") << 600 << 600 << 14 << true << a4 << 117;
  QTest::newRow("10 pt at 300 dpi") << 300 << 300 << 10 << false << a4 << 42;
  QTest::newRow("22 pt at 360 x 720 dpi: vertical counts") << 360 << 720 << 22 << true << a4 << 220;
  QTest::newRow("12 pt at 600 dpi, Letter inside quarter-inch margins")
      << 600 << 600 << 12 << false << QSize(5, 267) << 100;
  QTest::newRow("12 pt at 600 dpi, a page 264 mm high")
      << 600 << 600 << 12 << false << QSize(5, 264) << 100;
  // Below 264 mm the text shrinks with the page's height, as the line positions do.
  QTest::newRow("12 pt at 600 dpi, Letter inside 10 mm margins")
      << 600 << 600 << 12 << false << QSize(5, 259) << 98;
  QTest::newRow("12 pt at 600 dpi, a page 210 mm high")
      << 600 << 600 << 12 << false << QSize(5, 210) << 80;
  // Turned a quarter, the page is as high as the device is wide.
  const QSize landscape(kA4HeightMm, 20);
  QTest::newRow("12 pt at 600 dpi, landscape") << 600 << 600 << 12 << false << landscape << 100;
  QTest::newRow("22 pt at 720 x 360 dpi, landscape: the turned page's height counts")
      << 720 << 360 << 22 << true << landscape << 220;
}

void PainterCanvasTest::fontPointsFollowTheVerticalResolution() {
  QFETCH(int, dpiX);
  QFETCH(int, dpiY);
  QFETCH(int, points);
  QFETCH(bool, bold);
  QFETCH(QSize, deviceMm);
  QFETCH(int, pixels);
  QImage image = Device(dpiX, dpiY, deviceMm.width(), deviceMm.height());
  QPainter painter(&image);
  PainterCanvas canvas(painter);
  canvas.SetFont("MS Sans Serif", points, bold);
  QCOMPARE(painter.font().pixelSize(), pixels);
  QCOMPARE(painter.font().bold(), bold);
  QCOMPARE(painter.font().family(), platform::InstalledFamily("MS Sans Serif"));
}

void PainterCanvasTest::penKeepsItsPhysicalWidth_data() {
  QTest::addColumn<int>("dpi");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("pixels");

  // Widths are those of a 600 dpi printer; part of a pixel counts as a whole one.
  const struct {
    int dpi;
    int width;
    int pixels;
  } rows[] = {{300, 6, 3}, {300, 5, 3},   {300, 2, 1},   {300, 1, 1},  {600, 6, 6}, {600, 5, 5},
              {600, 2, 2}, {1200, 6, 12}, {1200, 5, 10}, {1200, 2, 4}, {720, 5, 6}, {720, 4, 5}};
  for (const auto& row : rows) {
    QTest::addRow("width %d at %d dpi", row.width, row.dpi) << row.dpi << row.width << row.pixels;
  }
}

void PainterCanvasTest::penKeepsItsPhysicalWidth() {
  QFETCH(int, dpi);
  QFETCH(int, width);
  QFETCH(int, pixels);
  QImage image = Device(dpi, dpi, 5);
  const int y = image.height() / 2;
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.SetPen(width);
    canvas.Line(10, y, image.width() - 10, y);
  }
  bool onlyRed = false;
  const QList<Run> runs = BlackRuns(image, true, image.width() / 2, 0, image.height(), &onlyRed);
  QCOMPARE(runs.size(), 1);
  QCOMPARE(runs[0].length, pixels);
}

void PainterCanvasTest::hatchLinesAreAMillimetreApart_data() {
  QTest::addColumn<int>("dpi");
  QTest::addColumn<Hatch>("hatch");
  QTest::addColumn<bool>("horizontalLines");
  QTest::addColumn<bool>("verticalLines");

  for (const int dpi : {300, 600, 1200}) {
    QTest::addRow("horizontal, %d dpi", dpi) << dpi << Hatch::Horizontal << true << false;
    QTest::addRow("cross, %d dpi", dpi) << dpi << Hatch::Cross << true << true;
    QTest::addRow("diagonal cross, %d dpi", dpi) << dpi << Hatch::DiagonalCross << true << true;
  }
}

void PainterCanvasTest::hatchLinesAreAMillimetreApart() {
  QFETCH(int, dpi);
  QFETCH(Hatch, hatch);
  QFETCH(bool, horizontalLines);
  QFETCH(bool, verticalLines);
  constexpr int kMillimetres = 20;
  QImage image = Device(dpi, dpi, kMillimetres);
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.SetHatchBrush(hatch);
    canvas.Rectangle(0, 0, image.width(), image.height());
  }
  const double pixelsPerMm = dpi / 25.4;
  const int inner = qRound(pixelsPerMm);  // keep clear of the outline
  // A vertical scan crosses the lines that run horizontally, and the other way round. The
  // diagonals cross both scans twice per period.
  for (const bool alongColumn : {true, false}) {
    const bool expectLines = alongColumn ? horizontalLines : verticalLines;
    // Between two vertical lines, so a scan down a column meets no vertical line.
    const int at = image.width() / 2 + qRound(pixelsPerMm / 2);
    bool onlyRed = false;
    const QList<Run> runs =
        BlackRuns(image, alongColumn, at, inner, image.height() - inner, &onlyRed);
    QVERIFY2(onlyRed, "the gaps show what lies below");
    if (!expectLines && hatch == Hatch::Horizontal) {
      QCOMPARE(runs.size(), 0);
      continue;
    }
    // A diagonal cross meets a scan twice per period, except where its two lines cross on it.
    const qsizetype lines = kMillimetres - 2;
    if (hatch == Hatch::DiagonalCross) {
      QVERIFY2(runs.size() >= lines && runs.size() <= 2 * lines + 2,
               qPrintable(QString::number(runs.size())));
    } else {
      QVERIFY2(std::abs(runs.size() - lines) <= 1, qPrintable(QString::number(runs.size())));
    }
    for (qsizetype i = 1; i < runs.size(); ++i) {
      // Lines stay thin against the white between them, at any resolution.
      QVERIFY(runs[i].length <= qRound(0.3 * pixelsPerMm) + 1);
      if (hatch != Hatch::DiagonalCross) {
        QVERIFY(std::abs(runs[i].start - runs[i - 1].start - pixelsPerMm) <= 1.0);
      }
    }
  }
}

void PainterCanvasTest::landscapeDeviceTakesThePageTurned_data() {
  QTest::addColumn<QSize>("deviceMm");
  QTest::addColumn<bool>("turned");
  QTest::newRow("portrait") << QSize(20, 30) << false;
  QTest::newRow("square") << QSize(20, 20) << false;
  QTest::newRow("landscape") << QSize(30, 20) << true;
}

void PainterCanvasTest::landscapeDeviceTakesThePageTurned() {
  QFETCH(QSize, deviceMm);
  QFETCH(bool, turned);
  QImage image = Device(300, 300, deviceMm.width(), deviceMm.height());
  // Where a point of the page lies on the device: the turned page's top runs down its right
  // edge, so the sheet shows the page upright once turned back a quarter.
  const auto onDevice = [&](int x, int y) {
    return turned ? QPoint(image.width() - 1 - y, x) : QPoint(x, y);
  };
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    // A blue mark in the page's top-left corner, wider than tall, and a horizontal hatch.
    canvas.SetSolidBrush(Qt::blue);
    canvas.Rectangle(0, 0, 40, 20);
    canvas.SetHatchBrush(Hatch::Horizontal);
    canvas.Rectangle(50, 50, 200, 200);
  }
  QRect mark;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == QColor(Qt::blue)) mark |= QRect(x, y, 1, 1);
    }
  }
  // The blue inside the one-pixel outline.
  const QPoint first = onDevice(1, 1);
  const QPoint last = onDevice(38, 18);
  QCOMPARE(mark, QRect(QPoint(std::min(first.x(), last.x()), std::min(first.y(), last.y())),
                       QPoint(std::max(first.x(), last.x()), std::max(first.y(), last.y()))));
  // Down the page through the hatch, every millimetre a line; across it, none.
  int down = 0;
  int across = 0;
  for (int i = 60; i < 190; ++i) {
    const bool fromLine = image.pixelColor(onDevice(125, i - 1)) == QColor(Qt::black);
    down += !fromLine && image.pixelColor(onDevice(125, i)) == QColor(Qt::black);
    across += image.pixelColor(onDevice(i, 125)) != image.pixelColor(onDevice(60, 125));
  }
  QVERIFY2(std::abs(down - 130 / 12) <= 1, qPrintable(QString::number(down)));
  QCOMPARE(across, 0);
}

void PainterCanvasTest::solidAndClearBrushes() {
  QImage image = Device(300, 300, 10);
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    // The canvas starts with a solid white brush and a black pen.
    canvas.Rectangle(10, 10, 50, 50);
    canvas.SetSolidBrush(QColor(100, 169, 50));
    canvas.SetPen(6);  // three pixels at 300 dpi
    canvas.Rectangle(60, 10, 100, 50);
    canvas.SetClearBrush();
    canvas.Rectangle(10, 60, 50, 100);
    canvas.Line(60, 80, 100, 80);
  }
  QCOMPARE(image.pixelColor(30, 30), QColor(Qt::white));
  QCOMPARE(image.pixelColor(10, 30), QColor(Qt::black));
  QCOMPARE(image.pixelColor(80, 30), QColor(100, 169, 50));
  QCOMPARE(image.pixelColor(61, 30), QColor(Qt::black));
  QCOMPARE(image.pixelColor(30, 80), kUnderneath);
  QCOMPARE(image.pixelColor(80, 79), QColor(Qt::black));
  QCOMPARE(image.pixelColor(80, 83), kUnderneath);
}

void PainterCanvasTest::pieFillsTheSliceOnly() {
  QImage image = Device(300, 300, 10);
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.SetSolidBrush(Qt::blue);
    // A quarter from 3 o'clock to 12 o'clock of the circle around (50, 50).
    canvas.Pie(10, 10, 91, 91, {90, 50}, {50, 10});
  }
  QCOMPARE(image.pixelColor(65, 35), QColor(Qt::blue));
  QCOMPARE(image.pixelColor(35, 65), kUnderneath);
  QCOMPARE(image.pixelColor(35, 35), kUnderneath);
  QCOMPARE(image.pixelColor(65, 65), kUnderneath);
}

void PainterCanvasTest::textIsPlacedByItsTopLeftWithoutBackground() {
  QImage image = Device(300, 300, 30, kA4HeightMm);
  const QPoint topLeft(40, 60);
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.SetFont("AngsanaUPC", 20, false);
    canvas.TextOut(topLeft, "ฟันผุ Orvalin");
  }
  QRect ink;
  int other = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel == kUnderneath) continue;
      // Antialiased edges mix black with the red below; no white background appears.
      if (pixel.green() != pixel.blue() || pixel.green() > pixel.red()) ++other;
      ink |= QRect(x, y, 1, 1);
    }
  }
  QCOMPARE(other, 0);
  QVERIFY(!ink.isEmpty());
  QVERIFY(ink.left() >= topLeft.x() - 2);
  QVERIFY(ink.left() <= topLeft.x() + 20);
  QVERIFY(ink.top() >= topLeft.y());
  // 20 points at 300 dpi are 83 pixels: the ink stays within about one line cell.
  QVERIFY(ink.bottom() < topLeft.y() + 2 * 83);
}

QTEST_MAIN(PainterCanvasTest)
#include "painter_canvas_test.moc"
