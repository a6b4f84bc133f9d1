#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/pdf_text_map.h"
#include "platform/print_combined_pdf_printer.h"
#include "print/advice_document.h"
#include "print/result_document.h"
#include "rendered_pages.h"
#include "sample_data.h"

namespace {

// The text of `page` in content order, as a reader's search or copy sees it.
QString PdfRawText(const QString& pdf, int page) {
  QProcess text;
  text.start("pdftotext", {"-raw", "-enc", "UTF-8", "-f", QString::number(page), "-l",
                           QString::number(page), pdf, "-"});
  if (!text.waitForFinished(30000) || text.exitCode() != 0) return {};
  return QString::fromUtf8(text.readAllStandardOutput());
}

// Without blanks and line breaks: the reader places the gaps by the glyphs' positions, and a
// mark set left of its consonant can open one inside a word.
QString Unspaced(QString text) {
  return text.remove(QRegularExpression(R"(\s)"));
}

// Compared as canonically equivalent text: the faces may draw a tone mark before the lower
// vowel under the same consonant. They draw sara am as nikhahit and sara aa, which is all the
// text map can name; a tone mark between those belongs before the sara am.
QString Comparable(QString text) {
  text.replace(QRegularExpression("\u0E4D([\u0E48-\u0E4B]?)\u0E32"), "\\1\u0E33");
  return text.normalized(QString::NormalizationForm_KD);
}

}  // namespace

// Saved pages give their Thai back as it was typed: no private-use characters for shifted
// marks or tail-less letters, nothing lost.
class PdfTextTest : public QObject {
  Q_OBJECT

 private slots:
  void textCopiesOut_data();
  void textCopiesOut();
  void textMapKeepsTheFileIntact_data();
  void textMapKeepsTheFileIntact();
};

void PdfTextTest::textCopiesOut_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("where");

  const struct {
    const char* tag;
    const char* text;
  } rows[] = {
      {"tallest stacks", "ปั้น ฟื้น ญู่ ฐู ฝุ่น ป่ะ"}, {"tone mark above a tall consonant", "ป่วย ฝั่ง ฟ้อง ปั๊ม"},
      {"low tone marks", "ผู้ป่วย กิ่ง ที่"},       {"tail-less letters", "กตัญญู วิญญู ฐานะ วุฒิ"},
      {"thanthakhat", "สมศักดิ์ ณัฐพงษ์"},        {"sara am after a tone mark", "น้ำลาย ค้ำ ทำ"},
  };
  for (const auto& row : rows) {
    for (const char* where : {"given name", "surname", "examiner", "comment", "continued"})
      QTest::addRow("%s in %s", row.tag, where) << QString(row.text) << QString(where);
  }
}

void PdfTextTest::textCopiesOut() {
  QFETCH(QString, text);
  QFETCH(QString, where);
  QTemporaryDir folder;
  const QString path = folder.filePath("copied.pdf");
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    platform::CombinedPdfPrinter pdf(file, QPageSize::A4);
    print::PrintData data = SampleData(pdf.PageSize());
    model::PatientNote& note = data.Note;
    if (where == "given name") note.GivenName = text;
    if (where == "surname") note.Surname = text;
    if (where == "examiner") note.Examiner = text;
    note.CommentLines = QStringList(30, "ข้อความ");
    if (where == "comment") note.CommentLines[3] = text;
    if (where == "continued") note.CommentLines[27] = text;
    data.AdviceLines = SampleAdviceLines();
    print::PrintResultDocument(pdf, data, print::ColourMode::BlackAndWhite);
    print::PrintAdviceDocument(pdf, data);
    pdf.Finish();
  }
  QCOMPARE(PdfPageCount(path), 3);
  // Names print on the result page and again at the head of the advice page.
  const QList<int> pages = where == "continued"  ? QList<int>{2}
                           : where == "comment"  ? QList<int>{1}
                           : where == "examiner" ? QList<int>{1, 3}
                                                 : QList<int>{1, 2, 3};
  for (const int page : pages) {
    const QString copied = PdfRawText(path, page);
    for (const QChar c : copied) {
      QVERIFY2(c.unicode() < 0xe000 || c.unicode() > 0xf8ff,
               qPrintable(QString("U+%1 on page %2").arg(c.unicode(), 4, 16).arg(page)));
    }
    QVERIFY2(Comparable(Unspaced(copied)).contains(Comparable(Unspaced(text))),
             qPrintable(QString("page %1: %2").arg(page).arg(copied)));
  }
}

void PdfTextTest::textMapKeepsTheFileIntact_data() {
  QTest::addColumn<QByteArray>("pdf");
  QTest::addColumn<QByteArray>("mended");
  QTest::newRow("glyph ranges: only the characters change")
      << QByteArray(
             "2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0004> [<0E1B> <F70A> "
             "<F70F> <0009>]\nendbfrange\n<F70A>")
      << QByteArray(
             "2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0004> [<0E1B> <0E48> "
             "<0E0D> <0020>]\nendbfrange\n<F70A>");
  QTest::newRow("a glyph numbered like a private character keeps its number")
      << QByteArray("1 beginbfrange\n<F700> <F700> <F700>\nendbfrange")
      << QByteArray("1 beginbfrange\n<F700> <F700> <0E10>\nendbfrange");
  QTest::newRow("single glyphs")
      << QByteArray("2 beginbfchar\n<0009> <F71A>\n<0003> <f719>\nendbfchar")
      << QByteArray("2 beginbfchar\n<0009> <0E3A>\n<0003> <0E39>\nendbfchar");
  QTest::newRow("characters outside the private ones stay")
      << QByteArray(
             "1 beginbfchar\n<0005> <F71B>\nendbfchar\n1 beginbfrange\n<0001> <0002> "
             "[<F6FF> <00660069>]\nendbfrange")
      << QByteArray(
             "1 beginbfchar\n<0005> <F71B>\nendbfchar\n1 beginbfrange\n<0001> <0002> "
             "[<F6FF> <00660069>]\nendbfrange");
}

void PdfTextTest::textMapKeepsTheFileIntact() {
  QFETCH(QByteArray, pdf);
  QFETCH(QByteArray, mended);
  QCOMPARE(platform::WithStandardThaiText(pdf), mended);
}

QTEST_MAIN(PdfTextTest)
#include "pdf_text_test.moc"
