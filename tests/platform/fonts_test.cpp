#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "platform/fonts.h"

// Every Windows has a Latin-only bitmap face named "MS Sans Serif", one of the families the
// program asks for. Taken as installed, it draws names and digits as small blocks and Thai
// falls back to a face of the system's choosing, which loses letters. Here that face is
// installed, as on Windows: registered from Wine's copy of it (ORVALIN_BITMAP_FONT), or already
// installed where the test runs in a Windows of its own.
class FontsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void thaiFacesAreScalableAndDrawThai_data();
  void thaiFacesAreScalableAndDrawThai();
  void printedTextIsScalableAndDrawsThai();
};

void FontsTest::initTestCase() {
  const QString bitmapFont = qEnvironmentVariable("ORVALIN_BITMAP_FONT");
  if (!bitmapFont.isEmpty() && QFontDatabase::addApplicationFont(bitmapFont) < 0)
    QSKIP(qPrintable("the bitmap face cannot be registered: " + bitmapFont));
  const QString bitmapFamily = QStringLiteral("MS Sans Serif");
  QVERIFY2(QFontDatabase::families().contains(bitmapFamily),
           "the test needs the bitmap face installed");
  // Qt's offscreen font database under Windows takes every face it loads as scalable.
  if (QFontDatabase::isSmoothlyScalable(bitmapFamily))
    QSKIP("this font database does not tell the bitmap face from a scalable one");
}

void FontsTest::thaiFacesAreScalableAndDrawThai_data() {
  QTest::addColumn<platform::Face>("face");
  QTest::addColumn<QString>("text");

  QTest::newRow("a factor caption") << platform::Face::FormText << "สภาวะกรดด่าง ในน้ำลาย";
  QTest::newRow("a patient's name and code")
      << platform::Face::FormText << "นางสาวสำราญ ใจดี HN 2545-0173";
  QTest::newRow("a chart label") << platform::Face::ChartLabels << "46%";
  QTest::newRow("the chart's message") << platform::Face::ChartMessage << "ป้อนข้อมูลอีก 6 ค่า";
}

void FontsTest::thaiFacesAreScalableAndDrawThai() {
  QFETCH(platform::Face, face);
  QFETCH(QString, text);

  const QFont font = platform::PixelFont(face, 16);
  const QString drawn = QFontInfo(font).family();
  QVERIFY2(QFontDatabase::isSmoothlyScalable(drawn), qPrintable(drawn));
  QVERIFY2(QFontDatabase::writingSystems(drawn).contains(QFontDatabase::Thai), qPrintable(drawn));
  const QFontMetrics metrics(font);
  for (const char32_t c : text.toUcs4())
    QVERIFY2(metrics.inFontUcs4(c),
             qPrintable(
                 QString("%1 lacks U+%2").arg(drawn).arg(static_cast<uint>(c), 4, 16, QChar('0'))));
}

void FontsTest::printedTextIsScalableAndDrawsThai() {
  const QFont font = platform::PaperFont(platform::Family(platform::Face::PrintText), 60, false);
  const QString drawn = QFontInfo(font).family();
  QVERIFY2(QFontDatabase::isSmoothlyScalable(drawn), qPrintable(drawn));
  QVERIFY2(QFontDatabase::writingSystems(drawn).contains(QFontDatabase::Thai), qPrintable(drawn));
}

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
