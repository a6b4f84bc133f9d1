// The advice in another language than Thai: the same pages chosen from its own catalogue, and
// the what-if section and headings in its words.

#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>

#include "advice/advice_heading.h"
#include "advice/advice_page_set.h"
#include "advice/advice_selection.h"
#include "advice/build_advice_text.h"
#include "advice/what_if_text.h"
#include "model/what_if.h"
#include "platform/language.h"

using namespace Qt::StringLiterals;

// The macro specialises a Qt template, so it stands at global scope, before the unnamed namespace
// opens. The scores can then travel through a data column to QFETCH.
Q_DECLARE_METATYPE(advice::FactorScores)

namespace {

const QString kThai = u"th"_s;
const QString kEnglish = u"en"_s;
const QString kClosingKey = u"9.1"_s;

// Tests the whole Thai Unicode block, so vowel signs, tone marks and Thai digits count as well as
// consonants.
bool HasThaiLetter(const QString& text) {
  return std::any_of(text.cbegin(), text.cend(),
                     [](QChar c) { return c.unicode() >= 0x0e00 && c.unicode() <= 0x0e7f; });
}

// The keys of the pages an advice text is made of, read back with the set's pages in the
// program's language: every page but the closing one is followed by the separator " ", the
// closing one ends the text. Pages of one text read back as the first of them.
QStringList KeysOf(const QStringList& text, const advice::AdvicePageSet& set) {
  QStringList keys;
  qsizetype at = 0;
  while (at < text.size()) {
    const advice::AdvicePage* found = nullptr;
    for (const advice::AdvicePage& page : set.Pages()) {
      const qsizetype end = at + page.lines.size();
      // value() gives an empty string beyond the end instead of failing, so a page that runs to
      // the very end without its separator does not match unless it is the closing one.
      const bool ends = page.key == kClosingKey ? end == text.size() : text.value(end) == u" ";
      // The whole page must match and be followed by its proper end, so a page whose lines merely
      // begin a longer page is not taken for it. The first match wins.
      if (ends && text.mid(at, page.lines.size()) == page.lines) {
        found = &page;
        break;
      }
    }
    // Without a match the position could not advance and the loop would not end. The marker
    // becomes the last key, with the line counted from 1.
    if (found == nullptr) return keys << u"<no page at line %1>"_s.arg(at + 1);
    keys << found->key;
    at += found->lines.size() + (found->key == kClosingKey ? 0 : 1);
  }
  return keys;
}

// Scores in row order: caries experience, related diseases, diet contents, diet frequency,
// plaque, mutans streptococci, fluoride program, saliva secretion, buffer capacity, clinical
// judgement; 9 is not entered. Together the cases reach every page of every set.
struct Combination {
  // Becomes part of the test row's name, after the set number.
  const char* name;
  advice::FactorScores scores;
};
// The last row holds a refused value in each of the eight rows that choose pages. Those read as
// not entered, so it chooses the same pages as the first row. A new page that none of these rows
// chooses makes CombinationsReachEveryPage fail until a row for it is added.
const Combination kCombinations[] = {
    {"nothing entered", {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
    {"every score 0", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"every score highest", {3, 2, 3, 3, 3, 3, 3, 3, 2, 3}},
    {"saliva secretion 3 alone", {1, 0, 0, 0, 0, 0, 1, 3, 0, 1}},
    {"fluoride program 3 alone", {1, 0, 0, 0, 0, 0, 3, 0, 0, 1}},
    {"diet contents and plaque high", {1, 0, 3, 1, 3, 1, 2, 1, 1, 2}},
    {"diet frequency and mutans high", {1, 0, 1, 2, 0, 2, 0, 2, 0, 1}},
    {"mutans streptococci not entered", {1, 0, 0, 0, 2, 9, 1, 0, 0, 1}},
    {"plaque amount not entered", {1, 0, 0, 0, 9, 2, 1, 0, 0, 1}},
    {"fluoride program not entered", {1, 0, 0, 0, 0, 0, 9, 1, 9, 1}},
    {"scores outside their ranges", {1, 0, 5, -1, 7, 4, 4, 4, 3, 4}},
};

using Rows = std::array<char, model::kFactorCount>;

// Both settings standard.
QStringList WhatIfLinesFor(const Rows& rows) {
  return advice::WhatIfLines(model::ComputeWhatIfs({rows, 1, 1}));
}

}  // namespace

// The alias is needed because the type's own template arguments contain a comma, which the macro
// would read as a second argument. The unnamed namespace is closed and reopened around it to reach
// global scope.
Q_DECLARE_METATYPE(Rows)

namespace {

// Ends each expected list below except the empty one.
const QString kEstimate = u"These figures are the program's estimate, not a promise"_s;

}  // namespace

// Qt Test calls the private slots by name: a slot ending in _data supplies the rows for the slot
// it is named after, and cleanup() runs after each row.
class AdviceLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void SamePagesAsInThai_data();
  void SamePagesAsInThai();
  void CombinationsReachEveryPage_data();
  void CombinationsReachEveryPage();
  void WhatIfLinesInEnglish_data();
  void WhatIfLinesInEnglish();
  void HeadingsAndRefusalInEnglish();

 private:
  // One object a set for both languages, as the program keeps them across a switch.
  const std::array<advice::AdvicePageSet, advice::kPageSetCount> sets_{
      advice::AdvicePageSet{0}, advice::AdvicePageSet{1}, advice::AdvicePageSet{2},
      advice::AdvicePageSet{3}, advice::AdvicePageSet{4}};
};

// A failing QVERIFY or QCOMPARE returns from the test at once, possibly with English still set.
// Restoring Thai here, not at the end of each test, keeps such a failure from spoiling the rows
// after it.
void AdviceLanguageTest::cleanup() {
  platform::SetLanguage(kThai);
}

// Crosses the five sets with the eleven combinations, which makes 55 rows.
void AdviceLanguageTest::SamePagesAsInThai_data() {
  QTest::addColumn<int>("pageSet");
  QTest::addColumn<advice::FactorScores>("scores");
  for (int set = 0; set < advice::kPageSetCount; ++set) {
    for (const Combination& combination : kCombinations) {
      QTest::addRow("set %d, %s", set, combination.name) << set << combination.scores;
    }
  }
}

// Each row builds the Thai text, then the English one, with the same set object.
void AdviceLanguageTest::SamePagesAsInThai() {
  QFETCH(int, pageSet);
  QFETCH(advice::FactorScores, scores);
  const advice::AdvicePageSet& set = sets_[pageSet];

  QVERIFY(platform::SetLanguage(kThai));
  QStringList thai;
  set.Advice(scores, thai);
  // The keys must be read back before the switch, because KeysOf compares with the set's pages in
  // the language of the moment.
  const QStringList thaiKeys = KeysOf(thai, set);
  // Shows that the Thai text really is Thai; otherwise the search for Thai letters in the English
  // text would prove nothing.
  QVERIFY(HasThaiLetter(thai.join(QString())));

  QVERIFY(platform::SetLanguage(kEnglish));
  QStringList english;
  set.Advice(scores, english);
  QVERIFY2(!HasThaiLetter(english.join(QString())), qPrintable(english.join(u'\n')));
  QCOMPARE(KeysOf(english, set), thaiKeys);
  // back() on an empty list is undefined, so emptiness is ruled out first.
  QVERIFY(!thaiKeys.isEmpty());
  // Also catches a text that could not be read back: the marker from KeysOf would be the last key,
  // and two equal markers would pass the comparison above.
  QCOMPARE(thaiKeys.back(), kClosingKey);
}

void AdviceLanguageTest::CombinationsReachEveryPage_data() {
  QTest::addColumn<int>("pageSet");
  for (int set = 0; set < advice::kPageSetCount; ++set) QTest::addRow("set %d", set) << set;
}

// So that the comparison above covers every page of the catalogue.
void AdviceLanguageTest::CombinationsReachEveryPage() {
  QFETCH(int, pageSet);
  QSet<QString> chosen;
  for (const Combination& combination : kCombinations) {
    // The selection needs just the set number and the scores, so no advice text is built here.
    for (const std::string& key : advice::SelectAdvicePages(pageSet, combination.scores))
      chosen.insert(QString::fromStdString(key));
  }
  QSet<QString> present;
  for (const advice::AdvicePage& page : sets_[pageSet].Pages()) present.insert(page.key);
  // Equality works both ways: it fails for a page that no combination chooses and for a chosen key
  // that has no page.
  QCOMPARE(chosen, present);
}

// The Chances are the model's, as the Thai what-if tests show them.
void AdviceLanguageTest::WhatIfLinesInEnglish_data() {
  // The characters are the ten scores in row order, with ' ' for a row not entered. In the first
  // row the rises from 36% are listed largest first: 62 - 36 = 26, then 21 and 20.
  QTest::addColumn<Rows>("rows");
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("three rises")
      << Rows{'2', '1', '2', '2', '2', '2', '2', '1', '1', '1'}
      << QStringList{
             u"Chance to avoid new cavities now: 36%"_s,
             u"1. If the “Fluoride program” score improved from 2 to 0, the chance would rise to 62% (up 26 percentage points)"_s,
             u"2. If the “Mutans streptococci” score improved from 2 to 0, the chance would rise to 57% (up 21 percentage points)"_s,
             u"3. If the “Diet frequency” score improved from 2 to 0, the chance would rise to 56% (up 20 percentage points)"_s,
             u"If every changeable factor were at its best, the chance would be 99%"_s,
             kEstimate,
         };
  // A rise of 1 takes the singular "point". Three rows are blank, but only Saliva secretion is
  // named as not assessed, since the other two, Caries experience and Related diseases, are not
  // changeable.
  QTest::newRow("a rise of one point, a blank changeable row")
      << Rows{' ', ' ', '1', '1', '1', '1', '1', ' ', '0', '1'}
      << QStringList{
             u"Chance to avoid new cavities now: 91%"_s,
             u"1. If the “Plaque amount” score improved from 1 to 0, the chance would rise to 94% (up 3 percentage points)"_s,
             u"2. If the “Fluoride program” score improved from 1 to 0, the chance would rise to 92% (up 1 percentage point)"_s,
             u"If every changeable factor assessed so far were at its best, the chance would be 96%"_s,
             u"“Saliva secretion” has not been assessed yet: it must be assessed before the program can tell how much improving it would help"_s,
             kEstimate,
         };
  // No single change shows in whole percentages, yet all of them together lift the chance from 0%
  // to 2%, so the combined line still appears.
  QTest::newRow("no single change shows")
      << Rows{'3', '2', '3', '3', '3', '3', '3', '3', '2', '3'}
      << QStringList{
             u"Chance to avoid new cavities now: 0%"_s,
             u"Improving any one factor on its own would not raise the chance"_s,
             u"If every changeable factor were at its best, the chance would be 2%"_s,
             kEstimate,
         };
  // Buffer capacity at 1 could still be improved, so the text says that improving would not help.
  // The next row has it at 0 and gets "already at its best" instead.
  QTest::newRow("nothing changeable helps, one fixed factor")
      << Rows{'0', '0', '0', '0', '0', '0', '0', '0', '1', '3'}
      << QStringList{
             u"Chance to avoid new cavities now: 4%"_s,
             u"Improving the changeable factors, one at a time or several together, would not raise the chance"_s,
             u"The chance is held down by a factor that cannot be changed: “Clinical judgement”"_s,
             kEstimate,
         };
  // Related diseases is 1 here and in the next row, but is named only there. A fixed factor above
  // 0 is therefore not named on its score alone.
  QTest::newRow("already at best, two fixed factors")
      << Rows{'2', '1', '0', '0', '0', '0', '0', '0', '0', '1'}
      << QStringList{
             u"Chance to avoid new cavities now: 99%"_s,
             u"Every changeable factor is already at its best"_s,
             u"The chance is held down by factors that cannot be changed: “Caries experience” and “Clinical judgement”"_s,
             kEstimate,
         };
  // Three names show the joining of a longer list: a comma between the first two and "and" before
  // the last.
  QTest::newRow("blank diet row, three fixed factors")
      << Rows{'2', '1', ' ', '0', '0', '0', '0', '0', '0', '1'}
      << QStringList{
             u"Chance to avoid new cavities now: 93%"_s,
             u"Every changeable factor that has been assessed is already at its best"_s,
             u"“Diet contents” has not been assessed yet: it must be assessed before the program can tell how much improving it would help"_s,
             u"The chance is held down by factors that cannot be changed: “Caries experience”, “Related diseases” and “Clinical judgement”"_s,
             kEstimate,
         };
  // Four rows are blank and there is no result, so the list is wholly empty, without even the
  // closing estimate. The row with three blanks above still has a result.
  QTest::newRow("no result") << Rows{' ', ' ', ' ', ' ', '1', '1', '1', '1', '1', '1'}
                             << QStringList{};
}

// Built in Thai first, so that each row sees the lines follow a switch.
void AdviceLanguageTest::WhatIfLinesInEnglish() {
  QFETCH(Rows, rows);
  QFETCH(QStringList, lines);
  // No language is set here: Thai is what cleanup() left after the row before.
  const QStringList thai = WhatIfLinesFor(rows);
  QVERIFY(platform::SetLanguage(kEnglish));
  QCOMPARE(WhatIfLinesFor(rows), lines);
  QVERIFY(platform::SetLanguage(kThai));
  // Going back must give the first lines again, so nothing of the English text may linger.
  QCOMPARE(WhatIfLinesFor(rows), thai);
}

void AdviceLanguageTest::HeadingsAndRefusalInEnglish() {
  std::array<QString, model::kFactorCount> fields;
  fields.fill(u"1"_s);
  // Plaque amount is the one field that is not a number, so the refusal can only come from it.
  fields[4] = u"x"_s;
  QStringList text;
  // Holds pointers to this object's own sets, which outlive the call.
  const advice::AdvicePageSets sets{&sets_[0], &sets_[1], &sets_[2], &sets_[3], &sets_[4]};
  QVERIFY(platform::SetLanguage(kEnglish));
  QCOMPARE(advice::AdviceHeading(), u"Interpretation and recommended measures"_s);
  QCOMPARE(advice::WhatIfHeading(), u"What would help most"_s);
  // The refusal is the return value; what the call leaves in text is not checked.
  QCOMPARE(advice::BuildAdviceText(fields, 50, sets, text), u"'x' is not a valid integer value"_s);
  QVERIFY(platform::SetLanguage(kThai));
  QCOMPARE(advice::AdviceHeading(), u"การแปลผลและมาตรการที่แนะนำ"_s);
  QCOMPARE(advice::WhatIfHeading(), u"สิ่งที่ช่วยได้มากที่สุด"_s);
}

// Runs without a GUI application, as nothing here needs a window or a font. The moc include below
// belongs to the Q_OBJECT class, which is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(AdviceLanguageTest)
#include "advice_language_test.moc"
