/*
 * Tests the advice text from the ten entered fields through to the lines seen in the memo.
 * BuildAdviceText converts the fields, picks one of five page sets by the chance and fills a
 * string list, which the dialog then shows. Expected texts are put together from the page sets
 * themselves, so the tests pin down which pages are chosen, their order and the separators rather
 * than the wording. Further tests cover refused fields, the dialog's layout and focus, and whether
 * line wrapping worked out without showing the dialog agrees with what the memo shows.
 */
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>

#include "advice/advice_lines.h"
#include "advice/advice_page_set.h"
#include "advice/build_advice_text.h"
#include "platform/displayed_lines.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/read_only_memo.h"
#include "tests/find_child.h"
#include "tests/laid_out_lines.h"
#include "ui/advice/tadvice.h"

using namespace Qt::StringLiterals;

namespace {

using FieldTexts = std::array<QString, 10>;

// A complete high-risk assessment; its advice comes from the 0-20 set.
const FieldTexts highRiskFields = {"3", "1", "3", "3", "0", "0", "1", "0", "0", "2"};

// Empty lines are kept, so the indexes match the memo's lines; an empty memo gives one empty
// string, not an empty list.
QStringList MemoLines(const QPlainTextEdit& memo) {
  return memo.toPlainText().split(u'\n');
}

}  // namespace

// Qt Test calls initTestCase once, and init before every test function and again for each data
// row. A slot whose name ends in _data supplies the rows for the slot named without that ending.
class AdviceTextTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void FullTextForAHighRiskAssessment();
  void BuildingTwiceGivesTheSameText();
  void OperationsAppendToTheTarget();
  void BandChoosesTheSet_data();
  void BandChoosesTheSet();
  void FieldConversion_data();
  void FieldConversion();
  void EverySelectablePageExistsInItsSet_data();
  void EverySelectablePageExistsInItsSet();
  void DialogLayout();
  void OkButtonHasTheFocusAndCloses();
  void DisplayedLinesOfTheMemoWrapLongLines();
  void LaidOutAsTheMemoShowsThem_data();
  void LaidOutAsTheMemoShowsThem();

 private:
  advice::AdvicePageSet dlg0020{0};
  advice::AdvicePageSet dlg2040{1};
  advice::AdvicePageSet dlg4060{2};
  advice::AdvicePageSet dlg6080{3};
  advice::AdvicePageSet dlg80100{4};
  // Holds pointers to the five members above, in page set order, so sets[2] is the set constructed
  // with 2.
  advice::AdvicePageSets sets{&dlg0020, &dlg2040, &dlg4060, &dlg6080, &dlg80100};
  std::unique_ptr<advice::TAdvice> dialog;
  // Outlives a single Build call, which lets tests see whether a build replaces or keeps what was
  // there; init empties it.
  QStringList adviceText;

  // Builds the advice text and shows it in the dialog, as the interpretation command does.
  std::optional<QString> Build(const FieldTexts& fields, double chance) {
    // A returned string is the refusal message and std::nullopt means success. After a refusal the
    // dialog keeps what it showed before.
    std::optional<QString> refusal = advice::BuildAdviceText(fields, chance, sets, adviceText);
    if (!refusal) dialog->SetAdviceText(adviceText);
    return refusal;
  }
};

void AdviceTextTest::initTestCase() {
  platform::MessageBox::AnswerAutomatically();
}

// A fresh dialog for each test and data row keeps resizing, focus and text from leaking into the
// next one.
void AdviceTextTest::init() {
  dialog = std::make_unique<advice::TAdvice>();
  adviceText.clear();
  platform::MessageBox::ClearRecorded();
}

// A chance of 12.4 selects set 0, and the scores select six of its pages. A line holding one blank
// separates neighbouring pages, with none after the last page, 9.1: 26 page lines and 5 separators
// make the 31 lines.
void AdviceTextTest::FullTextForAHighRiskAssessment() {
  QCOMPARE(Build(highRiskFields, 12.4), std::nullopt);
  // The pages' own texts are the catalogue test's; here the choice and order of the pages count.
  QStringList expected;
  for (const char* key : {"1.4", "2.1", "3.1", "5.3", "8.1", "9.1"}) {
    expected += dlg0020.Page(QString::fromLatin1(key))->lines;
    if (QLatin1String(key) != "9.1") expected.append(u" "_s);
  }
  QCOMPARE(expected.size(), 31);
  const QStringList lines = MemoLines(dialog->Memo());
  // Compared first, so that the loop below cannot index past the end of lines.
  QCOMPARE(lines.size(), expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i) QCOMPARE(lines[i], expected[i]);
  // The cursor stands at the start, not behind the inserted text.
  QCOMPARE(dialog->Memo().textCursor().position(), 0);
}

// adviceText still holds the first result when the second build starts. Appending would give 62
// blocks, so the count of 31 shows that a build replaces the old text.
void AdviceTextTest::BuildingTwiceGivesTheSameText() {
  QPlainTextEdit& memo = dialog->Memo();
  QCOMPARE(Build(highRiskFields, 12.4), std::nullopt);
  const QString first = memo.toPlainText();
  QCOMPARE(Build(highRiskFields, 12.4), std::nullopt);
  QCOMPARE(memo.toPlainText(), first);
  QCOMPARE(memo.blockCount(), 31);
}

// Unlike BuildAdviceText, a page set's Advice keeps what the target holds and adds its pages
// behind it, without a separator before the first one.
void AdviceTextTest::OperationsAppendToTheTarget() {
  QStringList target{u"  earlier"_s};
  const advice::FactorScores allMissing = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  dlg6080.Advice(allMissing, target);
  QStringList expected = {u"  earlier"_s};
  for (const char* key : {"1.4", "2.1", "3.4", "5.2", "9.1"}) {
    expected += dlg6080.Page(QString::fromLatin1(key))->lines;
    if (QLatin1String(key) != "9.1") expected.append(u" "_s);
  }
  QCOMPARE(target, expected);
}

// The rows stand on both sides of each boundary. A chance ending in .5 still belongs to the lower
// set, as 20.5 does to set 0, while 20.6 already gives set 1.
void AdviceTextTest::BandChoosesTheSet_data() {
  QTest::addColumn<double>("chance");
  QTest::addColumn<int>("pageSet");
  QTest::newRow("0") << 0.0 << 0;
  QTest::newRow("20.5") << 20.5 << 0;
  QTest::newRow("20.6") << 20.6 << 1;
  QTest::newRow("40.5") << 40.5 << 1;
  QTest::newRow("41") << 41.0 << 2;
  QTest::newRow("60.5") << 60.5 << 2;
  QTest::newRow("61") << 61.0 << 3;
  QTest::newRow("80.5") << 80.5 << 3;
  QTest::newRow("81") << 81.0 << 4;
  QTest::newRow("100") << 100.0 << 4;
}

void AdviceTextTest::BandChoosesTheSet() {
  QFETCH(double, chance);
  QFETCH(int, pageSet);
  const FieldTexts fields = {"1", "0", "2", "1", "2", "3", "9", " ", "1", "1"};
  // The scores the fields must convert to: the blank in the eighth field counts as 9, just like
  // the 9 typed in the seventh.
  const advice::FactorScores scores = {1, 0, 2, 1, 2, 3, 9, 9, 1, 1};
  // Ordered by page set, as the loop below uses the index as the set's number.
  const std::function<void(QStringList&)> operations[] = {
      [&](QStringList& t) { dlg0020.Advice(scores, t); },
      [&](QStringList& t) { dlg2040.Advice(scores, t); },
      [&](QStringList& t) { dlg4060.Advice(scores, t); },
      [&](QStringList& t) { dlg6080.Advice(scores, t); },
      [&](QStringList& t) { dlg80100.Advice(scores, t); },
  };
  QSet<QString> texts;
  QString expected;
  for (int set = 0; set < 5; ++set) {
    QStringList direct;
    operations[set](direct);
    texts.insert(direct.join(u'\n'));
    if (set == pageSet) expected = direct.join(u'\n');
  }
  QCOMPARE(texts.size(), 5);  // the sets' texts differ, so the comparison tells them apart
  QCOMPARE(Build(fields, chance), std::nullopt);
  QCOMPARE(dialog->Memo().toPlainText(), expected);
}

// A field is accepted when it is one single blank or an ASCII integer, with or without a sign,
// that fits 16 signed bits: -32768 passes and 32768 does not. An empty field is not the same as a
// blank one.
void AdviceTextTest::FieldConversion_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("accepted");
  QTest::newRow("digit") << u"2"_s << true;
  QTest::newRow("blank") << u" "_s << true;
  QTest::newRow("signed") << u"-1"_s << true;
  QTest::newRow("plus") << u"+3"_s << true;
  QTest::newRow("16-bit bound") << u"-32768"_s << true;
  QTest::newRow("letter") << u"a"_s << false;
  QTest::newRow("Thai letter") << u"ก"_s << false;
  QTest::newRow("empty") << QString() << false;
  QTest::newRow("two blanks") << u"  "_s << false;
  QTest::newRow("blank then digit") << u" 1"_s << false;
  QTest::newRow("sign alone") << u"-"_s << false;
  QTest::newRow("Thai digit") << u"๒"_s << false;
  QTest::newRow("beyond 16 bits") << u"32768"_s << false;
}

void AdviceTextTest::FieldConversion() {
  QFETCH(QString, text);
  QFETCH(bool, accepted);
  // Recognisable old text: a successful build must replace it, and a refused one must leave it
  // exactly as it is, so no partial advice may reach the target.
  const QStringList previous{u"  previous advice"_s, u" "_s, u"  kept"_s};
  adviceText = previous;
  FieldTexts fields = highRiskFields;
  fields[6] = text;
  const std::optional<QString> refusal = advice::BuildAdviceText(fields, 12.4, sets, adviceText);
  if (accepted) {
    QCOMPARE(refusal, std::nullopt);
    QVERIFY(adviceText.front().startsWith(u"  โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ"_s));
  } else {
    // The message quotes the field as entered, so an empty field gives a pair of quotes with
    // nothing between them.
    QCOMPARE(refusal, u"'%1' is not a valid integer value"_s.arg(text));
    QCOMPARE(adviceText, previous);
  }
  // Refusing is the caller's to show.
  QVERIFY(platform::MessageBox::Recorded().isEmpty());
}

void AdviceTextTest::EverySelectablePageExistsInItsSet_data() {
  QTest::addColumn<int>("pageSet");
  for (int set = 0; set < 5; ++set) QTest::newRow(qPrintable(QString::number(set))) << set;
}

// Over every combination of the values the rules read, the pages chosen are exactly the
// pages of the set: none is missing and none is unreachable.
void AdviceTextTest::EverySelectablePageExistsInItsSet() {
  QFETCH(int, pageSet);
  const advice::AdvicePageSet* const all[] = {&dlg0020, &dlg2040, &dlg4060, &dlg6080, &dlg80100};
  const std::int16_t values[] = {0, 1, 2, 3, 9};
  QSet<QString> chosen;
  // Rows 0 and 1 keep these values throughout; the others are overwritten by vary.
  advice::FactorScores scores = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  // Sets one row per level of recursion and selects pages once rows 2 to 9 are filled. Seven rows
  // take five values and row 8 takes four, which makes 312500 combinations for each page set.
  const std::function<void(int)> vary = [&](int row) {
    if (row == 10) {
      for (const std::string& key : advice::SelectAdvicePages(pageSet, scores)) {
        chosen.insert(QString::fromStdString(key));
      }
      return;
    }
    for (std::int16_t value : values) {
      if (row == 8 && value == 3) continue;
      scores[row] = value;
      vary(row + 1);
    }
  };
  vary(2);
  QSet<QString> present;
  for (const advice::AdvicePage& page : all[pageSet]->Pages()) present.insert(page.key);
  QCOMPARE(chosen, present);
}

void AdviceTextTest::DialogLayout() {
  const advice::TAdvice& advice = *dialog;
  QCOMPARE(advice.windowTitle(), u" การแปลผลและมาตรการที่แนะนำ "_s);
  QCOMPARE(advice.size(), QSize(629, 490));
  // Equal bounds fix the size, so the user cannot resize the dialog.
  QCOMPARE(advice.minimumSize(), advice.maximumSize());
  QCOMPARE(advice.font().pixelSize(), 16);
  QVERIFY(advice.font().bold());
  QCOMPARE(advice.font().family(), platform::InstalledFamily(u"MS Sans Serif"_s));

  const auto* memo = FindChild<QPlainTextEdit>(advice, u"MemoAdvice"_s);
  QCOMPARE(memo, &advice.Memo());
  QCOMPARE(memo->geometry(), QRect(18, 30, 594, 387));
  QVERIFY(memo->isReadOnly());
  QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(memo->palette().color(QPalette::Base), memo->palette().color(QPalette::Button));
  QCOMPARE(memo->font().pixelSize(), 16);
  QVERIFY(!memo->font().bold());

  const auto* ok = FindChild<QPushButton>(advice, u"OKBtn"_s);
  QCOMPARE(ok->text(), u"ตกลง"_s);
  QCOMPARE(ok->geometry(), QRect(265, 434, 103, 39));
}

void AdviceTextTest::OkButtonHasTheFocusAndCloses() {
  auto* ok = FindChild<QPushButton>(*dialog, u"OKBtn"_s);
  for (int opening = 0; opening < 2; ++opening) {
    bool focused = false;
    // Queued before exec, which blocks, and run by exec's own event loop. The click follows even
    // when the focus check fails, so exec returns and the test fails instead of hanging.
    QTimer::singleShot(0, dialog.get(), [&] {
      focused = QTest::qWaitForWindowActive(dialog.get()) && QApplication::focusWidget() == ok;
      // A click into the memo moves the focus; the next opening gives it back to OK.
      dialog->Memo().setFocus();
      QTest::mouseClick(ok, Qt::LeftButton);
    });
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QVERIFY(focused);
    QVERIFY(!dialog->isVisible());
  }
}

// The lines are taken once before the dialog is shown and once after, and must agree. The chance
// of 45.0 selects set 2.
void AdviceTextTest::DisplayedLinesOfTheMemoWrapLongLines() {
  QPlainTextEdit& memo = dialog->Memo();
  FieldTexts fields = highRiskFields;
  fields[7] = u"2"_s;  // adds the seven-line saliva page, whose lines are the widest
  QCOMPARE(Build(fields, 45.0), std::nullopt);
  const QStringList before = platform::DisplayedLines(memo);
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  QCOMPARE(platform::DisplayedLines(memo), before);

  const QFontMetricsF metrics(memo.font());
  // The width left for text: the viewport less the document's margin on both sides.
  const qreal available = memo.viewport()->width() - 2 * memo.document()->documentMargin();
  int wrapped = 0;
  qsizetype next = 0;
  // Walks the blocks and the displayed lines together, with next as the first line not yet used.
  // Even an empty block takes one displayed line.
  for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
    // The displayed lines of a block put together give the block again.
    QString joined = before.value(next++);
    while (joined.size() < block.text().size()) joined += before.value(next++);
    QCOMPARE(joined, block.text());
    if (metrics.horizontalAdvance(block.text().trimmed()) > available) ++wrapped;
  }
  QCOMPARE(next, before.size());
  QVERIFY(wrapped > 0);
  // Holds only if each block too wide for the memo breaks into exactly two displayed lines.
  QCOMPARE(before.size(), memo.blockCount() + wrapped);
  dialog->hide();
}

// At 260 pixels the lines have to wrap far more often than at the memo's own width, so both
// layouts are compared under each condition.
void AdviceTextTest::LaidOutAsTheMemoShowsThem_data() {
  QTest::addColumn<int>("pageSet");
  QTest::addColumn<int>("width");
  for (int set = 0; set < advice::kPageSetCount; ++set) {
    QTest::addRow("set %d, the memo's width", set) << set << advice::kMemoWidth;
    QTest::addRow("set %d, narrow", set) << set << 260;
  }
}

// Printing lays the advice out without the dialog; the paper must have the memo's lines.
void AdviceTextTest::LaidOutAsTheMemoShowsThem() {
  QFETCH(int, pageSet);
  QFETCH(int, width);
  // Every page of the set, so that every line of its catalogue text is laid out.
  QStringList text;
  for (const advice::AdvicePage& page : sets[pageSet]->Pages()) text += page.lines;
  const QStringList lines =
      width == advice::kMemoWidth
          ? advice::AdviceLines(text)
          : platform::ReadOnlyMemoLines(text.join(u'\n'), width, advice::MemoFont());
  // Makes sure the narrow rows really test wrapping; with no wrapped line the comparison would
  // prove little.
  if (width < advice::kMemoWidth) QVERIFY2(lines.size() > text.size(), "some lines wrap");

  QPlainTextEdit& memo = dialog->Memo();
  memo.resize(width, memo.height());
  dialog->SetAdviceText(text);
  // Checked before showing and, by way of LaidOutLines, again once the window is exposed, so the
  // result must not depend on the dialog being visible.
  QCOMPARE(lines, platform::DisplayedLines(memo));
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  QCOMPARE(lines, LaidOutLines(memo));
  dialog->hide();
}

QTEST_MAIN(AdviceTextTest)
#include "advice_text_test.moc"
