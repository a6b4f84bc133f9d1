#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "pdf_printer.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "platform/pdf_drawn_text.h"
#include "platform/pdf_text_map.h"
#include "platform/print_combined_pdf_printer.h"
#include "print/advice_document.h"
#include "print/result_document.h"
#include "rendered_pages.h"
#include "sample_data.h"

namespace {

// The ways a reader gives a page's text for finding and copying.
enum class Reader { ReadingOrder, ContentOrder, BrowserViewer };

QString Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Poppler's pdftotext in its own reading order or in the order the content draws, or the text
// layer of pdf.js as its viewer finds and selects in it.
QString PageText(const QString& pdf, int page, Reader reader) {
  if (reader == Reader::BrowserViewer) {
    return Output("node", {ORVALIN_PDFJS_FOLDER "/page_text.mjs", pdf, QString::number(page)});
  }
  QStringList arguments = {
      "-enc", "UTF-8", "-f", QString::number(page), "-l", QString::number(page)};
  if (reader == Reader::ContentOrder) arguments.prepend("-raw");
  return Output("pdftotext", arguments << pdf << "-");
}

const char* ReaderName(Reader reader) {
  switch (reader) {
    case Reader::ReadingOrder:
      return "pdftotext";
    case Reader::ContentOrder:
      return "pdftotext -raw";
    case Reader::BrowserViewer:
      return "pdf.js";
  }
  return "";
}

// The sample with `text` in one place, 30 comment lines so that the comment continues on a
// second page, and the advice page, saved as the program saves a PDF.
void SaveSample(const QString& path, const QString& text, const QString& where) {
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
  // The advice in large print, which still fits on one page, with the text in one of its rows.
  const bool large = where == "large-print advice";
  if (large) data.AdviceLines[5] = text;
  print::PrintResultDocument(pdf, data, print::ColourMode::BlackAndWhite);
  print::PrintAdviceDocument(pdf, data,
                             large ? print::AdviceSize::Large : print::AdviceSize::Standard);
  pdf.Finish();
}

// Texts drawn through the print canvas on one page of a bare Qt PDF, and those texts.
struct DrawnPdf {
  QByteArray pdf;
  QStringList drawn;
};

DrawnPdf DrawnWithQt(const QStringList& texts) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    platform::PaintedDocument document(writer);
    // In the pages' faces and sizes, plain and bold.
    for (int i = 0; i < int(texts.size()); ++i) {
      document.Canvas().SetFont(platform::Family(platform::Face::PrintText), 14 + 4 * (i % 3),
                                i % 2 == 1);
      document.Canvas().TextOut(QPoint(600, 600 + 400 * i), texts[i]);
    }
    document.End();
  }
  return {platform::WithStandardThaiText(buffer.data()), texts};
}

bool QpdfFindsNoFault(const QString& pdf) {
  QProcess check;
  check.start("qpdf", {"--check", pdf});
  return check.waitForFinished(60000) && check.exitStatus() == QProcess::NormalExit &&
         check.exitCode() == 0;
}

}  // namespace

// Saved pages give their Thai back as it was typed, to every reader: no private-use characters
// for shifted marks or tail-less letters, sara am as sara am, marks in the order they were
// typed, no blank inside a word, nothing lost.
class PdfTextTest : public QObject {
  Q_OBJECT

 private slots:
  void textCopiesOut_data();
  void textCopiesOut();
  void textLayerChangesNoPixel();
  void textLayerNeedsTheDrawnTexts_data();
  void textLayerNeedsTheDrawnTexts();
  void unnamedGlyphsLoseOnlyTheirTextsSpan_data();
  void unnamedGlyphsLoseOnlyTheirTextsSpan();
  void textMapKeepsTheFileIntact_data();
  void textMapKeepsTheFileIntact();
  void englishPagesReadInEnglish_data();
  void englishPagesReadInEnglish();
  void comparisonNamesItsSectors();
};

void PdfTextTest::textCopiesOut_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("where");

  const struct {
    const char* tag;
    const char* text;
  } rows[] = {
      {"tallest stacks", "ปั้น ฟื้น ญู่ ฐู ฝุ่น ป่ะ"},
      {"tone mark above a tall consonant", "ป่วย ฝั่ง ฟ้อง ปั๊ม"},
      {"low tone marks", "ผู้ป่วย กิ่ง ที่ ครั้ง ฟันผุ"},
      {"tail-less letters", "กตัญญู วิญญู ฐานะ วุฒิ"},
      {"thanthakhat", "สมศักดิ์ ณัฐพงษ์"},
      {"sara am", "แนะนำ ประจำตัว สำราญ ทำ"},
      {"sara am after a tone mark", "น้ำลาย ค้ำ ซ้ำ"},
      // Typed apart, as Pali is spelt: not a sara am.
      {"nikhahit and sara aa", "สํา"},
      {"Thai and Latin in one text", "ฟลูออไรด์(Fluoride)ทาฟัน"},
      {"long name", "ศักดิ์สิทธิ์ประเสริฐวงศ์ชำนาญกิจสุวรรณภูมิ"},
      // The face draws ff, fl and ffi as one glyph each.
      {"ligature ff", "Saliva buffer"},
      {"ligature fl", "fluoride"},
      {"ligature ffi", "office"},
      {"Thai name beside a Latin word with a ligature", "ผู้ป่วย ศรีสำราญ Griffin"},
      // Pasted Thai often holds them; the face draws one as a blank.
      {"zero width spaces", "ผู้ป่วย\u200Bใหม่ นัด\u200Bครั้ง\u200Bหน้า"},
  };
  for (const auto& row : rows) {
    for (const char* where :
         {"given name", "surname", "examiner", "comment", "continued", "large-print advice"})
      QTest::addRow("%s in %s", row.tag, where) << QString(row.text) << QString(where);
  }
}

void PdfTextTest::textCopiesOut() {
  QFETCH(QString, text);
  QFETCH(QString, where);
  QTemporaryDir folder;
  const QString path = folder.filePath("copied.pdf");
  SaveSample(path, text, where);
  QCOMPARE(PdfPageCount(path), 3);
  QVERIFY(QpdfFindsNoFault(path));
  // Names print on the result page and again at the head of the advice page.
  const QList<int> pages = where == "large-print advice" ? QList<int>{3}
                           : where == "continued"        ? QList<int>{2}
                           : where == "comment"          ? QList<int>{1}
                           : where == "examiner"         ? QList<int>{1, 3}
                                                         : QList<int>{1, 2, 3};
  for (const Reader reader : {Reader::ReadingOrder, Reader::ContentOrder, Reader::BrowserViewer}) {
    for (const int page : pages) {
      const QString copied = PageText(path, page, reader);
      // pdf.js comes from scripts/bootstrap test.
      QVERIFY2(
          !copied.isEmpty(),
          qPrintable(QString("%1 read nothing from page %2").arg(ReaderName(reader)).arg(page)));
      const QString context =
          QString("%1, page %2:\n%3").arg(ReaderName(reader)).arg(page).arg(copied);
      for (const QChar c : copied) {
        QVERIFY2(c.unicode() < 0xe000 || c.unicode() > 0xf8ff,
                 qPrintable(QString("U+%1 in %2").arg(c.unicode(), 4, 16).arg(context)));
      }
      // Each word whole, as a search for it would find it. pdf.js drops zero width spaces.
      for (const QString& word : text.split(QRegularExpression("[ \\x{200B}]")))
        QVERIFY2(copied.contains(word), qPrintable(QString("%1 in %2").arg(word, context)));
    }
  }
}

void PdfTextTest::textLayerChangesNoPixel() {
  const DrawnPdf written = DrawnWithQt({
      "ปั้นน้ำลาย ซ้ำ แนะนำ สำราญ",
      "ผู้ป่วย ญู่ ฐู ฝุ่น กตัญญู",
      "ณัฐพงษ์ สมศักดิ์ ครั้ง ฟันผุ",
      "ฟลูออไรด์ (Fluoride) 2 ครั้ง",
      "ศักดิ์สิทธิ์ประเสริฐวงศ์ชำนาญกิจสุวรรณภูมิ",
  });
  const QByteArray marked = platform::WithDrawnText(written.pdf, written.drawn);
  QVERIFY(marked != written.pdf);
  QTemporaryDir folder;
  const QString before = folder.filePath("before.pdf");
  const QString after = folder.filePath("after.pdf");
  for (const auto& [path, contents] : {std::pair{before, written.pdf}, std::pair{after, marked}}) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
  }
  QVERIFY(QpdfFindsNoFault(after));
  const QImage drawn = RasterisePage(before, 1, 300);
  QVERIFY(!drawn.isNull());
  QCOMPARE(RasterisePage(after, 1, 300), drawn);
}

void PdfTextTest::textLayerNeedsTheDrawnTexts_data() {
  QTest::addColumn<QStringList>("drawn");
  QTest::addColumn<bool>("marked");
  const QStringList texts = {"ชื่อ:", "น้ำลาย", " ", "HN 4711", "ฟลูออไรด์ (Fluoride)"};
  QTest::newRow("the texts drawn") << texts << true;
  QTest::newRow("a blank that drew nothing as well") << (QStringList(texts) << " ") << true;
  QTest::newRow("one text fewer") << texts.mid(0, 4) << false;
  QTest::newRow("a text more") << (QStringList(texts) << "ซ้ำ") << false;
  QTest::newRow("another text") << (QStringList(texts).replaceInStrings("น้ำลาย", "น้ำตาล")) << false;
  QTest::newRow("in another order")
      << QStringList{texts[1], texts[0], texts[2], texts[3], texts[4]} << false;
}

// Where the texts drawn cannot be told from the pages, the file stays as Qt wrote it rather
// than give a text the wrong glyphs.
void PdfTextTest::textLayerNeedsTheDrawnTexts() {
  QFETCH(QStringList, drawn);
  QFETCH(bool, marked);
  const DrawnPdf written = DrawnWithQt({"ชื่อ:", "น้ำลาย", " ", "HN 4711", "ฟลูออไรด์ (Fluoride)"});
  const QByteArray result = platform::WithDrawnText(written.pdf, drawn);
  if (!marked) {
    QCOMPARE(result, written.pdf);
    return;
  }
  QTemporaryDir folder;
  QFile file(folder.filePath("drawn.pdf"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(result);
  file.close();
  QVERIFY(QpdfFindsNoFault(file.fileName()));
  QStringList lines;
  for (const QString& line : PageText(file.fileName(), 1, Reader::ContentOrder).split('\n')) {
    if (!line.trimmed().isEmpty()) lines.append(line.trimmed());
  }
  QCOMPARE(lines, (QStringList{"ชื่อ:", "น้ำลาย", "HN 4711", "ฟลูออไรด์ (Fluoride)"}));
}

void PdfTextTest::unnamedGlyphsLoseOnlyTheirTextsSpan_data() {
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<int>("unnamed");
  // A face that falls in for an emoji draws it with a glyph its text map names with nothing.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  QTest::newRow("between two texts") << QStringList{"น้ำลาย", "ยิ้ม " + emoji + " ok", "ผู้ป่วย ซ้ำ"} << 1;
  QTest::newRow("first") << QStringList{emoji + " ครั้ง", "แนะนำ", "buffer"} << 0;
  QTest::newRow("last") << QStringList{"ฟันผุ", "ประจำตัว office", "ok " + emoji} << 2;
  QTest::newRow("alone") << QStringList{"ซ้ำ", emoji, "ผู้ป่วย"} << 1;
  QTest::newRow("after a Thai part that is named")
      << QStringList{"สำราญ", "ผู้ป่วย " + emoji, "น้ำลาย"} << 1;
}

// A text whose glyphs its faces do not all name goes without its span; every other text keeps
// its own.
void PdfTextTest::unnamedGlyphsLoseOnlyTheirTextsSpan() {
  QFETCH(QStringList, texts);
  QFETCH(int, unnamed);
  const DrawnPdf written = DrawnWithQt(texts);
  const QByteArray marked = platform::WithDrawnText(written.pdf, written.drawn);
  QTemporaryDir folder;
  QFile file(folder.filePath("unnamed.pdf"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(marked);
  file.close();
  QVERIFY(QpdfFindsNoFault(file.fileName()));
  for (const Reader reader : {Reader::ReadingOrder, Reader::ContentOrder, Reader::BrowserViewer}) {
    const QString copied = PageText(file.fileName(), 1, reader);
    QVERIFY2(!copied.isEmpty(), ReaderName(reader));
    for (int i = 0; i < int(texts.size()); ++i) {
      if (i == unnamed) continue;
      for (const QString& word : texts[i].split(' ')) {
        QVERIFY2(copied.contains(word),
                 qPrintable(QString("%1 in %2:\n%3").arg(word, ReaderName(reader), copied)));
      }
    }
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

void PdfTextTest::englishPagesReadInEnglish_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<QStringList>("texts");
  QTest::newRow("result page") << 1
                               << QStringList{"Orvalin",
                                              "Chance to avoid",
                                              "new cavities",
                                              "Diet",
                                              "Bacteria",
                                              "Susceptibility",
                                              "to caries",
                                              "Surroundings",
                                              "Country/area:",
                                              "Standard",
                                              "Risk group:",
                                              "High risk",
                                              "Caries experience",
                                              "Related diseases",
                                              "Diet contents",
                                              "Plaque amount",
                                              "Mutans streptococci",
                                              "Saliva secretion",
                                              "Saliva buffer",
                                              "Clinical",
                                              "judgement",
                                              "Name:",
                                              "Family name:",
                                              "Patient ID:",
                                              "Date:",
                                              "Examiner:",
                                              "Compared with the earlier visit of 3 Jul 2023: "
                                              "Earlier visit (Change)",
                                              "41% (+9)",
                                              "Comments",
                                              "Page 1/2"};
  QTest::newRow("comments continued")
      << 2 << QStringList{"Comments (continued)", "HN 4711", "Page 2/2"};
  QTest::newRow("advice page") << 3
                               << QStringList{"Interpretation and recommended measures", "Page 1/1",
                                              "fluoride toothpaste of 1,450 ppm.",
                                              "chlorhexidine 0.12 %"};
}

// In English every word the program prints is English; only the patient's data stays as typed.
void PdfTextTest::englishPagesReadInEnglish() {
  QFETCH(int, page);
  QFETCH(QStringList, texts);
  QVERIFY(platform::SetLanguage("en"));
  const auto backToThai = qScopeGuard([] { platform::SetLanguage("th"); });
  QTemporaryDir folder;
  const QString path = folder.filePath("english.pdf");
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    platform::CombinedPdfPrinter pdf(file, QPageSize::A4);
    print::PrintData data = EnglishSampleData(pdf.PageSize());
    data.Note.CommentLines = QStringList(30, "Recall in 6 months.");
    data.Note.CommentLines[4] = "ผู้ป่วยขอนัดช่วงเย็น";
    print::PrintResultDocument(pdf, data, print::ColourMode::Colour);
    print::PrintAdviceDocument(pdf, data);
    pdf.Finish();
  }
  QCOMPARE(PdfPageCount(path), 3);
  const QString copied = PageText(path, page, Reader::ContentOrder);
  const QString context = QString("page %1:\n%2").arg(page).arg(copied);
  QString simplified = copied.simplified();
  for (const QString& text : texts)
    QVERIFY2(simplified.contains(text), qPrintable(text + " not in " + context));
  // The patient's data, and only that, is Thai. Its letters are compared without their marks,
  // whose order in the text layer the copying test above checks.
  const auto letters = [](QString text) {
    return text.remove(QRegularExpression("[\\x{0E31}\\x{0E34}-\\x{0E3A}\\x{0E47}-\\x{0E4E}]"));
  };
  simplified = letters(simplified);
  const model::PatientNote patient = SampleData().Note;
  for (const QString& typed : {patient.GivenName, patient.Surname, patient.ExamDate,
                               patient.Examiner, QString("ผู้ป่วยขอนัดช่วงเย็น")})
    simplified.remove(letters(typed));
  for (const QChar c : simplified) {
    QVERIFY2(c.unicode() < 0x0e00 || c.unicode() > 0x0e7f,
             qPrintable(QString("U+%1 in %2").arg(c.unicode(), 4, 16).arg(context)));
  }
}

// The comparison with an earlier visit reads, in the band between the legend and the comments,
// as its title, the sectors' names and below them their earlier figures.
void PdfTextTest::comparisonNamesItsSectors() {
  QTemporaryDir folder;
  const QString path = folder.filePath("compared.pdf");
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    platform::CombinedPdfPrinter pdf(file, QPageSize::A4);
    print::PrintData data = SampleData(pdf.PageSize());
    data.Note.CommentLines = {"ข้อความ"};
    data.Earlier = print::EarlierVisit{"3 ก.ค. 2566", {42, 8, 20.4, 14.6, 15}};
    print::PrintResultDocument(pdf, data, print::ColourMode::BlackAndWhite);
    pdf.Finish();
  }
  // The band from y 7000 to 8240 of the page's units, left of the factor table's frame, in
  // points.
  const QSizeF sheet = QPageSize(QPageSize::A4).size(QPageSize::Point);
  const QRectF printable = SavedPdfPrintable(sheet);
  const auto x = [&](double units) {
    return qRound((printable.left() + printable.width() * units / 12000) * sheet.width());
  };
  const auto y = [&](double units) {
    return qRound((printable.top() + printable.height() * units / 17220) * sheet.height());
  };
  const QStringList crop = {
      "-x", QString::number(x(1200)),           "-y", QString::number(y(7000)),
      "-W", QString::number(x(9300) - x(1200)), "-H", QString::number(y(8240) - y(7000))};
  for (const bool raw : {false, true}) {
    QStringList arguments = QStringList{"-enc", "UTF-8"} << crop;
    if (raw) arguments.prepend("-raw");
    const QString band = Output("pdftotext", arguments << path << "-");
    const QString context = QString("%1:\n%2").arg(raw ? "pdftotext -raw" : "pdftotext", band);
    // Drawn in this order: the title, then each sector's name before its figure. Poppler's own
    // reading order may take the columns in another order, but keeps every text whole.
    const QStringList drawn = {"ครั้งก่อน (เปลี่ยนแปลง)",
                               "โอกาสเลี่ยง",
                               "การเกิดฟันผุใหม่",
                               "42% (+8)",
                               "อาหาร",
                               "8% (\u22123)",
                               "แบคทีเรีย",
                               "20% (0)",
                               "ความไวต่อ",
                               "การเกิดโรคฟันผุ",
                               "15% (0)",
                               "สภาวะแวดล้อม",
                               "15% (\u22125)"};
    qsizetype from = 0;
    for (const QString& text : drawn) {
      const qsizetype at = band.indexOf(text, raw ? from : 0);
      QVERIFY2(at >= 0, qPrintable(QString("%1 in %2").arg(text, context)));
      from = at + text.size();
    }
  }
}

QTEST_MAIN(PdfTextTest)
#include "pdf_text_test.moc"
