/*
 * Compares platform::DisplayedLines, WrappedLines and DisplayedLineIndex with the lines Qt itself
 * lays out in a QPlainTextEdit. A BoxInDialog holds the text at a known width, and the reference
 * comes from LaidOutLines for whole texts or LaidOutLineAt for single positions. Order matters in
 * the position loops: LaidOutLineAt forces layouts, so the index's answers are gathered before it
 * runs and cannot lean on them.
 */
#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>
#include <memory>

#include "platform/displayed_lines.h"
#include "platform/fonts.h"
#include "tests/laid_out_lines.h"

namespace {

// A read-only wrapped box with an always-on bar at a fixed place in a fixed-size dialog, the
// way the program's advice and comment boxes are built.
struct BoxInDialog {
  // Declared before box, which takes it as parent during initialisation. The dialog owns the box
  // and deletes it.
  std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
  QPlainTextEdit* box = new QPlainTextEdit(dialog.get());

  // width is the outer width of the box; frame, scroll bar and document margins take their share
  // of it. The bar stays on so that the wrap width does not depend on the amount of text.
  BoxInDialog(const QString& text, int width) {
    dialog->setFixedSize(width + 40, 300);
    box->setGeometry(18, 30, width, 200);
    box->setFont(platform::PixelFont(platform::Face::FormText, 16));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setReadOnly(true);
    box->setPlainText(text);
  }

  void Show() {
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  }
};

// Gives the line number within the whole document: the lines of the blocks before the target, plus
// the line inside it. If the first block wraps into 3 lines and the position is on the second line
// of the next, the result is 3 + 1 = 4.
int LaidOutLineAt(const QPlainTextEdit& box, int position) {
  QTextDocument& document = *box.document();
  int index = 0;
  const QTextBlock target = document.findBlock(position);
  for (QTextBlock block = document.begin(); block != target; block = block.next()) {
    // Called for its side effect: the plain text layout lays a block out when its rectangle is
    // asked for, and until then the line count may be 0.
    document.documentLayout()->blockBoundingRect(block);
    index += block.layout()->lineCount();
  }
  document.documentLayout()->blockBoundingRect(target);
  return index + target.layout()->lineForTextPosition(position - target.position()).lineNumber();
}

// Thai puts spaces between phrases and not between words, so wrapping this needs word-break
// analysis.
const QString thaiSentence = QStringLiteral(
    "  โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ บ่งชี้ให้เห็นถึงความเสี่ยงต่อการเกิดโรคฟันผุสูงมาก "
    "ซึ่งควรได้รับการแก้ไขโดยเร็วที่สุด ปัจจัยเสี่ยงที่สำคัญคือ อัตราการหลั่งของน้ำลายที่ต่ำมาก");
const QString latinSentence = QStringLiteral(
    "Mutans streptococci and the plaque amount are both high, so both are to be brought down "
    "by better oral hygiene and professional cleaning, with chlorhexidine gel where needed.");

}  // namespace

class DisplayedLinesTest : public QObject {
  Q_OBJECT

 private slots:
  void SameLinesAsTheShownBox_data();
  void SameLinesAsTheShownBox();
  void LongLineWrapsIntoLinesThatFit_data();
  void LongLineWrapsIntoLinesThatFit();
  void StoredLinesShowAsTheyWereStored_data();
  void StoredLinesShowAsTheyWereStored();
  void NarrowerBoxGivesMoreLines();
  void EmptyTextHasNoLines();
  void EmptyLastLineIsNotCounted();
  void LineAtEveryPositionMatchesTheShownBox_data();
  void LineAtEveryPositionMatchesTheShownBox();
  void LineAtAfterFinalBreakIsPastTheCountedLines();
  void IndexFollowsEveryChange_data();
  void IndexFollowsEveryChange();
};

void DisplayedLinesTest::SameLinesAsTheShownBox_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("width");
  QTest::newRow("latin wraps") << latinSentence << 300;
  QTest::newRow("thai wraps") << thaiSentence << 300;
  QTest::newRow("thai in the advice box") << thaiSentence + thaiSentence << 594;
  QTest::newRow("paragraphs with an empty line")
      << thaiSentence + "\n\n" + latinSentence + "\n" + " " << 420;
  QTest::newRow("short lines") << QStringLiteral("  ก\nข \n ") << 594;
  QTest::newRow("one word wider than the box")
      << QStringLiteral("ความเสี่ยงต่อการเกิดโรคฟันผุความเสี่ยงต่อการเกิดโรคฟันผุ") << 120;
}

// Takes the lines three ways: from the box before it is shown, from the text with just a font and
// a width, and from the shown box. All must equal Qt's layout, so asking does not require a
// visible window.
void DisplayedLinesTest::SameLinesAsTheShownBox() {
  QFETCH(QString, text);
  QFETCH(int, width);
  BoxInDialog fixture(text, width);
  const QStringList beforeShow = platform::DisplayedLines(*fixture.box);
  // Laid out from the text alone, at the box's width, as printing lays out the advice.
  const QStringList withoutBox =
      platform::WrappedLines(text, fixture.box->font(), platform::DisplayedLineWidth(*fixture.box));
  fixture.Show();
  QCOMPARE(platform::DisplayedLines(*fixture.box), LaidOutLines(*fixture.box));
  QCOMPARE(beforeShow, LaidOutLines(*fixture.box));
  QCOMPARE(withoutBox, LaidOutLines(*fixture.box));
}

void DisplayedLinesTest::LongLineWrapsIntoLinesThatFit_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("latin") << latinSentence;
  QTest::newRow("thai") << thaiSentence;
}

void DisplayedLinesTest::LongLineWrapsIntoLinesThatFit() {
  QFETCH(QString, text);
  BoxInDialog fixture(text, 250);
  const QStringList lines = platform::DisplayedLines(*fixture.box);
  // Fewer lines would mean hardly any wrapping was tested. Joined with nothing between them, the
  // lines must give the text back, so a space at a wrap stays on its line.
  QVERIFY2(lines.size() >= 3, qPrintable(lines.join('|')));
  QCOMPARE(lines.join(QString()), text);
  fixture.Show();
  // The margin comes off both sides: a viewport of 230 pixels with Qt's default margin of 4 leaves
  // 222.
  const qreal available =
      fixture.box->viewport()->width() - 2 * fixture.box->document()->documentMargin();
  const QFontMetricsF metrics(fixture.box->document()->defaultFont());
  for (const QString& line : lines) {
    QVERIFY2(metrics.horizontalAdvance(line.trimmed()) <= available, qPrintable(line));
  }
}

// Lines as the box stored them come back as one line each: most are told without laying
// them out, which must agree with the box's own layout, also for lines filling the width.
void DisplayedLinesTest::StoredLinesShowAsTheyWereStored_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("thai") << (thaiSentence + " ").repeated(6);
  QTest::newRow("latin") << (latinSentence + " ").repeated(6);
  QTest::newRow("kerned capitals") << QString("AVAWAY To Ty Yo LT ").repeated(30);
  QTest::newRow("marks and emoji")
      << QString::fromUtf8("café ฟั่นผุ 👍🏽 น้ำ ญี่ปุ่น ")
             .repeated(20);
  QTest::newRow("one long word") << QString("ฟันผุ").repeated(80);
}

// Stores the displayed lines as paragraphs and opens them in a box of the same width. Five lines
// become five paragraphs, and each must fit on one line again; a line that wrapped would give a
// sixth.
void DisplayedLinesTest::StoredLinesShowAsTheyWereStored() {
  QFETCH(QString, text);
  BoxInDialog typed(text, 300);
  typed.Show();
  const QStringList stored = platform::DisplayedLines(*typed.box);
  QVERIFY(stored.size() > 3);

  BoxInDialog reopened(stored.join('\n'), 300);
  const QStringList beforeShow = platform::DisplayedLines(*reopened.box);
  reopened.Show();
  QCOMPARE(platform::DisplayedLines(*reopened.box), LaidOutLines(*reopened.box));
  QCOMPARE(beforeShow, LaidOutLines(*reopened.box));
  QCOMPARE(LaidOutLines(*reopened.box), stored);
}

void DisplayedLinesTest::NarrowerBoxGivesMoreLines() {
  BoxInDialog wide(thaiSentence, 594);
  BoxInDialog narrow(thaiSentence, 200);
  const QStringList wideLines = platform::DisplayedLines(*wide.box);
  const QStringList narrowLines = platform::DisplayedLines(*narrow.box);
  QVERIFY(narrowLines.size() > wideLines.size());
  QCOMPARE(narrowLines.join(QString()), wideLines.join(QString()));
}

void DisplayedLinesTest::EmptyTextHasNoLines() {
  BoxInDialog fixture(QString(), 594);
  QVERIFY(platform::DisplayedLines(*fixture.box).isEmpty());
  fixture.Show();
  platform::DisplayedLineIndex index(*fixture.box);
  QCOMPARE(index.Count(), 0);
  QCOMPARE(index.LineAt(0), 0);
}

void DisplayedLinesTest::EmptyLastLineIsNotCounted() {
  BoxInDialog fixture(QStringLiteral("  ก\n\n ข\n"), 594);
  // Four paragraphs give three lines: the empty one in the middle and the leading spaces are kept,
  // the empty last one is dropped.
  QCOMPARE(platform::DisplayedLines(*fixture.box), (QStringList{"  ก", "", " ข"}));
}

void DisplayedLinesTest::LineAtEveryPositionMatchesTheShownBox_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("thai wrapped") << thaiSentence + "\n\n" + thaiSentence;
  QTest::newRow("latin wrapped") << latinSentence + "\n" + latinSentence;
}

void DisplayedLinesTest::LineAtEveryPositionMatchesTheShownBox() {
  QFETCH(QString, text);
  BoxInDialog fixture(text, 300);
  fixture.Show();
  platform::DisplayedLineIndex index(*fixture.box);
  QList<int> lineAt;
  for (int position = 0; position <= text.size(); ++position) {
    lineAt.append(index.LineAt(position));
  }
  // Without wrapping the last index would be 2 for the Thai row, with its three paragraphs, and 1
  // for the Latin one, so 4 proves that lines wrapped.
  QVERIFY(lineAt.last() >= 4);
  QCOMPARE(index.Count(), platform::DisplayedLines(*fixture.box).size());
  for (int position = 0; position <= text.size(); ++position) {
    QCOMPARE(lineAt[position], LaidOutLineAt(*fixture.box, position));
  }
}

void DisplayedLinesTest::LineAtAfterFinalBreakIsPastTheCountedLines() {
  BoxInDialog fixture(thaiSentence + "\n", 300);
  fixture.Show();
  platform::DisplayedLineIndex index(*fixture.box);
  const int lineCount = int(platform::DisplayedLines(*fixture.box).size());
  QCOMPARE(index.Count(), lineCount);
  // If the sentence wraps into 3 lines, Count() is 3. The position after the break is in the
  // uncounted empty paragraph and gives 3; the break itself belongs to the last line and gives 2.
  QCOMPARE(index.LineAt(int(thaiSentence.size()) + 1), lineCount);
  QCOMPARE(index.LineAt(int(thaiSentence.size())), lineCount - 1);
}

void DisplayedLinesTest::IndexFollowsEveryChange_data() {
  QTest::addColumn<std::function<void(QPlainTextEdit&)>>("change");
  using Change = std::function<void(QPlainTextEdit&)>;
  const auto at = [](QPlainTextEdit& box, int position) {
    QTextCursor cursor(box.document());
    cursor.setPosition(position);
    return cursor;
  };

  QTest::newRow("type into a wrapped line")
      << Change([&](QPlainTextEdit& box) { at(box, 10).insertText(thaiSentence); });
  QTest::newRow("split a line") << Change([&](QPlainTextEdit& box) { at(box, 40).insertBlock(); });
  // The position is the break after the first paragraph, so deleting one character joins it to the
  // second.
  QTest::newRow("join two lines") << Change(
      [&](QPlainTextEdit& box) { at(box, int(thaiSentence.size())).deleteChar(); });
  QTest::newRow("remove across lines") << Change([&](QPlainTextEdit& box) {
    QTextCursor cursor = at(box, 5);
    // Two breaks lie before the third paragraph, so this ends 8 characters into it, and the
    // selection takes in the whole Latin paragraph.
    cursor.setPosition(int(thaiSentence.size() + latinSentence.size()) + 10,
                       QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  });
  QTest::newRow("paste many lines") << Change(
      [&](QPlainTextEdit& box) { at(box, 20).insertText((latinSentence + "\n").repeated(30)); });
  QTest::newRow("undo a paste") << Change([&](QPlainTextEdit& box) {
    at(box, 20).insertText((thaiSentence + "\n").repeated(5));
    box.undo();
  });
  QTest::newRow("new text") << Change(
      [&](QPlainTextEdit& box) { box.setPlainText(latinSentence + "\n\n" + thaiSentence); });
  // This row and the next leave the text alone: just the width or the font changes, and the wraps
  // with it.
  QTest::newRow("narrower box") << Change([](QPlainTextEdit& box) { box.resize(230, 200); });
  QTest::newRow("larger font") << Change(
      [](QPlainTextEdit& box) { box.setFont(platform::PixelFont(platform::Face::FormText, 22)); });
}

// The index is asked before and after each change; what it answers afterwards must match a
// layout of the whole text.
void DisplayedLinesTest::IndexFollowsEveryChange() {
  QFETCH(std::function<void(QPlainTextEdit&)>, change);
  const QString text = thaiSentence + "\n" + latinSentence + "\n" + thaiSentence + latinSentence;
  BoxInDialog fixture(text, 300);
  fixture.Show();
  // Made before the change and kept through it. Asking for Count() first makes it answer for the
  // old lines, so anything left over from them would show up below.
  platform::DisplayedLineIndex index(*fixture.box);
  const int before = index.Count();
  QCOMPARE(before, platform::DisplayedLines(*fixture.box).size());

  change(*fixture.box);
  // Read after the change, as the length may differ. Qt counts the final paragraph end too, so 10
  // characters give 11 and the loops reach the end position.
  const int characters = fixture.box->document()->characterCount();
  QList<int> lineAt;
  for (int position = 0; position < characters; ++position) lineAt.append(index.LineAt(position));
  const int count = index.Count();
  QCOMPARE(count, platform::DisplayedLines(*fixture.box).size());
  for (int position = 0; position < characters; ++position) {
    QCOMPARE(lineAt[position], LaidOutLineAt(*fixture.box, position));
  }
}

QTEST_MAIN(DisplayedLinesTest)
#include "displayed_lines_test.moc"
