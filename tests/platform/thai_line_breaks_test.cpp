#include <QFontMetricsF>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include "platform/fonts.h"

// Thai is written without blanks between words, so a wrapped Thai line may end only where a word
// does. Qt finds those places with libthai, which it loads at run time: where libthai or its
// word list is missing, Thai lines break only at blanks and run out of their boxes.
class ThaiLineBreaksTest : public QObject {
  Q_OBJECT

 private slots:
  void linesMayBreakBetweenWords_data();
  void linesMayBreakBetweenWords();
  void wrappedSentenceStaysInsideItsWidth();
};

// Each row is a text with a bar wherever a line may break.
void ThaiLineBreaksTest::linesMayBreakBetweenWords_data() {
  QTest::addColumn<QString>("pieces");

  QTest::newRow("the chance") << "โอกาส|เลี่ยง|การ|เกิด|ฟัน|ผุ|ใหม่";
  QTest::newRow("brushing") << "ควร|แปรง|ฟัน|ด้วย|ยาสีฟัน|ผสม|ฟลูออไรด์|วัน|ละ|สอง|ครั้ง";
  // A blank stays with the word before it.
  QTest::newRow("with a blank") << "ตัวเลข|เหล่า|นี้|เป็น|ค่า|ประมาณ|ของ|โปรแกรม |ไม่|ใช่|คำ|สัญญา";
}

void ThaiLineBreaksTest::linesMayBreakBetweenWords() {
  QFETCH(QString, pieces);
  const QString text = QString(pieces).remove('|');

  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
  QStringList found;
  for (qsizetype start = 0, end; (end = finder.toNextBoundary()) != -1; start = end) {
    found << text.mid(start, end - start);
  }
  QCOMPARE(found.join('|'), pieces);
}

// The advice box's own face: a sentence with no blank, laid out a third of its width wide.
void ThaiLineBreaksTest::wrappedSentenceStaysInsideItsWidth() {
  const QString sentence = "ควรแปรงฟันด้วยยาสีฟันผสมฟลูออไรด์วันละสองครั้งและลดการกินของว่างระหว่างมื้อ";
  const QFont font = platform::PixelFont(platform::Face::FormText, 16);
  const qreal width = QFontMetricsF(font).horizontalAdvance(sentence) / 3;
  QTextLayout layout(sentence, font);

  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
  }
  layout.endLayout();

  QVERIFY2(layout.lineCount() >= 3, qPrintable(QString::number(layout.lineCount())));
  for (int i = 0; i < layout.lineCount(); ++i) {
    QVERIFY2(layout.lineAt(i).naturalTextWidth() <= width,
             qPrintable(QString("line %1 is %2 wide, the box %3")
                            .arg(i)
                            .arg(layout.lineAt(i).naturalTextWidth())
                            .arg(width)));
  }
}

QTEST_MAIN(ThaiLineBreaksTest)
#include "thai_line_breaks_test.moc"
