// The pseudo-language maker: each translation 40 % longer in accented letters, with what the
// program reads in a text kept as it is.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// A file that cannot be opened reads as empty text, so a page or list the maker did not write
// fails the caller's comparison or its first contains check.
QString Made(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// QVERIFY returns from this helper alone: a failed write marks the test failed, but the caller
// still goes on. The file closes as the helper ends, so the maker later reads it complete.
void Write(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QVERIFY(file.write(text) == text.size());
}

// The maker run on a translation of `translation` and, if there are any, these advice pages.
QString Maker(const QTemporaryDir& folder, const QByteArray& translation,
              const QByteArray& advice = {}) {
  // A smallest complete source around the given element. The language "en" is there to be turned
  // into "xx", and the Thai source text to come through unchanged; Translation() checks both.
  Write(folder.filePath("orvalin_en.ts"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
        "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"th\">\n<context>\n"
        "<name>Form</name>\n<message>\n<source>ข้อความ</source>\n" +
            translation + "\n</message>\n</context>\n</TS>\n");
  // Without advice the "en" folder is not created, though its path is still passed below. The
  // maker takes a folder that does not exist as no pages and succeeds.
  if (!advice.isEmpty()) {
    QDir().mkpath(folder.filePath("en"));
    Write(folder.filePath("en/4060.txt"), advice);
  }
  QProcess maker;
  maker.start(QStringLiteral(ORVALIN_PSEUDO_MAKER),
              {folder.filePath("orvalin_en.ts"), folder.filePath("en"), folder.filePath("out")});
  // A maker that does not start, outlasts the default wait of 30 seconds or exits through Fail()
  // with code 1 gives an empty path. Each test checks for that before it looks at the output.
  if (!maker.waitForFinished() || maker.exitCode() != 0) return {};
  return folder.filePath("out");
}

}  // namespace

class PseudoLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void Translation_data();
  void Translation();
  void AdvicePagesKeepTheirKeys();
  void ListsWhatItMade();
};

// Each row holds a whole translation element as it stands in the XML and the text expected once
// the XML is read back, so entities on the left appear decoded on the right.
void PseudoLanguageTest::Translation_data() {
  QTest::addColumn<QByteArray>("english");
  QTest::addColumn<QString>("pseudo");
  // 40 % more characters, rounded up, for each line, shared among its words.
  QTest::newRow("word") << QByteArray("<translation>Save</translation>") << u"Şàvé~~"_qs;
  // The outer blanks are not counted: 8 characters need ceil(3.2) = 4 marks. After "Save"
  // round(0.4 * 4) = 2 are due, and the last word takes the remaining 2.
  QTest::newRow("blanks kept") << QByteArray("<translation> Save as\u2026 </translation>")
                               << u" Şàvé~~ àş…~~ "_qs;
  // An argument counts towards the length but is copied unaltered. The 9 characters need 4 marks:
  // 1 is due after "%1", 2 after "of", which adds 1 more, and the end brings the other 2.
  QTest::newRow("arguments") << QByteArray("<translation>%1 of %L2</translation>")
                             << u"%1~ öf~ %L2~~"_qs;
  // Each side of "@" is rounded up by itself: 6 characters give ceil(2.4) = 3 marks twice. The "q"
  // has no accented form in the maker's table and stays plain.
  QTest::newRow("hint lines") << QByteArray("<translation>Plaque@amount</translation>")
                              << u"Pĺàqüé~~~@àmöüñţ~~~"_qs;
  QTest::newRow("lines") << QByteArray("<translation>Diet\nfrequency</translation>")
                         << u"Ďíéţ~~\nfŕéqüéñçý~~~~"_qs;
  // Decoded, the text has 10 characters and needs 4 marks. Two are due after "<0.5" and still
  // round(2.4) = 2 after "&", so "&" gets none. "<0.5" is no tag, as no letter follows the "<".
  QTest::newRow("escapes") << QByteArray("<translation>&lt;0.5 &amp; &quot;1&quot;</translation>")
                           << u"<0.5~~ & \"1\"~~"_qs;
  // Tags count as characters too: 3 + 4 + 4 = 11 gives ceil(4.4) = 5 marks. With no blank in the
  // text, they all come after the closing tag.
  QTest::newRow("markup") << QByteArray("<translation>&lt;b&gt;Diet&lt;/b&gt;</translation>")
                          << u"<b>Ďíéţ</b>~~~~~"_qs;
  // Each plural form is lengthened as a text of its own. The expected value is both forms run
  // together, because the test reads the translation element with its children.
  QTest::newRow("plural") << QByteArray(
                                 "<translation><numerusform>%n visit</numerusform>"
                                 "<numerusform>%n visits</numerusform></translation>")
                          << u"%n~ víşíţ~~~%n~ víşíţş~~~"_qs;
  QTest::newRow("unfinished") << QByteArray("<translation type=\"unfinished\"></translation>")
                              << QString();
}

void PseudoLanguageTest::Translation() {
  QFETCH(QByteArray, english);
  QTemporaryDir folder;
  const QString made = Maker(folder, english);
  QVERIFY(!made.isEmpty());
  QFile file(QDir(made).filePath("orvalin_xx.ts"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QXmlStreamReader reader(&file);
  QString language, translation, source;
  bool unfinished = false;
  while (!reader.atEnd()) {
    // Only start tags matter here; readElementText() below consumes the text and the end tag of
    // the elements it reads.
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    if (reader.name() == u"TS") language = reader.attributes().value("language").toString();
    if (reader.name() == u"source") source = reader.readElementText();
    if (reader.name() == u"translation") {
      // The attribute has to be read first, since readElementText() moves the reader on to the end
      // tag. Including child elements is what lets the plural row through: by default a
      // numerusform inside would be a read error.
      unfinished = reader.attributes().value("type") == u"unfinished";
      translation = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
  QCOMPARE(language, QStringLiteral("xx"));
  QCOMPARE(source, QStringLiteral("ข้อความ"));
  QTEST(translation, "pseudo");
  // Holds in both directions: the empty translation must keep its unfinished mark, and a filled
  // one must not have gained one.
  QCOMPARE(unfinished, translation.isEmpty());
}

// Covers key lines, indents and a line of blanks, which has nothing to lengthen. "Fluoride
// toothpaste" has 19 characters and needs 8 marks, 3 after the first word and 5 at the end. In the
// last line the lone "*" is due round(0.4) = 0, so all 7 follow the word.
void PseudoLanguageTest::AdvicePagesKeepTheirKeys() {
  QTemporaryDir folder;
  const QString made = Maker(folder, "<translation>Save</translation>",
                             "[1.1]\n  Fluoride toothpaste\n \n[9.1]\n        *   Restorations\n");
  QVERIFY(!made.isEmpty());
  QCOMPARE(Made(QDir(made).filePath("advice/catalogue/xx/4060.txt")),
           u"[1.1]\n  Fĺüöŕíďé~~~ ţööţĥpàşţé~~~~~\n \n[9.1]\n        *   Ŕéşţöŕàţíöñş~~~~~~~\n"_qs);
}

// The list names the compiled .qm although the maker itself writes only the .ts. Advice entries
// must match the pages actually written, so a run without advice must not mention the folder at
// all.
void PseudoLanguageTest::ListsWhatItMade() {
  QTemporaryDir withoutAdvice;
  const QString translationOnly = Maker(withoutAdvice, "<translation>Save</translation>");
  QVERIFY(!translationOnly.isEmpty());
  const QString alone = Made(QDir(translationOnly).filePath("orvalin_xx.qrc"));
  QVERIFY2(alone.contains("<file>i18n/orvalin_xx.qm</file>"), qPrintable(alone));
  QVERIFY2(!alone.contains("advice"), qPrintable(alone));

  QTemporaryDir withAdvice;
  const QString both = Maker(withAdvice, "<translation>Save</translation>", "[1.1]\n  Diet\n");
  QVERIFY(!both.isEmpty());
  const QString list = Made(QDir(both).filePath("orvalin_xx.qrc"));
  QVERIFY2(list.contains("<file>i18n/orvalin_xx.qm</file>"), qPrintable(list));
  QVERIFY2(list.contains("<file>advice/catalogue/xx/4060.txt</file>"), qPrintable(list));
}

QTEST_GUILESS_MAIN(PseudoLanguageTest)
#include "pseudo_language_test.moc"
