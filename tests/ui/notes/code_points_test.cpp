#include <QTest>

#include "ui/notes/code_points.h"

namespace {

const QString kGrin = QString::fromUtf8("😀");  // one character, two UTF-16 units
const QString kThai = QString::fromUtf8("สวัสดีครับ");
const QChar kHigh = QChar(0xD83D);  // a high surrogate with no partner

}  // namespace

class CodePointsTest : public QObject {
  Q_OBJECT

 private slots:
  void CutKeepsWholeCharacters_data();
  void CutKeepsWholeCharacters();
  void CountsCharacters_data();
  void CountsCharacters();
};

void CodePointsTest::CutKeepsWholeCharacters_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("expected");

  QTest::newRow("ascii") << "abcdef" << 3 << "abc";
  QTest::newRow("count beyond the end") << "abc" << 31 << "abc";
  QTest::newRow("exact length") << "abc" << 3 << "abc";
  QTest::newRow("zero") << "abc" << 0 << "";
  QTest::newRow("negative") << "abc" << -4 << "";
  QTest::newRow("empty") << "" << 5 << "";
  // Cutting by UTF-16 units at 3 would leave half of the emoji.
  QTest::newRow("pair at the cut") << "ab" + kGrin + "c" << 3 << "ab" + kGrin;
  QTest::newRow("pair just past the cut") << "ab" + kGrin << 2 << "ab";
  QTest::newRow("only emoji") << kGrin.repeated(40) << 31 << kGrin.repeated(31);
  // Thai is one character per code point: the cut falls after the third one.
  QTest::newRow("thai") << kThai << 3 << QString::fromUtf8("สวั");
  QTest::newRow("combining mark counts alone")
      << QString::fromUtf8("e\u0301e\u0301") << 3 << QString::fromUtf8("e\u0301e");
  QTest::newRow("unpaired surrogate counts as one")
      << QString(kHigh) + "ab" << 2 << QString(kHigh) + "a";
  QTest::newRow("unpaired surrogate at the end")
      << "ab" + QString(kHigh) << 5 << "ab" + QString(kHigh);
}

void CodePointsTest::CutKeepsWholeCharacters() {
  QFETCH(QString, text);
  QFETCH(int, count);
  QFETCH(QString, expected);
  QCOMPARE(CutToCodePoints(text, count), expected);
}

void CodePointsTest::CountsCharacters_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<qsizetype>("expected");

  QTest::newRow("empty") << "" << qsizetype(0);
  QTest::newRow("ascii") << "abc" << qsizetype(3);
  QTest::newRow("emoji") << kGrin.repeated(5) << qsizetype(5);
  QTest::newRow("thai") << kThai << qsizetype(10);
  QTest::newRow("mixed") << "a" + kGrin + QString::fromUtf8("ก่") << qsizetype(4);
  QTest::newRow("unpaired surrogates") << QString(kHigh) + QString(kHigh) << qsizetype(2);
}

void CodePointsTest::CountsCharacters() {
  QFETCH(QString, text);
  QFETCH(qsizetype, expected);
  QCOMPARE(CodePointCount(text), expected);
}

QTEST_APPLESS_MAIN(CodePointsTest)
#include "code_points_test.moc"
