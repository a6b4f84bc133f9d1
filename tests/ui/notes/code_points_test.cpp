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
  void CutNeverBreaksACluster_data();
  void CutNeverBreaksACluster();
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
  // The second "e" would lose its accent: it goes with it.
  QTest::newRow("combining mark stays with its letter")
      << QString::fromUtf8("e\u0301e\u0301") << 3 << QString::fromUtf8("e\u0301");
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

// Every row cuts inside a sign a person reads as one; the whole sign goes.
void CodePointsTest::CutNeverBreaksACluster_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("expected");

  const QString thailand = QString::fromUtf8("🇹🇭");             // two regional indicators
  const QString family = QString::fromUtf8("👨\u200D👩\u200D👧");  // five code points
  QTest::newRow("flag") << thailand + thailand << 3 << thailand;
  QTest::newRow("lone flag half") << "ab" + thailand << 3 << "ab";
  QTest::newRow("family before its last joiner") << "a" + family << 5 << "a";
  QTest::newRow("family after a joiner") << "a" + family << 3 << "a";
  QTest::newRow("accent") << QString::fromUtf8("cafe\u0301") << 4 << "caf";
  QTest::newRow("thai tone mark") << QString::fromUtf8("มีที่") << 4 << QString::fromUtf8("มี");
  QTest::newRow("thai vowel mark") << QString::fromUtf8("มีที่") << 3 << QString::fromUtf8("มี");
  QTest::newRow("thai sara am") << QString::fromUtf8("น้ำ") << 2 << "";
  QTest::newRow("skin tone") << QString::fromUtf8("ok👍🏽") << 3 << "ok";
  QTest::newRow("keycap") << QString::fromUtf8("1\uFE0F\u20E3") << 2 << "";
  QTest::newRow("carriage return and line feed") << "a\r\nb" << 2 << "a";
  QTest::newRow("cut right after a cluster")
      << QString::fromUtf8("ab👍🏽c") << 4 << QString::fromUtf8("ab👍🏽");
  // A long paste is cut where it is short: only the end matters, far into the text.
  const QString paste = QString("x").repeated(100000);
  QTest::newRow("flag deep in a long paste") << paste + thailand + "y" << 100001 << paste;
  // A letter with more marks than the cut looks back over stays whole.
  const QString marks = QString(QChar(0x0301)).repeated(600);
  QTest::newRow("cluster longer than the look-back") << "ab" + marks << 400 << "a";
  QTest::newRow("cluster ending just before the cut") << "a" + marks + "b" << 601 << "a" + marks;
  // How signs fall near the cut can hang on text far from it.
  const QString acute(QChar(0x0301));
  QTest::newRow("marks taking the script of a letter far past the cut")
      << acute.repeated(10) + QChar(0x0D15) << 1 << acute;  // Malayalam ka: each mark alone
  const QString half = QString::fromUtf8("🇹");
  QTest::newRow("flag halves paired from a lone half far back")
      << half + thailand.repeated(200) << 201 << half + thailand.repeated(99) + half;
}

void CodePointsTest::CutNeverBreaksACluster() {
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
