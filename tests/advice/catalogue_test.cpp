/*
 * Checks the advice catalogues themselves: which pages each set has and in what order, their line
 * counts, fixed wording, indentation, line length and characters. The Thai pages are the
 * reference; the other listed languages must have the same keys and the usual line form. The tests
 * share one list of five page sets, built on first use, whose pages follow the language set at the
 * moment. A test that switches the language therefore relies on cleanup() to bring Thai back. The
 * parser is tested on its own with a short literal.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

#include "advice/advice_page_set.h"
#include "platform/language.h"

using namespace Qt::StringLiterals;

namespace {

// What one position of a set's page list must hold.
struct PageShape {
  QString key;
  int lineCount;
};

// The two leading blanks belong to the text. The level word follows directly, with no blank
// between.
const QString riskStatement = u"  โปรแกรมแสดงความเสี่ยงต่อโรคฟันผุ บ่งชี้ให้เห็นถึงความเสี่ยงต่อการเกิดโรคฟันผุ"_s;

// A name other than the first four gets the wording of the highest set, 80100.
QString LevelWord(const QString& set) {
  if (set == u"0020") return u"สูงมาก"_s;
  if (set == u"2040") return u"สูง"_s;
  if (set == u"4060") return u"ระดับกลาง"_s;
  if (set == u"6080") return u"ค่อนข้างต่ำ"_s;
  return u"ที่ต่ำมาก"_s;
}

// The position is the page set number: "0020" is set 0 and "80100" is set 4. Set() and the
// catalogue path both depend on this order.
const QStringList setNames = {"0020", "2040", "4060", "6080", "80100"};

const advice::AdvicePageSet& Set(const QString& name) {
  // Built once, on the first call, and kept for the whole run, so the same objects are used across
  // language switches.
  static const QList<advice::AdvicePageSet> sets = [] {
    QList<advice::AdvicePageSet> loaded;
    for (int pageSet = 0; pageSet < setNames.size(); ++pageSet) {
      loaded.append(advice::AdvicePageSet(pageSet));
    }
    return loaded;
  }();
  // The name must be one of setNames; for another one indexOf gives -1, which is no valid index.
  return sets[setNames.indexOf(name)];
}

QStringList LinesOf(const QString& set, const QString& key) {
  const advice::AdvicePage* page = Set(set).Page(key);
  // An absent page becomes a marker line, so a comparison fails with a readable text and front()
  // still has a line to return.
  return page == nullptr ? QStringList{u"<missing page>"_s} : page->lines;
}

// The lines whose indentation differs from the form of their page.
struct IndentException {
  QString set;
  QString key;
  // Counted from 0, unlike the line numbers in the failure messages.
  int line;
  QString indent;
};
// Each entry is one blank off the usual form. The two in 0020 have four blanks after the star
// instead of three, 2040 has twelve blanks on a continuation line instead of thirteen, and 6080
// has nine before the star instead of eight. They hold for the Thai pages only.
const QList<IndentException> indentExceptions = {
    {"0020", "5.1", 0, u"        *    "_s},
    {"0020", "5.3", 0, u"        *    "_s},
    {"2040", "5.3", 1, u"            "_s},
    {"6080", "4.2", 0, u"         *   "_s},
};

// The form a line has by its page's group: headings, introduction and closing are indented
// by two blanks; factor pages start with "        *   " and continue after thirteen blanks.
QString UsualIndent(const QString& key, int line) {
  // The group is the digit before the point, so "5.1" gives 5.
  const int group = key.front().digitValue();
  if (group == 1 || group == 2 || group == 9) return u"  "_s;
  return line == 0 ? u"        *   "_s : QString(13, u' ');
}

// The indent must be exact: a further blank after it fails, and so does a line of nothing but the
// indent. The size test also keeps the index within the line.
bool HasIndent(const QString& line, const QString& indent) {
  return line.startsWith(indent) && line.size() > indent.size() && line[indent.size()] != u' ';
}

// Accepts printable ASCII and the assigned Thai characters, leaving out the gap from 0x0e3b to
// 0x0e3e. It is narrower than the code page itself: curly quotes and the no-break space are
// refused.
bool IsWindows874(uint c) {
  return (c >= 0x20 && c < 0x7f) || (c >= 0x0e01 && c <= 0x0e3a) || (c >= 0x0e3f && c <= 0x0e5b);
}

// Takes the whole Thai block, gap included, because it is used to show that a translation has no
// such character at all.
bool IsThai(QChar c) {
  return c.unicode() >= 0x0e00 && c.unicode() <= 0x0e7f;
}

const QString kThai = u"th"_s;

// Keeps the order of the pages, so comparing two results also compares the order.
QStringList KeysOf(const QList<advice::AdvicePage>& pages) {
  QStringList keys;
  for (const advice::AdvicePage& page : pages) keys.append(page.key);
  return keys;
}

}  // namespace

// Stands at global scope, after the unnamed namespace is closed, because the macro specialises a
// Qt template.
Q_DECLARE_METATYPE(QList<PageShape>)

class CatalogueTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void PagesAndLineCounts_data();
  void PagesAndLineCounts();
  void FixedTexts_data();
  void FixedTexts();
  void RiskStatements_data();
  void RiskStatements();
  void SameTextAsAnotherPage_data();
  void SameTextAsAnotherPage();
  void LineForm_data();
  void LineForm();
  void ProductNameInMediumClosingPage();
  void EveryLanguageHasEverySet_data();
  void EveryLanguageHasEverySet();
  void ParseKeepsBlanksAndEmptyLines();
};

// Runs after each row, also after one that failed and returned while another language was set.
void CatalogueTest::cleanup() {
  platform::SetLanguage(kThai);
}

// The lists are in catalogue order, and a page added, removed or changed in length needs its entry
// here changed too.
void CatalogueTest::PagesAndLineCounts_data() {
  QTest::addColumn<QString>("set");
  QTest::addColumn<QList<PageShape>>("shapes");
  const QList<PageShape> shapes0020 = {
      {"1.1", 3}, {"1.2", 2}, {"1.3", 2}, {"1.4", 2}, {"2.1", 3}, {"3.1", 3}, {"3.2", 2},
      {"3.3", 2}, {"3.4", 2}, {"4.1", 5}, {"4.2", 3}, {"4.3", 3}, {"4.4", 3}, {"5.1", 3},
      {"5.2", 3}, {"5.3", 3}, {"5.4", 1}, {"5.5", 1}, {"6.1", 7}, {"6.2", 3}, {"6.3", 1},
      {"7.1", 5}, {"7.2", 1}, {"8.1", 3}, {"8.2", 3}, {"9.1", 12}};
  const QList<PageShape> shapes2040 = {
      {"1.1", 3}, {"1.2", 3}, {"1.3", 3}, {"1.4", 2}, {"2.1", 3}, {"3.1", 3}, {"3.2", 2},
      {"3.3", 2}, {"3.4", 2}, {"4.1", 6}, {"4.2", 3}, {"4.3", 3}, {"4.4", 2}, {"5.1", 3},
      {"5.2", 3}, {"5.3", 2}, {"5.4", 1}, {"5.5", 1}, {"6.1", 7}, {"6.2", 3}, {"6.3", 1},
      {"7.1", 5}, {"7.2", 1}, {"8.1", 3}, {"8.2", 3}, {"9.1", 12}};
  // Has no 7.2, in line with the selection, which gives no page in this set when the buffer
  // capacity is not entered.
  const QList<PageShape> shapes4060 = {{"1.1", 3}, {"1.2", 3}, {"1.3", 3}, {"1.4", 2}, {"2.1", 3},
                                       {"3.1", 3}, {"3.2", 2}, {"3.3", 2}, {"3.4", 2}, {"4.1", 5},
                                       {"4.2", 3}, {"4.3", 3}, {"4.4", 3}, {"5.1", 3}, {"5.2", 3},
                                       {"5.3", 2}, {"5.4", 2}, {"5.5", 1}, {"6.1", 4}, {"6.2", 3},
                                       {"6.3", 2}, {"7.1", 5}, {"8.1", 3}, {"8.2", 3}, {"9.1", 14}};
  // This set and the next have 21 pages against 26 in the first: 5.3, 5.4, 5.5, 6.3 and 7.2 do not
  // exist. 5.2 is here the page for a fluoride program not entered.
  const QList<PageShape> shapes6080 = {
      {"1.1", 4}, {"1.2", 3}, {"1.3", 2}, {"1.4", 2}, {"2.1", 3}, {"3.1", 3}, {"3.2", 2},
      {"3.3", 2}, {"3.4", 3}, {"4.1", 3}, {"4.2", 2}, {"4.3", 4}, {"4.4", 3}, {"5.1", 1},
      {"5.2", 1}, {"6.1", 3}, {"6.2", 3}, {"7.1", 4}, {"8.1", 3}, {"8.2", 3}, {"9.1", 8}};
  const QList<PageShape> shapes80100 = {
      {"1.1", 3}, {"1.2", 3}, {"1.3", 2}, {"1.4", 1}, {"2.1", 3}, {"3.1", 3}, {"3.2", 2},
      {"3.3", 2}, {"3.4", 3}, {"4.1", 2}, {"4.2", 2}, {"4.3", 2}, {"4.4", 3}, {"5.1", 1},
      {"5.2", 1}, {"6.1", 3}, {"6.2", 3}, {"7.1", 4}, {"8.1", 3}, {"8.2", 3}, {"9.1", 8}};
  QTest::newRow("0020") << "0020" << shapes0020;
  QTest::newRow("2040") << "2040" << shapes2040;
  QTest::newRow("4060") << "4060" << shapes4060;
  QTest::newRow("6080") << "6080" << shapes6080;
  QTest::newRow("80100") << "80100" << shapes80100;
}

void CatalogueTest::PagesAndLineCounts() {
  QFETCH(QString, set);
  QFETCH(QList<PageShape>, shapes);
  const QList<advice::AdvicePage>& pages = Set(set).Pages();
  // Must come before the loop: QCOMPARE returns on a difference, so the loop does not index beyond
  // a shorter page list.
  QCOMPARE(pages.size(), shapes.size());
  for (qsizetype i = 0; i < shapes.size(); ++i) {
    QCOMPARE(pages[i].key, shapes[i].key);
    QCOMPARE(pages[i].lines.size(), shapes[i].lineCount);
  }
}

// Reads the expected texts from a file in which a header such as "[0020 1.1]" names the set and
// the page, and the lines up to the next header are the text. Each header makes one test row.
void CatalogueTest::FixedTexts_data() {
  QTest::addColumn<QString>("set");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QStringList>("lines");
  QFile file(QFINDTESTDATA("fixed_texts.txt"));
  QVERIFY2(file.open(QIODevice::ReadOnly), "fixed_texts.txt beside the test");
  QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  // The newline at the end of the file leaves one empty string after the split, which would
  // otherwise be added to the last page. split() returns at least one element, so last() is valid
  // even for an empty file.
  if (lines.last().isEmpty()) lines.removeLast();
  QString set;
  QString key;
  QStringList page;
  // Adds the page collected so far. The key is empty until the first header has been read, so that
  // header adds no row.
  const auto addPage = [&] {
    if (!key.isEmpty())
      QTest::addRow("%s %s", qPrintable(set), qPrintable(key)) << set << key << page;
  };
  for (const QString& line : lines) {
    // The pattern covers the whole line, so a bracket inside a text line does not start a new
    // page.
    const QRegularExpressionMatch header =
        QRegularExpression(uR"(^\[(\d+) (\d\.\d)\]$)"_s).match(line);
    if (header.hasMatch()) {
      // Has to run before set, key and page are overwritten, since it stores their old values.
      addPage();
      set = header.captured(1);
      key = header.captured(2);
      page.clear();
    } else if (!key.isEmpty()) {
      // Reached only after a header; lines before the first one are skipped. Empty lines are kept
      // as part of the page.
      page.append(line);
    }
  }
  // No header follows the last page, so it is added here.
  addPage();
}

// The page begins with the fixed lines; the line counts say where it ends.
void CatalogueTest::FixedTexts() {
  QFETCH(QString, set);
  QFETCH(QString, key);
  QFETCH(QStringList, lines);
  // If the page is shorter than the fixed text, mid() returns fewer lines and the comparison
  // fails.
  QCOMPARE(LinesOf(set, key).mid(0, lines.size()), lines);
}

// A blank at the end of a line can't be seen in the catalogue, so each row states whether it is
// there: 0020 has one on 1.1 but none on 1.4.
void CatalogueTest::RiskStatements_data() {
  QTest::addColumn<QString>("set");
  QTest::addColumn<QString>("key");
  QTest::addColumn<bool>("finalBlank");
  QTest::newRow("0020 1.1") << "0020"
                            << "1.1" << true;
  QTest::newRow("0020 1.2") << "0020"
                            << "1.2" << true;
  QTest::newRow("0020 1.3") << "0020"
                            << "1.3" << true;
  QTest::newRow("0020 1.4") << "0020"
                            << "1.4" << false;
  QTest::newRow("2040 1.1") << "2040"
                            << "1.1" << true;
  QTest::newRow("2040 1.2") << "2040"
                            << "1.2" << true;
  QTest::newRow("2040 1.3") << "2040"
                            << "1.3" << true;
  QTest::newRow("2040 1.4") << "2040"
                            << "1.4" << true;
  QTest::newRow("4060 1.1") << "4060"
                            << "1.1" << true;
  QTest::newRow("4060 1.2") << "4060"
                            << "1.2" << true;
  QTest::newRow("4060 1.3") << "4060"
                            << "1.3" << true;
  QTest::newRow("4060 1.4") << "4060"
                            << "1.4" << true;
  QTest::newRow("6080 1.1") << "6080"
                            << "1.1" << false;
  QTest::newRow("6080 1.2") << "6080"
                            << "1.2" << true;
  QTest::newRow("6080 1.4") << "6080"
                            << "1.4" << true;
  QTest::newRow("80100 1.1") << "80100"
                             << "1.1" << true;
  QTest::newRow("80100 1.2") << "80100"
                             << "1.2" << true;
  QTest::newRow("80100 1.3") << "80100"
                             << "1.3" << true;
  QTest::newRow("80100 1.4") << "80100"
                             << "1.4" << false;
}

void CatalogueTest::RiskStatements() {
  QFETCH(QString, set);
  QFETCH(QString, key);
  QFETCH(bool, finalBlank);
  // For 0020 1.1 the expected line is the common statement, the level word of that set and one
  // blank.
  QCOMPARE(LinesOf(set, key).front(),
           riskStatement + LevelWord(set) + (finalBlank ? u" "_s : QString()));
}

// Each row names a page and another one with the same text. A change to one of them must be made
// to both, in each language.
void CatalogueTest::SameTextAsAnotherPage_data() {
  QTest::addColumn<QString>("set");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("otherSet");
  QTest::addColumn<QString>("otherKey");
  QTest::newRow("2040 2.1") << "2040"
                            << "2.1"
                            << "0020"
                            << "2.1";
  QTest::newRow("2040 3.1") << "2040"
                            << "3.1"
                            << "0020"
                            << "3.1";
  QTest::newRow("2040 3.4") << "2040"
                            << "3.4"
                            << "0020"
                            << "3.4";
  QTest::newRow("2040 5.2") << "2040"
                            << "5.2"
                            << "0020"
                            << "5.2";
  QTest::newRow("2040 5.5") << "2040"
                            << "5.5"
                            << "0020"
                            << "5.5";
  QTest::newRow("2040 6.1") << "2040"
                            << "6.1"
                            << "0020"
                            << "6.1";
  QTest::newRow("2040 6.2") << "2040"
                            << "6.2"
                            << "0020"
                            << "6.2";
  QTest::newRow("2040 6.3") << "2040"
                            << "6.3"
                            << "0020"
                            << "6.3";
  QTest::newRow("2040 8.1") << "2040"
                            << "8.1"
                            << "0020"
                            << "8.1";
  QTest::newRow("2040 8.2") << "2040"
                            << "8.2"
                            << "0020"
                            << "8.2";
  QTest::newRow("4060 2.1") << "4060"
                            << "2.1"
                            << "0020"
                            << "2.1";
  QTest::newRow("4060 5.5") << "4060"
                            << "5.5"
                            << "0020"
                            << "5.5";
  QTest::newRow("4060 8.1") << "4060"
                            << "8.1"
                            << "0020"
                            << "8.1";
  QTest::newRow("4060 8.2") << "4060"
                            << "8.2"
                            << "0020"
                            << "8.2";
  QTest::newRow("6080 8.1") << "6080"
                            << "8.1"
                            << "0020"
                            << "8.1";
  QTest::newRow("6080 8.2") << "6080"
                            << "8.2"
                            << "0020"
                            << "8.2";
  // Set 80100 shares most of its repeated pages with 6080, except 8.1 and 8.2, which go back to
  // 0020 like those of the other sets.
  QTest::newRow("80100 2.1") << "80100"
                             << "2.1"
                             << "6080"
                             << "2.1";
  QTest::newRow("80100 3.4") << "80100"
                             << "3.4"
                             << "6080"
                             << "3.4";
  QTest::newRow("80100 4.4") << "80100"
                             << "4.4"
                             << "6080"
                             << "4.4";
  QTest::newRow("80100 6.1") << "80100"
                             << "6.1"
                             << "6080"
                             << "6.1";
  QTest::newRow("80100 6.2") << "80100"
                             << "6.2"
                             << "6080"
                             << "6.2";
  QTest::newRow("80100 7.1") << "80100"
                             << "7.1"
                             << "6080"
                             << "7.1";
  QTest::newRow("80100 8.1") << "80100"
                             << "8.1"
                             << "0020"
                             << "8.1";
  QTest::newRow("80100 8.2") << "80100"
                             << "8.2"
                             << "0020"
                             << "8.2";
  QTest::newRow("80100 9.1") << "80100"
                             << "9.1"
                             << "6080"
                             << "9.1";

  // The one pair within a single set: fluoride scores 0 and 1 read the same there. A text read
  // back by its lines alone cannot tell these two pages apart.
  QTest::newRow("4060 5.4") << "4060"
                            << "5.4"
                            << "4060"
                            << "5.3";
}

// In every language: where the Thai says the same, so does each translation.
void CatalogueTest::SameTextAsAnotherPage() {
  QFETCH(QString, set);
  QFETCH(QString, key);
  QFETCH(QString, otherSet);
  QFETCH(QString, otherKey);
  for (const platform::Language& language : platform::Languages()) {
    QVERIFY(platform::SetLanguage(language.code));
    // Needed because LinesOf gives the same marker for two absent pages, which would then compare
    // as equal.
    QVERIFY(Set(set).Page(key) != nullptr);
    QCOMPARE(LinesOf(set, key), LinesOf(otherSet, otherKey));
  }
}

void CatalogueTest::LineForm_data() {
  QTest::addColumn<QString>("set");
  for (const QString& set : setNames) QTest::newRow(qPrintable(set)) << set;
}

// Checks the Thai pages, the language in force when no test has switched it. The other languages
// are checked in EveryLanguageHasEverySet.
void CatalogueTest::LineForm() {
  QFETCH(QString, set);
  for (const advice::AdvicePage& page : Set(set).Pages()) {
    for (int i = 0; i < page.lines.size(); ++i) {
      const QString& line = page.lines[i];
      // The line's own text is filled in last, so a percent sign followed by a digit in it is not
      // taken for a placeholder. The byte array is kept in a variable because QVERIFY2 receives
      // only a pointer to its characters.
      const QByteArray where =
          QStringLiteral("%1 %2 line %3: \"%4\"").arg(set, page.key).arg(i + 1).arg(line).toUtf8();
      // Counts code points, so a Thai vowel sign or tone mark above or below a letter counts
      // towards the 94 as well.
      const QList<uint> codePoints = line.toUcs4();
      QVERIFY2(codePoints.size() <= 94, where.constData());
      QVERIFY2(std::all_of(codePoints.cbegin(), codePoints.cend(), IsWindows874),
               where.constData());
      if (line.isEmpty()) {
        // An empty line may stand only inside the closing page, neither first nor last. With 12
        // lines that allows the indexes 1 to 10.
        QVERIFY2(page.key == u"9.1" && i > 0 && i + 1 < page.lines.size(), where.constData());
        // An empty line has no indent, so the check below would fail for it.
        continue;
      }
      QString indent = UsualIndent(page.key, i);
      for (const IndentException& exception : indentExceptions) {
        if (exception.set == set && exception.key == page.key && exception.line == i) {
          // An exception must still be one: once the catalogue line has the usual indent, its
          // entry fails here and has to be removed from the list.
          QVERIFY2(!HasIndent(line, indent), where.constData());
          indent = exception.indent;
        }
      }
      QVERIFY2(HasIndent(line, indent), where.constData());
    }
  }
}

void CatalogueTest::ProductNameInMediumClosingPage() {
  // contains() compares whole lines, so the leading blanks and the break at the end of the line
  // are checked too.
  QVERIFY(LinesOf(u"4060"_s, u"9.1"_s)
              .contains(u"  รวมของ Orvalin ซึ่งควรได้รับมาตรการทันตกรรมป้องกันในพื้น"_s));
}

void CatalogueTest::EveryLanguageHasEverySet_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("set");
  for (const platform::Language& language : platform::Languages()) {
    // Thai is what the others are compared with, so it gets no rows of its own.
    if (language.code == kThai) continue;
    for (const QString& set : setNames) {
      QTest::addRow("%s %s", qPrintable(language.code), qPrintable(set)) << language.code << set;
    }
  }
}

// A language the program lists has the Thai pages under the same keys, so that the selection
// picks its pages alike, in the form of the Thai lines and without a Thai letter left.
void CatalogueTest::EveryLanguageHasEverySet() {
  QFETCH(QString, code);
  QFETCH(QString, set);
  // Taken before the switch, while the pages are still Thai.
  const QStringList thaiKeys = KeysOf(Set(set).Pages());
  // Checked before any page is read, so an absent catalogue is reported as such and not as a
  // difference in keys.
  QVERIFY2(QFile::exists(advice::AdvicePageSet::CataloguePath(setNames.indexOf(set), code)),
           "the language's catalogue folder is compiled in");
  QVERIFY(platform::SetLanguage(code));
  // Asked for again after the switch, since the same set object now gives the pages of the other
  // language.
  const QList<advice::AdvicePage>& pages = Set(set).Pages();
  QCOMPARE(KeysOf(pages), thaiKeys);
  for (const advice::AdvicePage& page : pages) {
    // A page without lines would pass the loop below without a single check.
    QVERIFY2(!page.lines.isEmpty(), qPrintable(page.key));
    for (int i = 0; i < page.lines.size(); ++i) {
      const QString& line = page.lines[i];
      const QByteArray where =
          QStringLiteral("%1 %2 line %3: \"%4\"").arg(set, page.key).arg(i + 1).arg(line).toUtf8();
      QVERIFY2(line.toUcs4().size() <= 94, where.constData());
      // Only Thai characters are refused here. Unlike the Thai pages, a translation may use
      // characters outside Windows-874, such as curly quotes.
      QVERIFY2(std::none_of(line.cbegin(), line.cend(), IsThai), where.constData());
      if (line.isEmpty()) {
        // The rule for empty lines is the same as for the Thai pages.
        QVERIFY2(page.key == u"9.1" && i > 0 && i + 1 < page.lines.size(), where.constData());
        continue;
      }
      // The exceptions of the Thai pages do not carry over: a translated line needs the usual
      // indent even where the Thai line departs from it.
      QVERIFY2(HasIndent(line, UsualIndent(page.key, i)), where.constData());
    }
  }
}

// Works on a literal, independent of the language and the catalogue files. The first page keeps
// three lines: one with its outer blanks, one empty and one of three blanks.
void CatalogueTest::ParseKeepsBlanksAndEmptyLines() {
  const QList<advice::AdvicePage> pages =
      advice::AdvicePageSet::Parse(u"[1.1]\n  a \n\n   \n[9.1]\n b\n"_s);
  QCOMPARE(pages.size(), 2);
  QCOMPARE(pages[0].key, u"1.1"_s);
  // The outer parentheses keep the commas between the braces from splitting the macro's arguments;
  // the single-element list below needs none.
  QCOMPARE(pages[0].lines, (QStringList{u"  a "_s, QString(), u"   "_s}));
  QCOMPARE(pages[1].key, u"9.1"_s);
  // The newline that ends the text adds no empty line to the last page.
  QCOMPARE(pages[1].lines, QStringList{u" b"_s});
}

// The moc include must follow, since the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CatalogueTest)
#include "catalogue_test.moc"
