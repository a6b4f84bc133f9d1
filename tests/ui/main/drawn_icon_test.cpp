#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>
#include <utility>
#include <vector>

#include "ui/main/drawn_icon.h"

namespace {

struct Call {
  QSize pixels;
  QIcon::Mode mode;
};

// Paints each look in its own solid colour and writes down every call.
class Recorder {
 public:
  QIcon Icon(QList<QIcon::Mode> drawnModes) {
    return DrawnIcon(
        [this](QSize pixels, QIcon::Mode mode) {
          calls.push_back({pixels, mode});
          QPixmap picture(pixels);
          picture.fill(mode == QIcon::Disabled ? QColor(0x80, 0x80, 0x80)
                                               : QColor(0xE0, 0x20, 0x20));
          return picture;
        },
        {{16, 16}, {32, 32}}, std::move(drawnModes));
  }

  std::vector<Call> calls;
};

}  // namespace

class DrawnIconTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsWhenFirstAsked_data();
  void drawsWhenFirstAsked();
  void derivesLooksItDoesNotDraw();
  void paintsAtThePaintersPixelSize();
};

void DrawnIconTest::drawsWhenFirstAsked_data() {
  QTest::addColumn<int>("side");
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<QIcon::Mode>("mode");
  QTest::addColumn<QSize>("pixels");

  QTest::newRow("listed size, ratio 1") << 16 << 1.0 << QIcon::Normal << QSize(16, 16);
  QTest::newRow("listed size, ratio 2") << 16 << 2.0 << QIcon::Normal << QSize(32, 32);
  QTest::newRow("unlisted size") << 24 << 1.0 << QIcon::Normal << QSize(24, 24);
  QTest::newRow("ratio 3, disabled") << 32 << 3.0 << QIcon::Disabled << QSize(96, 96);
  QTest::newRow("fractional ratio") << 24 << 1.5 << QIcon::Disabled << QSize(36, 36);
}

// Nothing is drawn when the icon is made; the first request draws exactly the pixels asked
// for, in the look asked for, and later requests reuse that picture.
void DrawnIconTest::drawsWhenFirstAsked() {
  QFETCH(int, side);
  QFETCH(qreal, ratio);
  QFETCH(QIcon::Mode, mode);
  QFETCH(QSize, pixels);

  Recorder recorder;
  const QIcon icon = recorder.Icon({QIcon::Normal, QIcon::Disabled});
  QCOMPARE(recorder.calls.size(), 0u);
  QCOMPARE(icon.availableSizes(mode), QList<QSize>({{16, 16}, {32, 32}}));

  const QPixmap first = icon.pixmap(QSize(side, side), ratio, mode);
  QCOMPARE(first.size(), pixels);
  QCOMPARE(first.devicePixelRatio(), ratio);
  QCOMPARE(recorder.calls.size(), 1u);
  QCOMPARE(recorder.calls[0].pixels, pixels);
  QCOMPARE(recorder.calls[0].mode, mode);

  const QIcon copy = icon;
  const QPixmap again = copy.pixmap(QSize(side, side), ratio, mode);
  QCOMPARE(recorder.calls.size(), 1u);
  QCOMPARE(again.toImage(), first.toImage());

  // The other look at the same size is a picture of its own.
  const QIcon::Mode other = mode == QIcon::Normal ? QIcon::Disabled : QIcon::Normal;
  QVERIFY(icon.pixmap(QSize(side, side), ratio, other).toImage() != first.toImage());
  QCOMPARE(recorder.calls.size(), 2u);
  QCOMPARE(recorder.calls[1].mode, other);
}

// A look the icon does not draw comes from the style, made from the Normal picture, as the
// toolkit does for an icon built from pixmaps.
void DrawnIconTest::derivesLooksItDoesNotDraw() {
  Recorder recorder;
  const QIcon icon = recorder.Icon({QIcon::Normal});
  const QPixmap normal = icon.pixmap(QSize(32, 32), 1.0, QIcon::Normal);

  QStyleOption option(0);
  option.palette = QGuiApplication::palette();
  for (const QIcon::Mode mode : {QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
    const QImage expected =
        QApplication::style()->generatedIconPixmap(mode, normal, &option).toImage();
    QCOMPARE(icon.pixmap(QSize(32, 32), 1.0, mode).toImage(), expected);
  }
  QVERIFY(icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage() != normal.toImage());
  QCOMPARE(recorder.calls.size(), 1u);
  QCOMPARE(recorder.calls[0].mode, QIcon::Normal);
}

void DrawnIconTest::paintsAtThePaintersPixelSize() {
  Recorder recorder;
  const QIcon icon = recorder.Icon({QIcon::Normal, QIcon::Disabled});
  QImage canvas(80, 80, QImage::Format_ARGB32_Premultiplied);
  canvas.setDevicePixelRatio(2.0);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  icon.paint(&painter, QRect(4, 4, 20, 20), Qt::AlignCenter, QIcon::Disabled);
  painter.end();

  QCOMPARE(recorder.calls.size(), 1u);
  QCOMPARE(recorder.calls[0].pixels, QSize(40, 40));
  QCOMPARE(recorder.calls[0].mode, QIcon::Disabled);
  // Device pixels 8 … 47 are covered in the drawn grey, and no more.
  QCOMPARE(canvas.pixelColor(8, 8), QColor(0x80, 0x80, 0x80));
  QCOMPARE(canvas.pixelColor(47, 47), QColor(0x80, 0x80, 0x80));
  QCOMPARE(canvas.pixelColor(7, 7), QColor(Qt::white));
  QCOMPARE(canvas.pixelColor(48, 48), QColor(Qt::white));
}

QTEST_MAIN(DrawnIconTest)
#include "drawn_icon_test.moc"
